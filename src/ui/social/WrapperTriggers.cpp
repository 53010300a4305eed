/*
 * Lets buttons act through an outside service: share a feed, open achievements, invite friends, or
 * log in and out. For the first three, a tap runs act at once or leaves it waiting on the
 * service's login signal. The share button then hears of its finished share from the manager's
 * onShare signal, which both refreshes its label and leads to a floating word; a stored time
 * decides whether that share earns a reward. The login button has its own tap handling and lets
 * its tick follow the service's signals. Services are held weakly, so each use checks that they
 * still exist.
 */
#include "ui/social/WrapperTriggers.h"

#include "gui/MobileUIScale.h"
#include "gui/buttons/TriggerStyles.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/wrappers/SocialManager.h"
#include "social/wrappers/Wrappers.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/tips/HeroTip.h"
#include "views/Layers.h"
#include "views/effects/FloatingText.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

constexpr std::string_view kNextShare = "next_share";
constexpr std::string_view kShareReward = "share_reward";

constexpr std::string_view kCheckboxStyle = "container_sqr_small_hollow";
constexpr std::string_view kCheckboxTick = "gui_icon_flat_ok_big";
constexpr double kCheckboxScale = 0.4;
/// Against the box, so that the tick shows at a fifth of its size.
constexpr double kCheckboxTickScale = 0.5;
/// The box, a picture 150 units wide, at that scale: inside the button's right end and clear of the caption.
constexpr double kCheckboxWidth = 150 * kCheckboxScale;
// Measured from the button's right end to the box's right end.
constexpr double kCheckboxInset = 14;
constexpr double kCaptionGap = 8;

constexpr std::string_view kSharedStyle = "word_over_popup_40";
/// Beside the button the word lies on the dimmed world rather than on the popup's light.
constexpr std::string_view kSharedBesideStyle = "buttons_40";
/// Thanks for a reward stand above the middle of the screen, from where the reward drops.
constexpr Point kSharedAbove{0, -160};
/// A share without a reward speaks beside its button, as far from its end as this; above the button it would
/// rise across whatever stands there, a popup's own button as like as not.
constexpr double kSharedGap = 24;

// A falsy stored time means no wait. Otherwise the wait ends the moment the clock reaches it: with
// 500 stored, 499 still waits and 500 does not.
bool shareIsCoolingDown() {
    const Value nextShare = G::property->getValue(kNextShare);
    return nextShare.truthy() && nextShare.toNumber() > G::timeMgr->getCurrentTime();
}

} // namespace

WrapperTrigger::WrapperTrigger(social::IAuthenticate& wrapper) : _authenticate(wrapper) {}

WrapperTrigger& WrapperTrigger::create() {
    GUITrigger::create();
    tapped.add(this, &WrapperTrigger::onTapped);
    return *this;
}

void WrapperTrigger::onTapped() {
    if (!_authenticate)
        return;
    if (_authenticate->isLoggedIn()) {
        act();
        return;
    }
    // Registered before login is called, so a login that finishes inside the call still leads to
    // act. It fires once, so later logins do not repeat the action.
    _authenticate->onLoggedIn.addOnce(this, &WrapperTrigger::act);
    _authenticate->login();
}

// Also withdraws an action that waits for a login, so a login that finishes later does not act for
// a disposed button.
void WrapperTrigger::dispose() {
    GUITrigger::dispose();
    tapped.remove(this, &WrapperTrigger::onTapped);
    if (_authenticate)
        _authenticate->onLoggedIn.remove(this, &WrapperTrigger::act);
}

// Keeps the first entry of the reward parameter, which updateShareLabel reads as a pair: the
// resource at 0 and its amount at 1.
ShareTrigger::ShareTrigger(social::IShare& wrapper)
    : WrapperTrigger(wrapper), _wrapper(wrapper), _reward(G::cnt->getParameter(kShareReward)[0]) {}

ShareTrigger& ShareTrigger::setId(std::string_view feedId) {
    _id = feedId;
    return *this;
}

ShareTrigger& ShareTrigger::setParams(Value parameters) {
    _params = std::move(parameters);
    return *this;
}

ShareTrigger& ShareTrigger::create() {
    WrapperTrigger::create();
    // The signal belongs to the manager and not to this button. The label has to follow any share,
    // while sayShared uses _sharing to pick out its own.
    social::SocialManager::current()->onShare.add(this, &ShareTrigger::updateShareLabel);
    social::SocialManager::current()->onShare.add(this, &ShareTrigger::sayShared);
    updateShareLabel();
    return *this;
}

