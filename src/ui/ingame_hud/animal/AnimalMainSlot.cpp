/*
 * Shows an animal's trust as a bar with icon, title and text, a line on its condition, and a
 * release button in a locked and an unlocked form. Construction builds the controls first and then
 * either plays a fresh gain of trust or shows the current value. Both ways lead through show,
 * which passes one trust value on to the parts. While the gain plays, a lock keeps the regular
 * updates from overwriting the bar. A tap on the unlocked button claims any donation first, then
 * waits frame by frame until the drops are picked up, and at last queues the release popup.
 */
#include "ui/ingame_hud/animal/AnimalMainSlot.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/animals/ControllerAnimalMoods.h"
#include "economy/drops/DropManager.h"
#include "gui/ControlIds.h"
#include "gui/GUIUtil.h"
#include "gui/bars/GUIHorizontalProgressBar.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/InputEvents.h"
#include "platform/tween/Tweens.h"
#include "quests/showme/Arrow.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/input/UserInputManager.h"
#include "ui/ingame_hud/animal/ConditionTooltip.h"
#include "ui/ingame_hud/animal/ReleaseTooltipContent.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::AnimalCondition;
using platform::Ease;

constexpr Rect kTitleBox{-330, 260, 660, 64};
constexpr Rect kBar{-320, 340, 640, 60};
constexpr int kBarEnd = 30;
constexpr Point kTrustIconAt{-370, 370};
constexpr Point kReleaseAt{405, 370};
constexpr Point kArrowOffset{0, -60};
constexpr double kGlowScale = 1.75;
constexpr double kRewardsTipGap = 100;
constexpr Point kConditionPanelOffset{0, -500};
constexpr Point kConditionLineAt{0, 510};
constexpr Rect kConditionBox{-350, -32, 700, 64};
constexpr Size kBalloonScale{0.85, 0.42};

constexpr std::string_view kUsualBar = "progressbar_condition_yellow";
constexpr std::string_view kFallingBar = "progressbar_condition_red";
constexpr std::string_view kPerfectBar = "progressbar_condition_green";
constexpr std::string_view kUsualIcon = "popups/gui_icon_trust";
constexpr std::string_view kSadIcon = "icons/animal_action_icon_sad";

// Divides the release threshold to time the filling of the bar. Being a double it keeps fractions:
// a threshold of 30 gives 2.5.
constexpr double kTrustFilledASecond = 12;
constexpr double kPulseSmall = 1.1;
constexpr double kPulseLarge = 1.4;
constexpr double kSwellSeconds = 0.7;
constexpr double kShrinkSeconds = 1.4;

Ref<gui::GUITrigger> makeReleaseButton() {
    return make<gui::GUITrigger>()->setStyle("progressbar_condition_release_icon").create();
}

/// Opens the release once no coin of the animal is still waiting to be picked up.
void openReleaseOnceCollected(const Weak<world::WorldObject>& animal, const Ref<script::Initializer>& release) {
    // Checked anew on each frame of the wait. The animal may be gone by then, and a second tap may
    // have started another wait; whichever finishes later finds the popup open or queued and
    // stops.
    if (!animal || animal->isDestroyed() || G::popwMgr->getCurrentPopupType() == PopupEnum::ANIMAL_RELEASE_POPUP ||
        G::popwMgr->isPopupQueued(PopupEnum::ANIMAL_RELEASE_POPUP))
        return;
    if (G::dropMgr->hasDropsToPickUp()) {
        // The lambda holds the animal weakly, so waiting does not keep it alive, but it holds the
        // initializer strongly, so that outlives the panel.
        G::enterFrame.addOnce(animal.get(), [animal, release] { openReleaseOnceCollected(animal, release); });
        return;
    }
    G::popwMgr->addPopup(PopupEnum::ANIMAL_RELEASE_POPUP, animal.lock(), release);
}

std::string describe(const AnimalCondition& condition) {
    const std::string title = G::cnt->getLockit(condition.data()["title_text_id"]);
    // A timeout already in the past leaves the bare title. With a timeout of 500 and a current
    // time of 440, the remaining 60 is formatted and appended.
    const double left = condition.getTimeout() - G::timeMgr->getCurrentTime();
    return left < 0 ? title : title + ": " + link::LockitUtil::getFormattedTimeText(toInt32(left));
}

} // namespace

AnimalMainSlot::AnimalMainSlot(behaviours::ControllerAnimal& animal, Ref<script::Initializer> release,
                               Ref<script::Initializer> claim)
    : _animal(animal), _initializer(std::move(release)), _claim(std::move(claim)) {}

void AnimalMainSlot::constructed() {
    GUIContainer::constructed();
    addConditionLine();
    addBar();
    addReleaseButtons();
    prepareRelease();
    // The controls above must exist by now, because both branches reach show, which writes to the
    // bar, the texts and both release buttons.
    if (const std::int32_t income = _animal->getTrustIncome(); income != 0)
        animateIncome(income);
    else
        update();
}

