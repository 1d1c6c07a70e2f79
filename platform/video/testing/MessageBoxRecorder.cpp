/*
 * Puts a hook in the shared message box slot that appends every box to `boxes` instead of showing
 * it; destruction empties the slot again.
 */
#include "platform/video/testing/MessageBoxRecorder.h"

namespace kelvaro {

MessageBoxRecorder::MessageBoxRecorder() {
    MessageBoxHookSlot() = [this](WindowHandle owner, std::string_view text,
                                  std::string_view caption, MessageBoxIcon icon) {
        boxes.push_back(MessageBoxRecord{owner, std::string(text), std::string(caption), icon});
        return true;
    };
}

MessageBoxRecorder::~MessageBoxRecorder() {
    // The hook holds `this`, so the slot must not outlive the recorder.
    MessageBoxHookSlot() = nullptr;
}

}  // namespace kelvaro
