#pragma once

// The one result type of the platform layer (screen, surfaces, sound and RIFF
// reading) and of the sound code over it: success, or the reason a call
// failed. Small and trivially copied, so the blits of every frame can answer
// one. Where a failure came from SDL, SDL's own words are in SDL_GetError()
// until its next failing call; ScreenFailureReason() keeps them for the
// screen's opening.

#include <cstdint>
#include <ostream>

namespace kelvaro {

enum class PlatformError : std::uint8_t {
    None,
    SystemRefused,    // SDL refused the call
    InvalidArgument,  // a bad argument or a call out of order
    OutOfMemory,
    // The screen and its surfaces.
    NoVideo,          // the video system did not start or is too old
    NoScreen,         // no screen (never opened, or its window is gone)
    UnsupportedMode,  // a picture size the screen cannot show
    OutsideSurface,   // a rectangle not wholly inside its surface
    SurfaceLost,      // the display was reset: Restore, then draw again
    SurfaceLocked,    // locked: Unlock first
    NotLocked,
    Busy,         // the screen is busy: try again
    Unsupported,  // not possible on this surface
    // Sound.
    NoAudioDriver,  // no audio driver starts
    NoAudioDevice,  // no output device opens (or none was opened)
    FormatRefused,  // the device cannot play the asked sample format
    BadFormat,      // samples that cannot be converted
    AudioLost,      // the output device went away: Restore the buffer
    // Files.
    BadFile,         // a file missing, unreadable or not of the kind expected
    ChunkNotFound,   // no (matching) RIFF chunk before the end
    CannotRead,      // a read failed or ended early
    CannotSeek,      // a position before the start of the file
    InvalidPointer,  // a buffer pointer outside the read buffer
};

class PlatformResult {
  public:
    constexpr PlatformResult() = default;
    // A failure for that reason (PlatformError::None is success).
    constexpr PlatformResult(PlatformError error) : error_(error) {}  // NOLINT: implicit on purpose

    constexpr bool ok() const { return error_ == PlatformError::None; }
    constexpr bool failed() const { return !ok(); }
    constexpr PlatformError error() const { return error_; }

    friend constexpr bool operator==(PlatformResult, PlatformResult) = default;

  private:
    PlatformError error_ = PlatformError::None;
};

inline constexpr PlatformResult PlatformOk{};

// The reason's name, for logs and test output.
constexpr const char* PlatformErrorName(PlatformError error) {
    constexpr const char* names[] = {
        "None",        "SystemRefused", "InvalidArgument", "OutOfMemory",
        "NoVideo",     "NoScreen",      "UnsupportedMode", "OutsideSurface",
        "SurfaceLost", "SurfaceLocked", "NotLocked",       "Busy",
        "Unsupported", "NoAudioDriver", "NoAudioDevice",   "FormatRefused",
        "BadFormat",   "AudioLost",     "BadFile",         "ChunkNotFound",
        "CannotRead",  "CannotSeek",    "InvalidPointer"};
    const auto index = static_cast<std::size_t>(error);
    return index < sizeof names / sizeof names[0] ? names[index] : "Unknown";
}

// How test frameworks print a result.
inline void PrintTo(PlatformResult result, std::ostream* out) {
    *out << PlatformErrorName(result.error());
}

}  // namespace kelvaro
