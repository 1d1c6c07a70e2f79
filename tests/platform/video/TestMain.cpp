#include <gtest/gtest.h>

#include <cstdlib>

// The tests run without a display: SDL's headless video driver (software
// renderer, no real screen, message boxes fail at once) and no audio.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
