#pragma once

#include "gui/buttons/GUITrigger.h"

namespace zanderly::social {
class Identity;
}

namespace zanderly::ui {

class Throbber;

/// Invites one player of the game as a friend, and shows whether that can be done now. It hides for a friend.
class InviteTrigger : public gui::GUITrigger {
public:
    explicit InviteTrigger(std::string_view identityId);

    InviteTrigger& create() override;
    void dispose() override;

    Ref<social::Identity> identity() const { return _identity.lock(); }

protected:
    void constructed() override;

private:
    void updateView();
    void countDown();
    void onTapped();
    void onResult(const std::string& status);
    void onReplaced(social::Identity& survivor);
    void showThrobber();
    void hideThrobber();
    void stopCountDown();

    std::string _identityId;
    Weak<social::Identity> _identity;
    Ref<Throbber> _throbber;
};

} // namespace zanderly::ui
