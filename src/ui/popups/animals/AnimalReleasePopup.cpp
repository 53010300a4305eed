/*
 * Shows what a release pays, performs the release on the first tap of the backdrop and closes on a
 * later one. The scene is built with the extinction meter hidden. The first tap starts a chain of
 * animations linked by completion callbacks: the slot that holds the meter's resource slides up,
 * the meter and its text fade in, and the slot's units hop onto the meter while the slot counts
 * down and the text counts up. When the hops are over, the popup closes itself. The initializer is
 * performed at the tap and does not wait for the animation.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "gui/ControlIds.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/popups/Ornaments.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/animals/ExtinctionText.h"
#include "ui/popups/animals/RewardSlot.h"
#include "ui/widgets/effects/UIAnimations.h"
#include "ui/widgets/meters/ExtinctionMeter.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using gui::GUIUtil::addLabel;
using platform::tween;

constexpr double kBeamsScale = 8.79;
constexpr double kBackdropScale = 11.1;
constexpr Rect kTitleBox{-700, -680, 1400, 130};
constexpr Point kAnimalAt{0, -160};
constexpr double kAnimalScale = 1.4;
constexpr Rect kRewardsBox{-500, 270, 1000, 60};
// The slots, the meter and the glow share this place, so the meter appears where the rewards
// stood. `kBarEndAt` repeats its y of 430 and has to move with it.
constexpr Point kRewardsAt{0, 430};
constexpr double kSlotSpacing = 320;
constexpr Rect kContinueBox{-500, 580, 1000, 60};
constexpr Point kCountAt{0, 520};

// The extinction slot moves over the meter, and its units hop from there onto the meter's left end.
constexpr Point kSourceAt{0, 290};
constexpr Point kHopTop{-70, 200};
constexpr Point kHopFall{-140, 290};
constexpr Point kBarEndAt{-170, 430};
constexpr double kSlotSpeed = 500;
constexpr double kFadeSeconds = 0.5;
constexpr double kStepSeconds = 0.1;
constexpr double kMeterLagSeconds = 0.2;
constexpr double kHopScale = 1.7;
constexpr double kHopAlpha = 0.57;
constexpr double kFallScale = 0.95;
constexpr double kArrivalScale = 0.59;

// Half of `kStepSeconds`: growing and shrinking together take 0.1 seconds, so the pulse for one
// unit is over when the next one is due.
constexpr double kPulseSeconds = 0.05;
constexpr double kNumberPulse = 1.75;
constexpr double kMeterPulse = 1.15;
constexpr double kCountPulse = 0.75;
constexpr double kGlowScale = 4;
constexpr double kGlowPulse = 5;
constexpr double kGlowAlpha = 0.74;
constexpr double kGlowPulseAlpha = 0.95;

/// Shows what releasing an animal pays. A tap on the backdrop releases it, and its species' meter then fills up.
class AnimalReleasePopup final : public PopupWindow {
public:
    AnimalReleasePopup(world::WorldObject& animal, script::Initializer& initializer)
        : _animal(animal), _initializer(initializer) {}

    Ref<gui::GUIImage> getBlend() override;
    bool isBlendSwipeActive() const override { return false; }

private:
    void constructed() override;
    void addMeter(const std::string& animalId);
    void addRewards(const Value& rewards);

    void onBackdropTapped();
    void animateDrops();
    void extinctionMoved(RewardSlot& slot);
    void dropExtinctionResources(RewardSlot& slot);
    Ref<platform::Animation> flyUnit(const RewardSlot& slot);
    Ref<platform::Animation> countDown(RewardSlot& slot);
    void barReached();

    Ref<world::WorldObject> _animal;
    Ref<script::Initializer> _initializer;
    // The first tap sets this for good. From then on a tap on the backdrop means closing.
    bool _released = false;
    /// All but the close button, which lets touches through to the backdrop.
    Ref<gui::GUIContainer> _scene;
    Ref<gui::GUITextField> _titleText;
    Ref<gui::GUIContainer> _captions;
    std::vector<Ref<RewardSlot>> _rewardsSlots;
    Ref<ExtinctionMeter> _extinctionMeter;
    Ref<ExtinctionText> _extinctionText;
    Ref<gui::GUIImage> _glow;
};

void AnimalReleasePopup::constructed() {
    PopupWindow::constructed();
    const auto animal = _animal->controller<behaviours::ControllerAnimal>();
    _scene = add(make<GUIContainer>());
    _scene->setMouseEnabled(false);
    _scene->add(UIAnimations::getSpinningBeamsAnimation(), {}, kBeamsScale);
    _scene->add(UIAnimations::getLevelUpStarParticles());
    _scene->add(gui::icon(animal->details()["large_img"].textOr()), kAnimalAt, kAnimalScale);
    Ornaments::addGround(*_scene, "the_mines_grass_bkgr");
    Ornaments::addGreenery(*_scene);
    addMeter(animal->getId());
    _titleText = addLabel(*_scene, G::cnt->getLockit(TextIds::READY_FOR_THE_WILD), "animal_release_95", kTitleBox);
    addRewards(animal->getReleaseRewards());
    addCloseButton();
}

// The meter has to exist before its text, which reads the amount and the tier from it. All three
// parts start hidden: `extinctionMoved` fades in the meter and the text, and `barReached` shows
// the glow.
void AnimalReleasePopup::addMeter(const std::string& animalId) {
    _glow = _scene->add(gui::asset("releasing_animal_glow", gui::kWithAlpha), kRewardsAt, kGlowScale);
    _extinctionMeter = _scene->add(make<ExtinctionMeter>(animalId), kRewardsAt);
    _extinctionText = _scene->add(make<ExtinctionText>(*_extinctionMeter), kCountAt);
    _glow->setVisible(false);
    _extinctionMeter->setVisible(false);
    _extinctionText->setVisible(false);
}

void AnimalReleasePopup::addRewards(const Value& rewards) {
    _captions = _scene->add(make<GUIContainer>());
    addLabel(*_captions, G::cnt->getLockit(TextIds::YOUR_REWARDS), "buttons_40", kRewardsBox);
    addLabel(*_captions, G::cnt->getLockit(TextIds::TAP_TO_CONTINUE), "book_text_40_grey", kContinueBox);
    // Centres the row: three rewards start at -(3 - 1) * 320 / 2 = -320 and stand at -320, 0 and
    // 320.
    Point at{-(static_cast<double>(rewards.size()) - 1) * kSlotSpacing / 2, kRewardsAt.y};
    for (const Value reward : rewards.items()) {
        _rewardsSlots.push_back(_scene->add(make<RewardSlot>(reward), at));
        at.x += kSlotSpacing;
    }
}

Ref<gui::GUIImage> AnimalReleasePopup::getBlend() {
    Ref<gui::GUIImage> blend = backdrop("popup_level_up_animal_blende", kBackdropScale);
    blend->containerId = ControlIds::ACCEPT;
    blend->onTap(this, &AnimalReleasePopup::onBackdropTapped);
    return blend;
}

void AnimalReleasePopup::onBackdropTapped() {
    // The old value decides. It is false on the first tap, which goes on to the release, and true
    // afterwards, when a tap closes the popup even while units are still flying.
    if (std::exchange(_released, true))
        return handleClose();
    animateDrops();
    _initializer->perform(_animal);
}

void AnimalReleasePopup::animateDrops() {
    _titleText->setText(G::cnt->getLockit(TextIds::FAREWELL));
    tween(*_captions, kFadeSeconds).alpha(0);
    for (const Ref<RewardSlot>& slot : _rewardsSlots) {
        // Rewards of another resource fade out and take no further part. If no slot matches the
        // meter, the chain does not start, and neither does the closing at its end.
        if (slot->getResourceId() != _extinctionMeter->resource()) {
            tween(*slot, kFadeSeconds).alpha(0);
            continue;
        }
        // The time follows from the distance, which keeps the speed constant: a lone slot moves
        // from (0, 430) to (0, 290), 140 units at 500 a second, in 0.28 seconds.
        tween(*slot, distance(slot->position(), kSourceAt) / kSlotSpeed)
            .position(kSourceAt)
            .onComplete(this, [this, moved = Weak<RewardSlot>(slot)] { extinctionMoved(*moved); });
    }
}

void AnimalReleasePopup::extinctionMoved(RewardSlot& slot) {
    const auto fadeIn = [](gui::GUIContainer& element) {
        element.setVisible(true);
        element.setAlpha(0);
        return tween(element, kFadeSeconds).alpha(1);
    };
    fadeIn(*_extinctionText);
    fadeIn(*_extinctionMeter).onComplete(this, [this, source = Weak(slot)] { dropExtinctionResources(*source); });
}

void AnimalReleasePopup::dropExtinctionResources(RewardSlot& slot) {
    const double fullScale = _extinctionMeter->lastTier()["value"].toNumber();
    // This reads the amount before the countdown lowers it. With a full scale of 50 the second
    // argument is 50 * 0.1 + 0.2 = 5.2.
    _extinctionMeter->updateBy(slot.getAmount(), fullScale * kStepSeconds + kMeterLagSeconds);

    const Ref<platform::Timeline> units = platform::timeline(*this);
    // The countdowns are scheduled here and lower the amount later, so the loop still sees the
    // full number. Unit 0 starts at 0 seconds, unit 1 at 0.1, unit 2 at 0.2.
    for (int unit = 0; unit < slot.getAmount(); ++unit)
        units->insert(flyUnit(slot), unit * kStepSeconds).insert(countDown(slot), unit * kStepSeconds);
    units->completed.add(this, [this] {
        _glow->setVisible(false);
        // The wait of 0.1 seconds leaves time for the last pulse of `barReached`, which takes
        // twice 0.05.
        platform::delayedCall(this, kStepSeconds, &PopupWindow::handleClose);
    });
}

Ref<platform::Animation> AnimalReleasePopup::flyUnit(const RewardSlot& slot) {
    const Ref<gui::GUIImage> icon = _scene->add(slot.makeIcon(), slot.position());
    // The icons of all units are made together before the first one flies, so an icon stays
    // invisible until the first leg of its own flight fades it in.
    icon->setAlpha(0);
    const Ref<platform::Timeline> flight = platform::timeline(*icon);
    flight->appendSequence({
        tween(*icon, kStepSeconds).position(kHopTop).scale(kHopScale).alpha(kHopAlpha),
        tween(*icon, kStepSeconds).position(kHopFall).scale(kFallScale),
        tween(*icon, kStepSeconds).position(kBarEndAt).scale(kArrivalScale),
        tween(*icon, kStepSeconds).alpha(0),
    });
    flight->completed.add(this, &AnimalReleasePopup::barReached);
    return flight;
}

Ref<platform::Animation> AnimalReleasePopup::countDown(RewardSlot& slot) {
    const Ref<platform::Timeline> pulse = platform::timeline(slot);
    pulse->append(tween(slot.number(), kPulseSeconds).scale(kNumberPulse));
    // The amount falls between the two tweens, while the number is at its largest.
    pulse->append(platform::delayedCall(&slot, 0, [&slot] { slot.setAmount(slot.getAmount() - 1); }));
    pulse->append(tween(slot.number(), kPulseSeconds).scale(1));
    return pulse;
}

void AnimalReleasePopup::barReached() {
    _glow->setVisible(true);
    _glow->setAlpha(kGlowAlpha);
    tween(*_glow, kPulseSeconds).scale(kGlowPulse).alpha(kGlowPulseAlpha);
    tween(*_glow, kPulseSeconds).delay(kPulseSeconds).scale(kGlowScale).alpha(kGlowAlpha);
    tween(*_extinctionMeter, kPulseSeconds).scale(kMeterPulse);
    tween(*_extinctionMeter, kPulseSeconds).delay(kPulseSeconds).scale(1);
    tween(_extinctionText->count(), kPulseSeconds).scale(kCountPulse);
    tween(_extinctionText->count(), kPulseSeconds).delay(kPulseSeconds).scale(1);
    // The count changes after 0.05 seconds, when the text is at its smallest. It rises by one for
    // each unit, which suits `setAmount`, since that climbs at most one tier per call.
    platform::delayedCall(this, kPulseSeconds,
                          [this] { _extinctionText->setAmount(_extinctionText->getAmount() + 1); });
}

const PopupEntry<AnimalReleasePopup, world::WorldObject&, script::Initializer&> kEntry(PopupEnum::ANIMAL_RELEASE_POPUP);

} // namespace
} // namespace zanderly::ui
