#pragma once

#include <cstdint>

// Result codes of the WAVE reader and the sound device: 0 for success, the
// failing step's code otherwise.

namespace kelvaro {

constexpr std::int32_t S_OK = 0;
constexpr std::int32_t E_FAIL = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t E_OUTOFMEMORY = static_cast<std::int32_t>(0x8007000E);
// Returned by every sound device operation while no device could be opened.
constexpr std::int32_t SoundUnavailable = -1;

}  // namespace kelvaro
