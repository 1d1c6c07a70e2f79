#pragma once

#include <cstddef>

#include "platform/video/Bitmap.h"

namespace kelvaro {

// The window icon in the screen's pixel format from straight RGBA pixels.
// The window layer keeps no transparency, so each pixel is laid over black
// by its alpha, which is how a transparent corner looks on a dark title bar.
Bitmap WindowIcon(const unsigned char* rgba, int width, int height);

}  // namespace kelvaro
