#pragma once

// The few SDL calls the shared picture and sound code makes (Bitmap.cpp,
// RiffFile.cpp, DeviceCore.cpp), provided for the browser build: streams over
// files and memory (WebStreams.cpp), BMP decoding (WebBmp.cpp) and one audio
// output device played through Web Audio (WebAudio.cpp). SDL itself is not
// available to the WebAssembly build.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

using Uint8 = std::uint8_t;
using Uint16 = std::uint16_t;
using Uint32 = std::uint32_t;
using Sint64 = std::int64_t;

#define SDLCALL
#define SDL_MAX_SINT32 ((std::int32_t)0x7FFFFFFF)
#define RW_SEEK_SET SEEK_SET

// Streams.
struct SDL_RWops {
    std::FILE* file = nullptr;
    const std::uint8_t* memory = nullptr;
    Sint64 size = 0;
    Sint64 position = 0;
};
SDL_RWops* SDL_RWFromFile(const char* path, const char* mode);
SDL_RWops* SDL_RWFromConstMem(const void* memory, int size);
int SDL_RWclose(SDL_RWops* stream);
Sint64 SDL_RWsize(SDL_RWops* stream);
Sint64 SDL_RWseek(SDL_RWops* stream, Sint64 offset, int whence);
std::size_t SDL_RWread(SDL_RWops* stream, void* destination, std::size_t size, std::size_t count);
inline Sint64 SDL_RWtell(SDL_RWops* stream) {
    return SDL_RWseek(stream, 0, SEEK_CUR);
}

// Pictures: decoded BMPs are 32-bit 0x00RRGGBB pixels, the only format asked for.
#define SDL_PIXELFORMAT_RGB888 0x16161804u
struct SDL_Surface {
    int w = 0;
    int h = 0;
    int pitch = 0;
    void* pixels = nullptr;
    std::vector<std::uint32_t> storage;
};
// Uncompressed BMPs of 1, 4, 8, 24 or 32 bits a pixel; closes the stream
// when told to.
SDL_Surface* SDL_LoadBMP_RW(SDL_RWops* stream, int closeStream);
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* surface, Uint32 format, Uint32 flags);
inline int SDL_LockSurface(SDL_Surface*) {
    return 0;
}
inline void SDL_UnlockSurface(SDL_Surface*) {}
inline void SDL_FreeSurface(SDL_Surface* surface) {
    delete surface;
}

// Audio: signed 16-bit little-endian samples only, which is all the mixer
// writes.
using SDL_AudioFormat = Uint16;
using SDL_AudioDeviceID = Uint32;
using SDL_AudioCallback = void (*)(void* userdata, Uint8* stream, int length);
#define SDL_INIT_AUDIO 0x10u
#define AUDIO_U8 0x0008
#define AUDIO_S16LSB 0x8010
#define AUDIO_S16SYS AUDIO_S16LSB
#define AUDIO_S32LSB 0x8020
#define AUDIO_F32LSB 0x8120
enum SDL_AudioStatus { SDL_AUDIO_STOPPED = 0, SDL_AUDIO_PLAYING, SDL_AUDIO_PAUSED };

struct SDL_AudioSpec {
    int freq = 0;
    SDL_AudioFormat format = 0;
    Uint8 channels = 0;
    Uint16 samples = 0;
    SDL_AudioCallback callback = nullptr;
    void* userdata = nullptr;
};

int SDL_InitSubSystem(Uint32 flags);
void SDL_QuitSubSystem(Uint32 flags);
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* wanted,
                                      SDL_AudioSpec* obtained, int allowedChanges);
void SDL_CloseAudioDevice(SDL_AudioDeviceID device);
void SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pause);
SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID device);
// The page runs on one thread: the callback never runs while C++ code does.
inline void SDL_LockAudioDevice(SDL_AudioDeviceID) {}
inline void SDL_UnlockAudioDevice(SDL_AudioDeviceID) {}
