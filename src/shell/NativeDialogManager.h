#pragma once

#include "base/Object.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zanderly::platform {
struct StatusEvent;
}

namespace zanderly::shell {

/// A question for the system's own dialog box.
struct NativeDialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::string cancel;
    /// Gets the label of the chosen button. Cancelling does not call it.
    std::function<void(const std::string&)> callback;
    /// Cancelling brings the box back.
    bool isUserAnswerRequired = false;
    /// Called when a box that requires an answer is cancelled (Escape, the window's close, a signal to end) before
    /// it comes back.
    std::function<void()> dismissed;
    /// Goes before every box that waits, as soon as the one on the screen is answered or cancelled: a question about
    /// quitting, which the box it interrupts would otherwise hide.
    bool isUrgent = false;
    /// Runs when the box is cancelled, by its cancel button, Escape or closing it, where no answer is required.
    std::function<void()> cancelled;
    /// Holds it while a popup of the game is open.
    bool waitForPopups = false;
};

/// Shows native dialogs one at a time. A reload does not touch it.
class NativeDialogManager : public virtual Object {
public:
    /// Refuses a dialog without a title or without a message.
    bool addDialog(NativeDialog dialog);

private:
    void constructed() override;
    void advance();
    void showHead();
    void handleStatus(const platform::StatusEvent& event);

    std::deque<NativeDialog> _queue;
    bool _pending = false;
};

} // namespace zanderly::shell
