#pragma once

// Records message boxes instead of showing them, for tests.

#include <string>
#include <vector>

#include "platform/video/MessageBox.h"

namespace kelvaro {

struct MessageBoxRecord {
    WindowHandle owner = nullptr;
    std::string text;
    std::string caption;
    MessageBoxIcon icon = MessageBoxIcon::None;
};

// While it lives, every ShowMessageBox is recorded in `boxes` and answered
// as if the player had closed it.
class MessageBoxRecorder {
  public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<MessageBoxRecord> boxes;
};

}  // namespace kelvaro
