/*
 * Draws one invitation tier as a row and turns its alert state into a pulsing, tappable reward.
 * create() has to run first, as it makes the reward, texts and paused timeline that the other
 * methods work on. After that notify() starts the pulse and listens for taps, clearNotify() undoes
 * both, and a tap passes the tier to the invitations manager before the owner's callback runs.
 */
#include "ui/books/invitations/InvTier.h"

#include "gui/Elements.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "social/friends/InvitationsManager.h"
#include "ui/widgets/rewards/RewardView.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr double kRewardSize = 55;
constexpr Size kTextBox{73, 49};
// The pictures and numbers stand beyond the widest crown, so that the tree never covers them, and the amount clear of
// its reward's pulse; the dots cross the crown.
constexpr double kAmountX = -384;
constexpr double kRewardX = -248;
constexpr double kDotsLeftX = -12;
constexpr double kDotsRightX = 12;
constexpr double kIconX = 248;
constexpr double kValueX = 278;
constexpr std::string_view kDots = "dots_social_book";
constexpr std::string_view kFriendsIcon = "gui_icon_flat_friends_amount";

constexpr double kPulseScale = 2;
constexpr double kPulseUpSeconds = 1;
constexpr double kPulseDownSeconds = 0.5;

Ref<GUITextField> centredText(GUIContainer& row, const std::string& words, double x) {
    // The box is raised by half its height, 24.5 units, so that its middle lies on the row's line.
    Ref<GUITextField> field = row.add(label(words, InvTier::DEFAULT_STYLE, kTextBox), {x, -kTextBox.height / 2});
    field->setMultiline(false);
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
    return field;
}

} // namespace

InvTier& InvTier::create(std::function<void()> onCollected) {
    _onCollected = std::move(onCollected);
    const Value first = _tier["rewards"][0];
    _style = std::string(DEFAULT_STYLE);

    _amount = centredText(*this, first[1].toText(), kAmountX);
    _reward = add(make<RewardView>(first)->setSize(kRewardSize).allowAlpha().create(), {kRewardX, 0});
    _reward->disableTouchEffect();
    // The reward starts disabled, and notify() enables it once the tier is ready.
    _reward->disable();
    add(asset(kDots), {kDotsLeftX, 0})->setScaleX(-1);

    add(asset(kDots), {kDotsRightX, 0});
    add(asset(kFriendsIcon), {kIconX, 0});
    _value = centredText(*this, _tier["value"].toText(), kValueX);

    _pulse = platform::timeline(*this);
    _pulse->append(platform::tween(*_reward, kPulseUpSeconds).scale(kPulseScale).ease(platform::Ease::bounceOut()));
    _pulse->append(platform::tween(*_reward, kPulseDownSeconds).scale(1).ease(platform::Ease::linear()));
    // One round lasts 1.5 seconds: up to double size in one, back to normal in half.
    _pulse->setRepeat(platform::Animation::kForever);
    _pulse->pause();
    return *this;
}

bool InvTier::isCollected() const {
    return G::invitationsMgr->areRewardsCollected(_tier);
}

bool InvTier::isPulsing() const {
    return _pulse && _pulse->isActive() && !_pulse->isPaused();
}

void InvTier::update(bool current) {
    setStyle(current && !isCollected() ? CURRENT_STYLE : DEFAULT_STYLE);
}

void InvTier::setStyle(std::string_view style) {
    // Before create() there are no texts to restyle, and the style is left unrecorded too.
    if (_style == style || !_amount)
        return;
    _style = style;
    _amount->setStyle(style);
    _value->setStyle(style);
}

void InvTier::notify() {
    AlertInteractiveReceiver::notify();
    if (!_reward)
        return;
    _reward->clearGrayOut();
    _reward->enable();
    _pulse->restart();
    _pulse->play();
    // notify() can come again without a clearNotify() between, and the flag keeps onTap from being
    // added twice.
    if (!_listening) {
        _listening = true;
        _reward->tapped.add(this, &InvTier::onTap);
    }
}

void InvTier::clearNotify() {
    if (_reward) {
        _listening = false;
        _reward->tapped.remove(this, &InvTier::onTap);
        _reward->setScale(1);
        _reward->disable();
        grayReward();
        _pulse->pause();
        // Rewound and left paused, so that the next pulse starts from the beginning. The scale is
        // set once more afterwards, whatever size the timeline left behind.
        _pulse->restart();
        _pulse->pause();
        _reward->setScale(1);
    }
    AlertInteractiveReceiver::clearNotify();
}

void InvTier::updateCompleted() {
    // A tier that is ready keeps its colours even if it counts as collected.
    if (_reward && !isReady() && isCollected())
        grayReward();
}

void InvTier::grayReward() {
    _reward->grayOut(1, 0);
}

void InvTier::onTap() {
    if (!isReady())
        return;
    G::invitationsMgr->collectReward(_tier, _reward->node().derivedPosition());
    if (_onCollected)
        _onCollected();
}

void InvTier::dispose() {
    if (_pulse)
        _pulse->kill();
    AlertInteractiveReceiver::dispose();
}

} // namespace zanderly::ui