void AnimalMainSlot::addBar() {
    add(gui::asset("progressbar_condition_bkgd_inside"), kBar.center());
    // The bar is placed by its left edge and vertical middle, (-320, 370), which puts it level
    // with the trust icon and the release button.
    _bar = add(make<gui::GUIHorizontalProgressBar>(kBar.width, true), {kBar.x, kBar.center().y});
    _bar->setStyle(kUsualBar, kBarEnd, false).create();
    const Ref<gui::GUIImage> glass = add(gui::asset("progressbar_condition_glass"), kBar.center());
    glass->containerId = ControlIds::ANIMAL_TRUST;
    add(gui::asset("progressbar_condition_bkgd_circle"), kTrustIconAt);
    // Left without an image here; showMood loads one as soon as a trust value is shown.
    _trustIcon = add(make<gui::GUIImage>(), kTrustIconAt);
    _progressText = gui::GUIUtil::addLabel(*this, "", "buttons_40", kBar);
    _titleText = gui::GUIUtil::addLabel(*this, "", "numbers_50", kTitleBox);

    // The glass and the icon both react, so holding a finger on either opens the conditions and
    // lifting it closes them.
    for (const Ref<gui::GUIImage>& area : {glass, _trustIcon}) {
        area->addListener(vexlin::events::kTouchBegin, this, &AnimalMainSlot::showConditions);
        area->addListener(vexlin::events::kTouchEnd, this, &AnimalMainSlot::hideConditions);
    }
}

void AnimalMainSlot::addReleaseButtons() {
    // Both forms sit at the same place, and showRelease makes exactly one of them visible. The
    // locked one shows the rewards while it is held; the unlocked one opens the release on a tap.
    _lockedRelease = add(makeReleaseButton(), kReleaseAt);
    _lockedRelease->containerId = ControlIds::RELEASE_LOCKED;
    _lockedRelease->addListener(vexlin::events::kTouchBegin, this, &AnimalMainSlot::showReleaseRewards);
    _lockedRelease->addListener(vexlin::events::kTouchEnd, this, [] { Tooltip::removeCurrent(); });

    _unlockedRelease = add(make<GUIContainer>(), kReleaseAt);
    _unlockedRelease->add(gui::asset("progressbar_condition_release_glow"), {}, kGlowScale)->setMouseEnabled(false);
    const Ref<gui::GUITrigger> release = _unlockedRelease->add(makeReleaseButton());
    release->containerId = ControlIds::RELEASE;
    release->tapped.add(this, &AnimalMainSlot::openRelease);
    _unlockedRelease->setVisible(false);
}

void AnimalMainSlot::addConditionLine() {
    _conditionLine = add(make<GUIContainer>(), kConditionLineAt);
    // The same half balloon is added twice, the second time with a negative vertical scale, so the
    // two mirror each other above and below the middle.
    for (const double side : {1, -1}) {
        gui::GUIUtil::addTo(*_conditionLine, *gui::asset("tooltip_bottom_no_arrow"), 0, 0, kBalloonScale.width,
                            side * kBalloonScale.height);
    }
    _conditionText = gui::GUIUtil::addLabel(*_conditionLine, "", "numbers_green_50", kConditionBox);
}

void AnimalMainSlot::prepareRelease() {
    const auto release = _initializer.as<interaction::PredefinedInitializer>();
    if (!release)
        return;
    // The uid pair is wrapped in a second list, giving a list of pairs with one entry.
    // Initializers of another kind are left as they are.
    release->setBackendArgs(Value::list({Value::list({"uid", _animal->getOwner()->getUId().getRaw()})}));
    if (!release->getMark())
        return;
    const auto arrow = make<quests::Arrow>(false);
    arrow->setPosition(kReleaseAt + kArrowOffset);
    node().addChild(*arrow);
    // The arrow listens to the shared touch source and not to the button, so a tap elsewhere
    // clears it too.
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kTap, arrow.get(), &quests::Arrow::clean);
}

void AnimalMainSlot::animateIncome(std::int32_t income) {
    const std::int32_t trust = _animal->getCurrentTrust();
    // Set before the bar starts to move, so that a timer update in between does not jump to the
    // final trust.
    _updateLock = true;
    // Starts from the trust before the gain: 50 with an income of 8 begins at 42, and an income
    // above the trust begins at 0. With a threshold of 50 the release therefore stays locked until
    // the filling ends.
    show(std::max(0, trust - income));
    const auto onComplete = [this] {
        // Has to be cleared before update, which would otherwise return without showing the final
        // state.
        _updateLock = false;
        update();
    };
    // As the bar moves, the text follows its intermediate value, converted to a whole number.
    _bar->animateFillTo(trust, onComplete, releaseTrust() / kTrustFilledASecond,
                        [this] { showProgress(toInt32(_bar->value())); });
}

void AnimalMainSlot::update() {
    // The owner is tested here because show dereferences it unchecked.
    if (!_updateLock && _animal->getOwner())
        show(_animal->getCurrentTrust());
}

