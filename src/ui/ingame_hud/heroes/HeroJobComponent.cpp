/*
 * Shows the job a hero hut is running, with portrait, rewards, mastery and remaining time, and
 * lets the player shorten it. HeroJobComponent decides whether the panel is needed and holds two
 * states, the job and the boosts. HeroJobSubComponent builds the job on entering, refreshes the
 * time from the shared timer and, on a tap, either hastens the job for free or asks for the boost
 * state. Taps are connected after the entry animation and removed before the exit one, so the
 * button is inert while things move.
 */
#include "behaviours/heroes/ControllerHeroHut.h"
#include "gui/ControlIds.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/tween/Tweens.h"
#include "script/properties/Properties.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/ingame_hud/IngameHudStateComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/components/Components.h"
#include "ui/ingame_hud/heroes/MasteryBar.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"
#include "ui/ingame_hud/time/TimeBoostSubComponent.h"
#include "ui/ingame_hud/time/TimeWidget.h"
#include "ui/widgets/rewards/RewardView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {
namespace {

using platform::tween;

// High enough that on a narrow screen the panel and the portrait clear the HUD's corner buttons.
constexpr Point kPanelAt{-170, 380};
constexpr Point kPortraitAt{730, 380};
constexpr double kPortraitOutX = 1296;
constexpr double kMoveSeconds = 0.2;

// Within the panel.
constexpr Point kImageAt{-570, -76};
constexpr Point kWideTextAt{-290, 0};
constexpr Size kWideTextBox{701, 220};
// Text for a job with a picture. Measured from their middles, the wide box spans about -640 to 60
// and this one -490 to 70, which frees the left edge for the picture at -570.
constexpr Point kNarrowTextAt{-210, -76};
constexpr Size kNarrowTextBox{559, 140};
constexpr Point kMasteryAt{-590, 90};
constexpr Point kCaptionAt{380, -140};
constexpr Size kCaptionBox{440, 44};
constexpr Point kRewardsAt{388, -50};
constexpr double kRewardSize = 120;
constexpr double kRewardSpacing = 142;
constexpr double kRewardsShift = -8;
constexpr Point kTimeAt{380, 62};
constexpr Size kTimeBox{400, 76};
constexpr Point kSkipAt{380, 160};
constexpr int kSkipWidth = 368;
constexpr double kGlowScale = 4;

bool isHeroJob(const script::Schedule& schedule) {
    return schedule.getInitializer() == T::HERO_JOBS || schedule.getInitializer() == T::HERO_QUEST_JOBS;
}

/// The running job with its rewards, its mastery and the time left. Empty while the hut has none.
class HeroJobSubComponent final : public IngameHudSubComponent {
public:
    explicit HeroJobSubComponent(script::IHUDDescriptor& descriptor) : IngameHudSubComponent(descriptor) {}

private:
    void onEnter(bool animate) override {
        _schedule = _descriptor->getSchedule();
        // Leaves _panel empty for an idle hut, which onLeave takes to mean that there is nothing
        // to animate.
        if (!_schedule || !isHeroJob(*_schedule))
            return;
        _panel = add(make<GUIContainer>(), kPanelAt);
        _panel->add(gui::asset("hero_job_panel"));
        addDetails(_schedule->getInitializerData());
        addRewards(_schedule->getDataStack().peek("resources"));
        addTime();
        if (!animate)
            return connect();
        // Start values for the entry: the portrait slides in from x 1296 in 0.2 seconds and then
        // the panel grows in another 0.2, so taps work after 0.4.
        _panel->setScale(0);
        _portrait->setX(kPortraitOutX);
        _animation = platform::timeline(*this);
        _animation->appendSequence(
            {tween(*_portrait, kMoveSeconds).x(kPortraitAt.x), tween(*_panel, kMoveSeconds).scale(1)});
        _animation->completed.add(this, &HeroJobSubComponent::connect);
    }

    // Plays the entry backwards, panel first and then portrait, and reports the end through
    // onLeaveComplete. Without a panel or an animation it reports at once.
    void onLeave(bool animate) override {
        if (_skipButton)
            _skipButton->tapped.removeAll();
        if (!animate || !_panel)
            return onLeaveComplete();
        platform::cancel(_animation);
        _animation = platform::timeline(*this);
        _animation->appendSequence(
            {tween(*_panel, kMoveSeconds).scale(0), tween(*_portrait, kMoveSeconds).x(kPortraitOutX)});
        _animation->completed.add(this, &HeroJobSubComponent::onLeaveComplete);
    }

    // Takes updateTime off the shared timer before the base cleans up, so that no tick reaches the
    // widgets of a closed panel.
    void clean() override {
        platform::cancel(_animation);
        platform::cancel(_pulse);
        G::timeMgr->timer.remove(this, &HeroJobSubComponent::updateTime);
        IngameHudSubComponent::clean();
        _panel = nullptr;
    }

    void addDetails(const Value& job) {
        const std::string description = G::cnt->getLockit(job["tooltip_details"]["desc_text_id"]);
        // Added beside the panel and not in it, so the panel's scaling leaves it alone.
        _portrait = add(gui::icon("popups/portrait_" + job["character"].textOr()), kPortraitAt);
        if (!job.has("mastery")) {
            addCentredText(*_panel, description, "describe_30", kWideTextBox, kWideTextAt);
            return;
        }
        addCentredText(*_panel, description, "describe_30", kNarrowTextBox, kNarrowTextAt);
        _panel->add(gui::asset("honey_menu_container_empty"), kImageAt, kImageScale);
        _panel->add(gui::icon(job["img"].textOr()), kImageAt, kImageScale);
        // The count comes from a property of the hut that is named by the job's id. The target can
        // be used unchecked, as isRequired of HeroJobComponent asks for a hut.
        const double count = _descriptor->getTarget()->properties->getValue(job["id"].toText()).toInt32();
        _panel->add(
            make<MasteryBar>(count, _schedule->getDataStack().peek("job_mastery").toInt32(), job["mastery"].toNumber()),
            kMasteryAt);
    }

