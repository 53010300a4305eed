/*
 * Builds ready-made buttons for whichever service is the default for an action, dressed in that
 * service's look. Construction leads to the virtual updateView, where a subclass empties the view,
 * asks the wrappers manager for its service, and then makes, styles and adds a trigger. Without
 * such a service the view stays empty. Styling comes before the trigger's create, because the
 * login trigger takes its caption area from it. The share view also hides behind a lock, and the
 * achievements view lays out its row once the caption can be measured.
 */
#include "ui/social/WrapperViews.h"

#include "base/Text.h"
#include "gui/Elements.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "social/wrappers/WrappersManager.h"
#include "ui/social/WrapperTriggers.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view kAppLink = "%APP_LINK_URL%";
constexpr std::string_view kTutorialUnlock = "tutorial_unlock";

// The wide button: the service's icon at its left end, the caption in the rest.
constexpr int kButtonCapWidth = 40;
constexpr int kButtonWidth = 500;
// The centre of the icon, at -250 + 55 = -195 from the button's middle.
constexpr Point kIconAt{-kButtonWidth / 2.0 + 55, 0};
constexpr int kIconSize = 70;
// Centred at 45, so it spans -140 to 230. An icon 70 wide ends at -160, which leaves 20 units
// between them.
constexpr Rect kLabelArea{45, 0, 370, 70};
constexpr std::string_view kLabelStyle = "buttons_40";

// The achievements button, with the service's name to its left.
constexpr std::string_view kAchievementsStyle = "trigger_sqr_gold";
constexpr std::string_view kCaptionStyle = "describe_black_36";
constexpr Size kCaptionBox{500, 52};
constexpr double kCaptionGap = 15;
// placeRow counts with this width instead of measuring the button, so it has to agree with the
// style above.
constexpr double kSquareButtonWidth = 85;
/// The service's emblem, inside the square button's rim.
constexpr int kSquareIconSize = 60;

// One service's entry. The share and invite buttons use only its style and icon, as their triggers
// write their own captions; the login and achievements views also use the text number.
struct Look {
    std::string_view type;
    std::string style;
    std::string icon;
    Value lockit;
};

const Look kLooks[] = {
    {shell::WrapperType::FACEBOOK, "button_blue", "popups/icon_flat_facebook", 1744},
    {shell::WrapperType::GOOGLE_PLAY_GAMES_SERVICES, "button_white", "popups/icon_google_play_maroon", 2298},
    {shell::WrapperType::APPLE_GAME_CENTER, "button_white", "popups/icon_game_center", 1745},
};

// Call it before the trigger's create. A service without a look gives an empty record, and style
// and icon then take the default of textOr.
void styleWide(gui::GUITrigger& trigger, const Value& look) {
    trigger.setExtendableStyle(look["style"].textOr(), kButtonCapWidth, kButtonWidth)
        .setIcon(look["icon"].textOr(), kIconAt)
        .setMaxSize(kIconSize)
        .addTextField(kLabelStyle, gui::HAlign::Center, gui::VAlign::Middle, kLabelArea)
        .allowAlpha();
}

} // namespace

Value WrapperDecorator::getStyle(std::string_view wrapperType) {
    for (const Look& look : kLooks) {
        if (look.type == wrapperType)
            return Value::record({{"style", look.style}, {"icon", look.icon}, {"lockit", look.lockit}});
    }
    return Value::record();
}

// The virtual call reaches the subclass's updateView. From this class's constructor, C++ would run
// the version here instead.
void WrapperView::constructed() {
    GUIContainer::constructed();
    updateView();
}

// Overrides call this first, so building again replaces the old button instead of adding a second
// one.
void WrapperView::updateView() {
    removeAllChildren(true);
}

Value WrapperView::getStyle(const social::IWrapper& wrapper) {
    return WrapperDecorator::getStyle(wrapper.getType());
}

ShareView::ShareView(std::string_view feedId, Value parameters) : _feedId(feedId), _parameters(std::move(parameters)) {}

void ShareView::constructed() {
    WrapperView::constructed();
    updateVisibility();
}

Ref<social::IShare> ShareView::getWrapper() const {
    return G::wrappersMgr->getDefault<social::IShare>();
}

