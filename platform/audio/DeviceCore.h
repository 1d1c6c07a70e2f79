#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioTypes.h"
#include "platform/audio/Mixer.h"

// The open output device shared by the device object and its buffers: the
// SDL device, the list of voices the callback mixes, and the lock that
// keeps the callback and the calling thread apart.

namespace kelvaro::platform {

class DeviceCore {
  public:
    DeviceCore() = default;
    ~DeviceCore() { Close(); }
    DeviceCore(const DeviceCore&) = delete;
    DeviceCore& operator=(const DeviceCore&) = delete;

    // Starts the driver and opens the default device with exactly `primary`.
    PlatformResult Open(const SampleFormat& primary);
    // Closes the device for good (its owner is gone).
    void Close();
    // The device went away (unplugged, lost for a test, or closed).
    bool IsLost() const;
    // Opens the default device again with the same format after a loss;
    // PlatformError::NoAudioDevice once closed for good.
    PlatformResult Reopen();
    // For the test library only, and defined there: a held device leaves
    // the mixing to the test; a lost one has its output closed as if the
    // hardware had gone.
    void Hold(bool held);
    void LoseForTest();

    const SampleFormat& Format() const { return format_; }

    // Voices join and leave the mix; call with the lock held.
    void AddVoice(Voice* voice);
    void RemoveVoice(Voice* voice);
    // Mixes into out (interleaved); call with the lock held.
    void Render(std::span<std::int16_t> out);

    // Keeps the audio callback out for its lifetime.
    class Lock {
      public:
        explicit Lock(const DeviceCore& core) : id_(core.id_) {
            if (id_ != 0) SDL_LockAudioDevice(id_);
        }
        ~Lock() {
            if (id_ != 0) SDL_UnlockAudioDevice(id_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SDL_AudioDeviceID id_;
    };

  private:
    static void SDLCALL Callback(void* userdata, Uint8* stream, int length);
    PlatformResult OpenOutput();
    void CloseOutput();

    SDL_AudioDeviceID id_ = 0;
    SDL_AudioSpec wanted_{};
    SampleFormat format_{};
    bool driverStarted_ = false;
    bool closed_ = false;
    bool held_ = false;
    std::vector<Voice*> voices_;
    std::vector<std::int32_t> accumulator_;
};

}  // namespace kelvaro::platform