    void addRewards(const Value& rewards) {
        addCentredText(*_panel, G::cnt->getLockit(TextIds::YOUR_REWARDS), "describe_30", kCaptionBox, kCaptionAt);
        // Centres the row, shifted by -8. Three rewards give -8 - 2 * 142 / 2 = -150, then -8 and
        // 134; a single one sits at -8.
        double x = kRewardsShift - (static_cast<double>(rewards.size()) - 1) * kRewardSpacing / 2;
        for (const Value reward : rewards.items()) {
            _panel->add(make<RewardView>(reward)
                            ->setBackground("honey_menu_container_sqr_bevel")
                            .setSize(kRewardSize)
                            .setText("buttons_30")
                            .create(),
                        kRewardsAt + Point{x, 0});
            x += kRewardSpacing;
        }
    }

    void addTime() {
        _time = addCentredText(*_panel, {}, "time_60_orange", kTimeBox, kTimeAt);
        _skip = _panel->add(make<GUIContainer>(), kSkipAt);
        _glow = _skip->add(gui::asset("free_boost_long_button_glow"), {}, kGlowScale);
        _skipButton = _skip->add(gui::button("button_orange", kSkipWidth, TimeWidget::kToBoosts, "buttons_30"));
        _skipButton->containerId = ControlIds::SPEED_UP;
        // Has to come last, since updateTime uses the four widgets made above without checking
        // them.
        G::timeMgr->callAndAddToTimer(this, &HeroJobSubComponent::updateTime);
    }

    // Without a timeout there is nothing to shorten, so the button goes and the time keeps its
    // last text. An overdue timeout counts as 0, and an empty hasten cost means that finishing is
    // free.
    void updateTime() {
        const Ref<script::ScheduledTimeout> timeout = _schedule->getTimeout();
        _skip->setVisible(static_cast<bool>(timeout));
        if (!timeout)
            return;
        _time->setText(link::LockitUtil::getFormattedTimeText(std::max(timeout->getRemaining(), 0)));
        const bool isFree = timeout->getHastenCost().empty();
        _glow->setVisible(isFree);
        _skipButton->setText(isFree ? G::cnt->getLockit(TextIds::FINISH) : std::string(TimeWidget::kToBoosts));
        // _pulse also records that the change to free has been made, so the green style and the
        // pulsing start once and not on each tick.
        if (isFree && !_pulse) {
            _time->setStyle("time_60_green");
            _pulse = pulseSkipButton(*_skip);
        }
    }

    void connect() { _skipButton->tapped.add(this, &HeroJobSubComponent::skip); }

    // The timeout may have ended since the last tick, so it is looked up again. The cost is read
    // afresh too: an empty one hastens the job here, another one leads to the boosts.
    void skip() {
        if (!_schedule->getTimeout())
            return;
        if (const auto boost = make<SpeedUpBoost>(*_schedule); boost->getHastenCost().empty())
            boost->hasten();
        else
            requestState(STATE_BOOST, true);
    }

    static constexpr double kImageScale = 0.7;

    Ref<script::Schedule> _schedule;
    Ref<GUIContainer> _panel;
    Ref<GUIContainer> _portrait;
    Ref<gui::GUITextField> _time;
    Ref<GUIContainer> _skip;
    Ref<GUIContainer> _glow;
    Ref<gui::GUITrigger> _skipButton;
    Ref<platform::Timeline> _pulse;
    Ref<platform::Timeline> _animation;
};

/// The lower half of a hero hut's panel: the job, or the boosts that shorten it.
class HeroJobComponent final : public IngameHudStateComponent {
public:
    HeroJobComponent() : IngameHudStateComponent(HERO_JOB_COMPONENT, State::FULL_STATE) {}

    bool isRequired(script::IHUDDescriptor& descriptor) override {
        const Ref<world::WorldObject> hut = descriptor.getTarget();
        // An idle hut qualifies as well as one with a hero job; a hut with a building controller,
        // or one busy with another kind of schedule, does not.
        return hut && hut->controller<behaviours::ControllerHeroHut>() && !hut->getController("controller_building") &&
               (!descriptor.getSchedule() || isHeroJob(*descriptor.getSchedule()));
    }

    void init(script::IHUDDescriptor& descriptor) override {
        IngameHudStateComponent::init(descriptor);
        IngameHudSubComponent::requestState(STATE_HERO_JOB, false);
    }

private:
    Ref<GUIContainer> createFullState() override {
        return make<IngameHudSubComponentStateManager>()
            ->addSubComponent(STATE_HERO_JOB, *make<HeroJobSubComponent>(*_descriptor))
            .addSubComponent(STATE_BOOST, *make<TimeBoostSubComponent>(*_descriptor, STATE_HERO_JOB));
    }
};

} // namespace

Ref<IngameHudComponent> makeHeroJobComponent() {
    return make<HeroJobComponent>();
}

} // namespace zanderly::ui
