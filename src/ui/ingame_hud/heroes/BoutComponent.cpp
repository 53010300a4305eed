/*
 * Lays out the two fighters of a challenge and moves them apart when it begins. init takes the
 * antagonist and the protagonist from the schedule's members 0 and 1 and reads the state from the
 * protagonist's ControllerBout. During the anticipation the waiting layout shows and
 * onStateChanged listens for the banter; in other states the panel opens in its final layout. Both
 * layouts use the same widgets, which differ in place and visibility.
 */
#include "behaviours/heroes/ControllerBout.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "script/schedules/Schedule.h"
#include "script/targets/ITarget.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/ingame_hud/heroes/CharacterSlot.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using behaviours::ControllerBout;
using platform::tween;

constexpr Point kTitleAt{0, 190};
constexpr Size kTitleBox{900, 130};
constexpr Size kWaitBox{220, 60};
/// High enough that the portraits clear the HUD's corner buttons.
constexpr double kRowY = 400;
constexpr double kWaitingLeftX = -239;
constexpr double kWaitingRightX = 252;
constexpr double kEdgeInset = 246;
constexpr double kSignSeconds = 0.15;
constexpr double kPartSeconds = 0.25;

Ref<world::WorldObject> memberOf(const script::Schedule& schedule, int index) {
    const Ref<script::ITarget> member = schedule.getMember(index);
    return member ? member->worldObject() : nullptr;
}

// Distance of a fighter from the middle of the screen: an effective width of 1920 gives 1920 / 2 -
// 246 = 714, used as -714 on the left and 714 on the right.
double fightX() {
    return G::uiScale->effectiveWidth() / 2 - kEdgeInset;
}

/// The two sides of a challenge: close together while the hero is on the way, and apart with their hearts once it
/// starts.
class BoutComponent final : public IngameHudComponent {
public:
    BoutComponent() : IngameHudComponent(BOUT_COMPONENT) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        const Ref<script::Schedule> schedule = descriptor.getSchedule();
        return schedule && schedule->getInitializerData()["target"] == ControllerBout::INITIALIZER_TARGET;
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudComponent::init(descriptor);
        const auto antagonist = memberOf(*descriptor.getSchedule(), 0);
        const auto protagonist = memberOf(*descriptor.getSchedule(), 1);
        _bout = protagonist ? protagonist->controller<ControllerBout>() : nullptr;
        // A missing protagonist leaves _bout empty too, so this covers both fighters as well as
        // the controller; the component then stays blank.
        if (!antagonist || !_bout)
            return;

        const bool waiting = _bout->getState() == ControllerBout::STATE_ANTICIPATION;
        addCentredText(*this, G::cnt->getLockit(TextIds::SHOWDOWN), "vignette_orange_95", kTitleBox, kTitleAt);
        _left = add(make<CharacterSlot>(*protagonist, CharacterSlot::ALIGN_LEFT),
                    {waiting ? kWaitingLeftX : -fightX(), kRowY});
        _right = add(make<CharacterSlot>(*antagonist, CharacterSlot::ALIGN_RIGHT),
                     {waiting ? kWaitingRightX : fightX(), kRowY});
        _wait = addCentredText(*this, "Wait...", "title_and_time", kWaitBox, {0, kRowY});
        _versus = add(gui::asset("fighting_vs_sign", {.allowAlpha = true}), {0, kRowY});
        _left->setAdditionalVisible(!waiting);
        _right->setAdditionalVisible(!waiting);
        _wait->setVisible(waiting);
        _versus->setVisible(!waiting);
        // Registered last, when the widgets that the handler uses exist.
        if (waiting)
            _bout->getStateChanged().add(this, &BoutComponent::onStateChanged);
    }

private:
    // Plays the change to the fight once: states other than the banter are passed over, and the
    // handler takes itself off before it animates.
    void onStateChanged() {
        if (_bout->getState() != ControllerBout::STATE_BANTER)
            return;
        _bout->getStateChanged().remove(this, &BoutComponent::onStateChanged);
        _wait->setVisible(false);
        _versus->setVisible(true);
        _versus->setAlpha(0);
        const auto entry = platform::timeline(*this);
        entry->append(tween(*_versus, kSignSeconds).alpha(1));
        // Follows the sign: 0.15 seconds of fading, then 0.25 for both slots at once, so names and
        // hearts start after 0.4 seconds. fightX is read again, as the screen width may differ
        // from the one at init.
        entry->appendTogether({tween(*_left, kPartSeconds).x(-fightX()), tween(*_right, kPartSeconds).x(fightX())});
        entry->completed.add(this, [this] {
            _left->animateAdditional();
            _right->animateAdditional();
        });
    }

    Ref<ControllerBout> _bout;
    Ref<CharacterSlot> _left;
    Ref<CharacterSlot> _right;
    Ref<GUIContainer> _wait;
    Ref<GUIContainer> _versus;
};

} // namespace

Ref<IngameHudComponent> makeBoutComponent() {
    return make<BoutComponent>();
}

} // namespace zanderly::ui