// Parameters are matched to placeholders by position, so the result keeps their number and order,
// and values that are not text pass through unchanged. A service that cannot invite has no link,
// and empty text takes the marker's place.
Value ShareView::withAppLink(const Value& parameters, const social::IShare& wrapper) {
    const auto* invites = dynamic_cast<const social::IAppInvite*>(&wrapper);
    const std::string link = invites ? invites->getAppLinkUrl() : "";
    Value filled = Value::list();
    for (const Value parameter : parameters.items()) {
        if (parameter.isText() && text::contains(parameter.text(), kAppLink)) {
            std::string replaced(parameter.text());
            replaced.replace(replaced.find(kAppLink), kAppLink.size(), link);
            filled.push(replaced);
        } else {
            filled.push(parameter);
        }
    }
    return filled;
}

void ShareView::updateView() {
    WrapperView::updateView();
    const Ref<social::IShare> wrapper = getWrapper();
    if (!wrapper)
        return;
    _trigger = make<ShareTrigger>(*wrapper);
    styleWide(*_trigger, getStyle(*wrapper));
    _trigger->setId(_feedId).setParams(withAppLink(_parameters, *wrapper)).create();
    add(_trigger);
}

// Asks to be called on a change only while the lock is closed, and then looks at the lock afresh.
void ShareView::updateVisibility() {
    const Value lock = G::cnt->getParameter(kTutorialUnlock);
    const bool open = G::unlockMgr->isUnlocked(lock);
    setVisible(open);
    if (!open)
        G::unlockMgr->callWhenLockChange(lock, this, &ShareView::updateVisibility);
}

Ref<social::ISocialNetwork> SocialNetworkLoginView::getWrapper() const {
    return G::wrappersMgr->getDefault<social::ISocialNetwork>();
}

void SocialNetworkLoginView::updateView() {
    WrapperView::updateView();
    const Ref<social::ISocialNetwork> wrapper = getWrapper();
    if (!wrapper)
        return;
    const Value look = getStyle(*wrapper);
    _trigger = make<LoginTrigger>(*wrapper);
    styleWide(*_trigger, look);
    _trigger->create();
    _trigger->setText(G::cnt->getLockit(look["lockit"]));
    // Has to follow create, which makes the box. It also fits the caption again, to the room that
    // is left.
    _trigger->showCheckbox(_showCheckbox);
    add(_trigger);
}

Ref<social::IAppInvite> AppInviteView::getWrapper() const {
    return G::wrappersMgr->getDefault<social::IAppInvite>();
}

void AppInviteView::updateView() {
    WrapperView::updateView();
    const Ref<social::IAppInvite> wrapper = getWrapper();
    if (!wrapper)
        return;
    // The trigger is held only as a child of the view, and writes its own caption in create.
    const Ref<AppInviteTrigger> trigger = make<AppInviteTrigger>(*wrapper);
    styleWide(*trigger, getStyle(*wrapper));
    trigger->create();
    add(trigger);
}

Ref<social::IAchievementsViewer> AchievementsView::getWrapper() const {
    return G::wrappersMgr->getDefault<social::IAchievementsViewer>();
}

void AchievementsView::updateView() {
    WrapperView::updateView();
    const Ref<social::IAchievementsViewer> wrapper = getWrapper();
    if (!wrapper)
        return;
    const Value look = getStyle(*wrapper);
    const Ref<AchievementsTrigger> trigger = make<AchievementsTrigger>(*wrapper);
    trigger->setStyle(kAchievementsStyle).setIcon(look["icon"].textOr()).setMaxSize(kSquareIconSize).allowAlpha();
    trigger->create();

    // Both members are set before the layout callback is registered, as placeRow does nothing
    // unless it finds both.
    _trigger = trigger;
    _caption = gui::label(text::toUpper(G::cnt->getLockit(look["lockit"])), kCaptionStyle, kCaptionBox);
    _caption->setHAlign(gui::HAlign::Left);
    _caption->setVAlign(gui::VAlign::Middle);
    add(_caption);
    add(_trigger);
    // The caption's width is known only once its font has come, which on the first opening may be later.
    _caption->whenLaidOut(*this, [this] { placeRow(); });
}

// With a caption 200 wide the row takes 200 + 15 + 85 = 300, so it starts at -150. The caption is
// placed by its top left corner, the button by its centre at -150 + 200 + 15 + 42.5 = 107.5, and
// the row ends at 150.
void AchievementsView::placeRow() {
    if (!_caption || !_trigger)
        return;
    const double captionWidth = _caption->getProperTextWidth();
    const double left = -(captionWidth + kCaptionGap + kSquareButtonWidth) / 2;
    _caption->setPosition({left, -kCaptionBox.height / 2});
    _trigger->setPosition({left + captionWidth + kCaptionGap + kSquareButtonWidth / 2, 0});
}

} // namespace zanderly::ui