void AnimalMainSlot::show(std::int32_t trust) {
    const auto moods = _animal->getOwner()->controller<behaviours::ControllerAnimalMoods>();
    const Ref<AnimalCondition> condition = moods ? moods->getManager().getCondition() : nullptr;
    showMood(condition);
    showConditionLine(condition, trust);
    // The bar is clamped to the threshold but the text is not: trust 130 of 120 gives a full bar
    // and the text 130/120.
    _bar->setValues(0, releaseTrust(), gui::GUIUtil::clamp(trust, 0, releaseTrust()));
    showProgress(trust);
    // Enough trust alone does not unlock the release; while the trust modifier is negative the
    // button stays locked.
    showRelease(trust >= releaseTrust() && _animal->getTrustModifier() >= 0);
}

void AnimalMainSlot::showProgress(std::int32_t trust) {
    _progressText->setText(text::format("{}/{}", trust, releaseTrust()));
}

void AnimalMainSlot::showMood(const Ref<AnimalCondition>& condition) {
    const bool falling = _animal->getTrustModifier() < 0;
    const bool perfect = condition && condition->id() == AnimalCondition::PERFECT;
    // A perfect condition wins over falling trust. The style is compared first, so repeated
    // updates do not restyle an unchanged bar.
    if (const std::string_view style = perfect   ? kPerfectBar
                                       : falling ? kFallingBar
                                                 : kUsualBar;
        style != _bar->getStyle())
        _bar->updateStyle(style);

    const std::string icon =
        condition ? condition->data()["img"].textOr() : std::string(falling ? kSadIcon : kUsualIcon);
    // The exchange stores the new name and hands back the previous one, so the image is loaded
    // only when the name changes.
    if (std::exchange(_iconName, icon) != icon)
        gui::GUIAssets::loadImageToRenderer(*_trustIcon, icon, gui::kCentered);
}

void AnimalMainSlot::showConditionLine(const Ref<AnimalCondition>& condition, std::int32_t trust) {
    const double rate = _animal->getCurrentTrustModifier();
    // Without a condition the line needs both a rate and some trust: a rate of -2 shows at trust 5
    // but not at trust 0. The branch below reads this visibility back.
    _conditionLine->setVisible(condition || (rate != 0 && trust > 0));
    if (condition) {
        _conditionText->setStyle(condition->data()["visual_params"]["text_style"].textOr());
        _conditionText->setText(describe(*condition));
    } else if (_conditionLine->visible()) {
        _conditionText->setStyle("numbers_red_50");
        _conditionText->setText(
            G::cnt->getLockit(TextIds::TRUST_FALLING) + " " +
            link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::SLOT_RATE_A_MINUTE), {rate}));
    }
}

void AnimalMainSlot::showRelease(bool possible) {
    if (!possible) {
        platform::cancel(_pulse);
    } else if (!_pulse) {
        // Begins at the small scale, swells to 1.4 in 0.7 seconds and shrinks back to 1.1 in 1.4,
        // so each repeat starts where the last one ended. A pulse already held is left running, or
        // every update would start it over.
        _unlockedRelease->setScale(kPulseSmall);
        _pulse = platform::timeline(*this);
        _pulse->append(platform::tween(*_unlockedRelease, kSwellSeconds).scale(kPulseLarge).ease(Ease::cubicOut()));
        _pulse->append(platform::tween(*_unlockedRelease, kShrinkSeconds).scale(kPulseSmall).ease(Ease::cubicOut()));
        _pulse->setRepeat(platform::Animation::kForever);
    }
    _lockedRelease->setVisible(!possible);
    _unlockedRelease->setVisible(possible);
    _titleText->setStyle(possible ? "describe_blue_50" : "numbers_50");
    _titleText->setText(G::cnt->getLockit(possible ? TextIds::READY_FOR_RELEASE : TextIds::TRUST));
}

// The release pays what the animal holds as well; collected first, those coins fly out of the animal in sight, and the
// popup that follows announces every coin that the release itself pays. Collecting rebuilds the panel, so the animal
// owns the wait.
void AnimalMainSlot::openRelease() {
    const Ref<world::WorldObject> owner = _animal->getOwner();
    if (!_initializer || !owner)
        return;
    // An animal that holds nothing skips the claim, and the popup then waits only for drops that
    // are already lying about.
    if (_claim && _animal->getCurrentDonation() > 0)
        _claim->perform(owner);
    openReleaseOnceCollected(owner, _initializer);
}

void AnimalMainSlot::showReleaseRewards() {
    make<Tooltip>()
        ->setContent(*make<ReleaseTooltipContent>(_animal->getReleaseRewards()))
        .showAbove(*_lockedRelease, kRewardsTipGap);
}

void AnimalMainSlot::showConditions() {
    // Removes a panel that is still open, so a second touch cannot stack another one on top.
    hideConditions();
    if (_animal->getOwner())
        _conditionPanel = add(make<ConditionTooltip>(*_animal->getOwner()), kBar.center() + kConditionPanelOffset);
}

std::int32_t AnimalMainSlot::releaseTrust() const {
    return _animal->details()["release_trust"].toInt32();
}

} // namespace zanderly::ui
