#include "PageLoop.h"

#include <emscripten/emscripten.h>

namespace kelvaro {
namespace {

PageStep pageStep = nullptr;
bool paused = false;

EM_JS(void, kelvaro_page_ended, (), {
    if (Module.kelvaroEnded) Module.kelvaroEnded();
});

void OnAnimationFrame() {
    switch (pageStep()) {
        case PageState::Busy:
            return;
        case PageState::Idle:
            // No animation frames are asked for while paused, so an idle tab
            // costs the browser nothing between messages.
            emscripten_pause_main_loop();
            paused = true;
            return;
        case PageState::Ended:
            emscripten_cancel_main_loop();
            pageStep = nullptr;
            kelvaro_page_ended();
            return;
    }
}

}  // namespace

void RunPageLoop(PageStep step) {
    pageStep = step;
    // 0 frames a second: the browser's animation frames, which stop while
    // the tab is hidden.
    emscripten_set_main_loop(&OnAnimationFrame, 0, false);
}

void WakePageLoop() {
    if (!paused || pageStep == nullptr) return;
    paused = false;
    emscripten_resume_main_loop();
}

}  // namespace kelvaro
