#pragma once

#include "platform/video/Window.h"

namespace kelvaro {

// The game's window icon as the window class takes it: the generated
// picture's straight RGBA pixels, transparent corners and all.
const IconImage& WindowIcon();

}  // namespace kelvaro
