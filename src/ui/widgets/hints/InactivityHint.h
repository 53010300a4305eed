#pragma once

#include "gui/GUIContainer.h"
#include "ui/widgets/hints/PointerPlace.h"

#include <functional>

namespace zanderly::interaction {
class LockComponent;
}

namespace zanderly::platform {
class Timer;
}

namespace zanderly::ui {

/// The one hand that points at a control when the player has not tapped for a while. It stands on whoever attached it
/// last.
class InactivityHint final : public gui::GUIContainer {
public:
    /// The check says whether the hand may show now.
    static void attach(gui::GUIContainer& parent, const PointerPlace& place, std::function<bool()> check = {});
    static void detach(gui::GUIContainer& parent);
    /// Forbids the hand, or allows it and shows it at once if it can be shown.
    static void setVisibility(bool visible);

    void dispose() override;

private:
    struct Attachment {
        Weak<gui::GUIContainer> parent;
        PointerPlace place;
        std::function<bool()> check;
    };

    void constructed() override;
    void moveToNewest();
    bool isPossible();
    void onLockChanged();
    void restartTimer();
    void stopTimer();
    void onTapAnywhere();
    void onTimeout();

    /// The newest is last.
    std::vector<Attachment> _attachments;
    Ref<interaction::LockComponent> _lock;
    /// Only while the lock is open.
    Ref<platform::Timer> _timer;
};

} // namespace zanderly::ui
