#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/video/Screen.h"

// Headless: SDL's dummy video driver (a hidden window, no screen) and no
// audio; presents are not paced, so frames cost only their drawing.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kelvaro::SetScreenFramePacing(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
