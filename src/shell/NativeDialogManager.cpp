/*
 * Queues questions for the system's dialog box and shows them one by one. The head of the queue is
 * the box on the screen or about to be, and stays there until its answer has been handled;
 * `_pending` is true for that whole time. `advance` picks the next head, `showHead` opens it on a
 * later frame signal, and `handleStatus` takes the answer and advances again.
 */
#include "shell/NativeDialogManager.h"

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "extensions/Device.h"
#include "shell/G.h"
#include "shell/Screens.h"

#include <algorithm>

namespace zanderly::shell {

namespace Device = extensions::Device;

void NativeDialogManager::constructed() {
    Object::constructed();
    Device::status().add(this, &NativeDialogManager::handleStatus);
}

bool NativeDialogManager::addDialog(NativeDialog dialog) {
    if (dialog.title.empty() || dialog.message.empty())
        return false;
    dialog.message = text::formatEscapedCharacters(dialog.message);
    // Urgent dialogs keep their order among themselves: with H pending and U1, N waiting, adding
    // U2 gives H, U1, U2, N.
    if (dialog.isUrgent) {
        // Behind the box on the screen, whose answer is still to come, and before every other.
        const auto waiting =
            std::ranges::find(_queue.begin() + (_pending ? 1 : 0), _queue.end(), false, &NativeDialog::isUrgent);
        _queue.insert(waiting, std::move(dialog));
    } else {
        _queue.push_back(std::move(dialog));
    }
    advance();
    return true;
}

void NativeDialogManager::advance() {
    if (_pending || _queue.empty())
        return;
    if (_queue.front().waitForPopups && G::screens && (G::screens->showsPopup() || G::screens->popupsLocked())) {
        // Tries again once the popups are gone. If another dialog is pending by then, that call
        // returns at once, and the answer to that dialog advances the queue instead.
        G::screens->noMorePopups().addOnce(this, &NativeDialogManager::advance);
        const auto impatient = std::ranges::find(_queue, false, &NativeDialog::waitForPopups);
        if (impatient == _queue.end())
            return;
        // Brings the first dialog that need not wait to the front and keeps the order of the rest:
        // A, B, C with only C free to go becomes C, A, B.
        std::rotate(_queue.begin(), impatient, impatient + 1);
    }
    // Set now rather than when the box opens, so that further calls before the next frame neither
    // schedule a second box nor put an urgent dialog ahead of this one.
    _pending = true;
    G::enterFrame.addOnce(this, &NativeDialogManager::showHead);
}

void NativeDialogManager::showHead() {
    if (!_pending)
        return;
    const NativeDialog& head = _queue.front();
    Device::dialogBox(head.title, head.message, head.buttons, head.cancel);
}

void NativeDialogManager::handleStatus(const platform::StatusEvent& event) {
    const bool chosen = event.level == Device::ACTIVATED;
    if (!_pending || (!chosen && event.level != Device::CANCELED))
        return;
    if (!chosen && _queue.front().isUserAnswerRequired) {
        // Called through a copy, because the call may add an urgent dialog, and inserting into the
        // deque can move its elements.
        if (const auto dismissed = _queue.front().dismissed)
            dismissed();
        // What the dismissal asked goes first; the box comes back after it.
        if (_queue.size() > 1 && _queue[1].isUrgent && !_queue.front().isUrgent)
            std::swap(_queue[0], _queue[1]);
        // `_pending` stays true, so the box is scheduled here directly; `advance` would return
        // without doing anything.
        G::enterFrame.addOnce(this, &NativeDialogManager::showHead);
        return;
    }

    // A callback that throws must not block every later dialog.
    const ScopeGuard close([this] {
        _queue.pop_front();
        _pending = false;
        advance();
    });
    if (chosen && _queue.front().callback)
        _queue.front().callback(event.code);
    else if (!chosen && _queue.front().cancelled)
        _queue.front().cancelled();
}

} // namespace zanderly::shell