void ShareTrigger::act() {
    if (!_wrapper)
        return;
    // Set before the call, so that an onShare sent from inside it is already recognised as this
    // button's.
    _sharing = true;
    // Decided before the share goes out: afterwards a new waiting time may be stored, and a
    // rewarded share would look like one without a reward.
    _rewarded = !shareIsCoolingDown();
    _wrapper->share(_id, _params);
}

void ShareTrigger::sayShared() {
    // Reading the flag also clears it, so one tap leads to one word at most. The word itself waits
    // on the frame signal until the screen is free.
    if (std::exchange(_sharing, false))
        G::enterFrame.add(this, &ShareTrigger::sayWhenClear);
}

/// A hero's tip (the account that the share's login linked, say) speaks first.
void ShareTrigger::sayWhenClear() {
    // Stays on the frame signal and looks again at the next frame.
    if (HeroTip::showsTip())
        return;
    G::enterFrame.remove(this, &ShareTrigger::sayWhenClear);
    const Point middle{shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2};
    const std::optional<Rect> button = getBounds();
    // A share without a reward whose button has no bounds falls back to the place above the
    // middle, in the style used there.
    const bool beside = !_rewarded && button;
    const auto word =
        make<views::FloatingText>(G::cnt->getLockit(_rewarded ? TextIds::THANKS_FOR_SHARING : TextIds::SHARED_NOW));
    word->setLayer(*G::layers->tooltipLayer)
        .setStyle(beside ? kSharedBesideStyle : kSharedStyle)
        .setPosition(beside ? button->center() : middle + kSharedAbove * G::uiScale->scale())
        .show();
    // Until now the word is centred on the button. Only its x changes here, so it stays level with
    // the button.
    if (beside)
        placeBeside(*word, *button);
}

/// Sets the word's letters, at the size it floats at, a little way beside the button: on its left, or on its right
/// where the screen ends first.
void ShareTrigger::placeBeside(gui::GUIContainer& word, const Rect& button) {
    // The first child carries the scale and holds the text field. If something else is there, the
    // word stays where it was.
    const Ref<gui::GUIContainer> scaled = word.getChildAt(0);
    const Ref<gui::GUITextField> letters = scaled->getChildAt(0).as<gui::GUITextField>();
    if (!letters)
        return;
    const double halfWidth = letters->getProperTextWidth() * scaled->scaleX() / 2;
    const double gap = kSharedGap * G::uiScale->scale();
    // Positions are those of the word's centre. At a UI scale of 1, with a button from 100 to 300
    // and letters 100 wide, the left place is 100 - 24 - 50 = 26. The letters would begin at -24,
    // off the screen, so the word goes to 300 + 24 + 50 = 374.
    const double onTheLeft = button.left() - gap - halfWidth;
    word.setX(onTheLeft - halfWidth >= 0 ? onTheLeft : button.right() + gap + halfWidth);
}

void ShareTrigger::updateShareLabel() {
    // Taken off first in every case, so repeated calls leave one timer listener during a wait and
    // none after it.
    G::timeMgr->timer.remove(this, &ShareTrigger::checkCooldown);
    if (shareIsCoolingDown()) {
        setText(G::cnt->getLockit(TextIds::SHARED));
        G::timeMgr->timer.add(this, &ShareTrigger::checkCooldown);
        return;
    }
    setText(G::cnt->getLockit(TextIds::SHARE) + " " +
            link::LockitUtil::getSingleResourceText(_reward[0].toText(), _reward[1].toInt32()));
}

// Runs on the timer during a wait and leaves the label alone until it is over. updateShareLabel
// then shows the reward and ends these calls.
void ShareTrigger::checkCooldown() {
    if (!shareIsCoolingDown())
        updateShareLabel();
}

void ShareTrigger::dispose() {
    WrapperTrigger::dispose();
    G::timeMgr->timer.remove(this, &ShareTrigger::checkCooldown);
    G::enterFrame.remove(this, &ShareTrigger::sayWhenClear);
    // The manager may already be gone when the button is disposed. Removing by owner drops both
    // onShare listeners together.
    if (social::SocialManager::current())
        social::SocialManager::current()->onShare.removeOwner(this);
}

