#pragma once

#include "gui/buttons/GUITrigger.h"

namespace zanderly::social {
class IAchievementsViewer;
class IAppInvite;
class IAuthenticate;
class IShare;
} // namespace zanderly::social

namespace zanderly::ui {

class Checkbox;

/// A button that acts through an outside service. While the service is logged out, a tap logs in first and acts once
/// the login has succeeded.
class WrapperTrigger : public gui::GUITrigger {
public:
    WrapperTrigger& create() override;
    void dispose() override;

protected:
    explicit WrapperTrigger(social::IAuthenticate& wrapper);

    virtual void act() = 0;

private:
    void onTapped();

    Weak<social::IAuthenticate> _authenticate;
};

/// Shares a feed, and tells the reward of a share or that the next one must wait.
class ShareTrigger : public WrapperTrigger {
public:
    explicit ShareTrigger(social::IShare& wrapper);

    ShareTrigger& setId(std::string_view feedId);
    ShareTrigger& setParams(Value parameters);
    ShareTrigger& create() override;
    void dispose() override;

    const Value& params() const { return _params; }

private:
    void act() override;
    void updateShareLabel();
    void checkCooldown();
    /// A word once its share has gone out: thanks, over the reward that drops, or that it was shared.
    void sayShared();
    void sayWhenClear();
    static void placeBeside(gui::GUIContainer& word, const Rect& button);

    Weak<social::IShare> _wrapper;
    std::string _id;
    Value _params = Value::list();
    Value _reward;
    /// From a tap until its share has gone out, and whether it will be rewarded.
    bool _sharing = false;
    bool _rewarded = false;
};

/// Logs in to a service or out of it, with a tick that follows the login.
class LoginTrigger : public gui::GUITrigger {
public:
    explicit LoginTrigger(social::IAuthenticate& wrapper);

    LoginTrigger& create() override;
    void showCheckbox(bool shown);
    bool isChecked() const;
    void dispose() override;

private:
    void updateState();
    void onTapped();
    double checkboxLeft() const;
    /// The caption keeps to the left of the box while that shows, and has its whole area otherwise.
    void fitCaption();

    Weak<social::IAuthenticate> _wrapper;
    Ref<Checkbox> _checkbox;
    std::optional<Rect> _captionArea;
};

/// Opens the service's own achievements screen.
class AchievementsTrigger : public WrapperTrigger {
public:
    explicit AchievementsTrigger(social::IAchievementsViewer& wrapper);

private:
    void act() override;

    Weak<social::IAchievementsViewer> _wrapper;
};

/// Opens the social network's own dialog for inviting friends to the game.
class AppInviteTrigger : public WrapperTrigger {
public:
    explicit AppInviteTrigger(social::IAppInvite& wrapper);

    AppInviteTrigger& create() override;

private:
    void act() override;

    Weak<social::IAppInvite> _wrapper;
};

} // namespace zanderly::ui
