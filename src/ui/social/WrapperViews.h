#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::social {
class IAchievementsViewer;
class IAppInvite;
class IShare;
class ISocialNetwork;
class IWrapper;
} // namespace zanderly::social

namespace zanderly::gui {
class GUITextField;
}

namespace zanderly::ui {

class AchievementsTrigger;
class LoginTrigger;
class ShareTrigger;

/// The look of a service's buttons: `style`, `icon` and the caption's text number `lockit`. Empty for a service that
/// has none.
namespace WrapperDecorator {
Value getStyle(std::string_view wrapperType);
}

/// One button of the preferred service that offers an action, in that service's colours. Built once.
class WrapperView : public gui::GUIContainer {
protected:
    void constructed() override;
    /// Empties the view, which a subclass then fills.
    virtual void updateView();

    static Value getStyle(const social::IWrapper& wrapper);
};

/// Shares a feed of the content table "feeds". Shown only once the tutorial is over.
class ShareView : public WrapperView {
public:
    /// The parameters fill the feed's numbered placeholders; "%APP_LINK_URL%" in one becomes the service's app link.
    ShareView(std::string_view feedId, Value parameters);

    Ref<social::IShare> getWrapper() const;
    const Ref<ShareTrigger>& trigger() const { return _trigger; }

    /// The parameters with the app link in place.
    static Value withAppLink(const Value& parameters, const social::IShare& wrapper);

protected:
    void constructed() override;
    void updateView() override;

private:
    void updateVisibility();

    std::string _feedId;
    Value _parameters;
    Ref<ShareTrigger> _trigger;
};

/// Logs in to the preferred social network or out of it.
class SocialNetworkLoginView : public WrapperView {
public:
    explicit SocialNetworkLoginView(bool showCheckbox = true) : _showCheckbox(showCheckbox) {}

    Ref<social::ISocialNetwork> getWrapper() const;
    const Ref<LoginTrigger>& trigger() const { return _trigger; }

protected:
    void updateView() override;

private:
    bool _showCheckbox;
    Ref<LoginTrigger> _trigger;
};

/// Invites friends from the social network to the game.
class AppInviteView : public WrapperView {
public:
    Ref<social::IAppInvite> getWrapper() const;

protected:
    void updateView() override;
};

/// Opens the games service's own achievements screen, with the service's name beside the button.
class AchievementsView : public WrapperView {
public:
    Ref<social::IAchievementsViewer> getWrapper() const;
    const Ref<gui::GUITextField>& caption() const { return _caption; }
    const Ref<AchievementsTrigger>& trigger() const { return _trigger; }

protected:
    void updateView() override;

private:
    /// Centres the caption and the button together, by the caption's width.
    void placeRow();

    Ref<gui::GUITextField> _caption;
    Ref<AchievementsTrigger> _trigger;
};

} // namespace zanderly::ui