LoginTrigger::LoginTrigger(social::IAuthenticate& wrapper) : _wrapper(wrapper) {}

LoginTrigger& LoginTrigger::create() {
    GUITrigger::create();
    _checkbox = make<Checkbox>();
    _checkbox->setStyle(kCheckboxStyle).setThick(kCheckboxTick, kCheckboxTickScale, kCheckboxTickScale).create();
    // The tick reports the service's state, so only updateState may change it.
    _checkbox->disableManualCheck();
    add(_checkbox, {checkboxLeft() + kCheckboxWidth / 2, 0}, kCheckboxScale);
    // The full area is kept, so that each fit starts from it and hiding the box can restore it.
    // The caption's area must therefore be set before create.
    _captionArea = _textArea;
    fitCaption();
    tapped.add(this, &LoginTrigger::onTapped);
    updateState();
    return *this;
}

// Counted from the button's centre. For a button 500 wide, 250 - 14 - 60 = 176: the box spans 176
// to 236, and create puts its centre at 206.
double LoginTrigger::checkboxLeft() const {
    return _style->getWidth() / 2.0 - kCheckboxInset - kCheckboxWidth;
}

// An area's x is its centre. With a button 500 wide and an area centred at 45 and 370 wide, the
// caption spans -140 to 230. The box cuts the right end to 176 - 8 = 168, which gives a centre of
// 14 and a width of 308.
void LoginTrigger::fitCaption() {
    if (!_captionArea)
        return;
    Rect area = *_captionArea;
    if (_checkbox && _checkbox->visible()) {
        const double left = area.x - area.width / 2;
        const double right = std::min(area.x + area.width / 2, checkboxLeft() - kCaptionGap);
        area = Rect{(left + right) / 2, area.y, right - left, area.height};
    }
    _textArea = area;
    updateLabel();
}

void LoginTrigger::updateState() {
    if (!_wrapper)
        return;
    // Both listeners go first, then only the one for the opposite change is added, so each change
    // brings one update and arms the next.
    _wrapper->onLoggedIn.remove(this, &LoginTrigger::updateState);
    _wrapper->onLoggedOut.remove(this, &LoginTrigger::updateState);
    if (_wrapper->isLoggedIn()) {
        _checkbox->check();
        _wrapper->onLoggedOut.addOnce(this, &LoginTrigger::updateState);
    } else {
        _checkbox->uncheck();
        _wrapper->onLoggedIn.addOnce(this, &LoginTrigger::updateState);
    }
}

// Leaves the tick alone: it changes when the service reports the login or logout.
void LoginTrigger::onTapped() {
    if (!_wrapper)
        return;
    if (_wrapper->isLoggedIn())
        _wrapper->logout();
    else
        _wrapper->login();
}

// Has no effect before create, which makes the box.
void LoginTrigger::showCheckbox(bool shown) {
    if (!_checkbox)
        return;
    _checkbox->setVisible(shown);
    fitCaption();
}

bool LoginTrigger::isChecked() const {
    return _checkbox && _checkbox->isChecked();
}

void LoginTrigger::dispose() {
    GUITrigger::dispose();
    tapped.remove(this, &LoginTrigger::onTapped);
    if (_wrapper) {
        // Either listener may be the one waiting, so both are removed.
        _wrapper->onLoggedIn.remove(this, &LoginTrigger::updateState);
        _wrapper->onLoggedOut.remove(this, &LoginTrigger::updateState);
    }
}

// Keeps a second weak reference of the narrower type, because the base class knows the service
// only as something to log in to.
AchievementsTrigger::AchievementsTrigger(social::IAchievementsViewer& wrapper)
    : WrapperTrigger(wrapper), _wrapper(wrapper) {}

void AchievementsTrigger::act() {
    if (_wrapper)
        _wrapper->showAchievements();
}

AppInviteTrigger::AppInviteTrigger(social::IAppInvite& wrapper) : WrapperTrigger(wrapper), _wrapper(wrapper) {}

AppInviteTrigger& AppInviteTrigger::create() {
    WrapperTrigger::create();
    setText(G::cnt->getLockit(TextIds::INVITE_FRIENDS));
    return *this;
}

void AppInviteTrigger::act() {
    if (_wrapper)
        _wrapper->invite({});
}

} // namespace zanderly::ui
