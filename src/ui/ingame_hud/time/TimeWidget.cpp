/*
 * Shows a schedule's picture and counts its time down, refreshed by the shared timer. Each refresh
 * hides both buttons and then shows at most one: the skip once the hasten cost is empty, otherwise
 * the owner's if it has a label. Without a schedule or a picture the widget stays an empty slot,
 * and without a schedule it can preview a dragged action.
 */
#include "ui/ingame_hud/time/TimeWidget.h"

#include "gui/ControlIds.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "platform/tween/Tweens.h"
#include "script/initializers/Initializer.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/ingame_hud/IngameHudComponent.h"
#include "ui/ingame_hud/PanelSupport.h"
#include "ui/ingame_hud/time/SpeedUpBoost.h"

namespace zanderly::ui {
namespace {

using platform::Ease;
using platform::tween;

constexpr Point kTimeAt{0, -160};
constexpr Size kTimeBox{300, 76};
constexpr Size kCaptionBox{200, 49};
constexpr double kLargestIcon = 220;
constexpr double kPreviewAlpha = 0.5;
constexpr Point kButtonAt{0, 186};
constexpr int kButtonWidth = 226;
constexpr Point kGlowScale{4.04, 4};

constexpr double kPulseScale = 1.4;
constexpr double kPulseSeconds = 0.1;
constexpr double kSkipScale = 1.2;
constexpr double kSkipGrowSeconds = 0.7;
constexpr double kSkipShrinkSeconds = 1;

} // namespace

Ref<platform::Timeline> pulseSkipButton(gui::GUIContainer& button) {
    auto pulse = platform::timeline(button);
    // One cycle grows to 1.2 in 0.7 seconds and returns to 1 in 1 second, so the endless repeat
    // joins up without a jump as long as the button starts at scale 1.
    pulse->append(tween(button, kSkipGrowSeconds).scale(kSkipScale).ease(Ease::cubicOut()))
        .append(tween(button, kSkipShrinkSeconds).scale(1).ease(Ease::cubicOut()))
        .setRepeat(platform::Animation::kForever);
    return pulse;
}

TimeWidget::TimeWidget(Ref<script::Schedule> schedule, std::string_view additionalLabel)
    : _schedule(std::move(schedule)), _additionalLabel(additionalLabel) {}

void TimeWidget::constructed() {
    GUIContainer::constructed();
    add(gui::asset("container_sqr_huge_hollow"));
    _filled = add(gui::asset("honey_menu_container_sqr_huge"));
    _emptyCaption = addCentredText(*this, emptyCaption(), "buttons_30", kCaptionBox, {});
    _icon = add(make<gui::GUIImage>());
    _timeHolder = add(make<GUIContainer>(), kTimeAt);
    _timeText = addCentredText(*_timeHolder, {}, "time_60_orange", kTimeBox, {});
    addButtons();
    showEmptySlot();

    const Value picture = _schedule ? _schedule->getDataStack().peek("img") : Value();
    // Leaving here skips the timer too, so a slot without a picture never refreshes by itself.
    if (!picture.truthy())
        return;
    showIcon(picture.toText(), 1);
    G::timeMgr->timer.add(this, [this] { updateTime(); });
    updateTime();
}

void TimeWidget::addButtons() {
    _skip = add(make<GUIContainer>(), kButtonAt);
    const Ref<gui::GUIImage> glow = gui::asset("free_boost_short_button_glow");
    gui::GUIUtil::addTo(*_skip, *glow, 0, 0, kGlowScale.x, kGlowScale.y);
    const auto skip = _skip->add(gui::button("button_orange", kButtonWidth, TextIds::FINISH, "buttons_30"));
    skip->containerId = ControlIds::SPEED_UP;
    skip->tapped.add(this, &TimeWidget::skipIfFree);
    _skip->setVisible(false);

    _additional = add(gui::button("button_orange", kButtonWidth, _additionalLabel, "buttons_30"), kButtonAt);
    _additional->containerId = ControlIds::BOOSTS;
    _additional->tapped.add(this, [this] { onAdditional.dispatch(); });
    _additional->setVisible(false);
}

void TimeWidget::updateTime(bool animate) {
    // Hidden first, so that the early returns leave neither button over a missing schedule or
    // timeout.
    _skip->setVisible(false);
    _additional->setVisible(false);
    if (!_schedule)
        return;
    const Ref<script::ScheduledTimeout> timeout = _schedule->getTimeout();
    if (!timeout) {
        _timeText->setText(G::cnt->getLockit(TextIds::BUSY));
        return;
    }
    if (timeout->getHastenCost().empty())
        offerSkip();
    else
        _additional->setVisible(!_additionalLabel.empty());
    onUpdate.dispatch();
    _timeText->setText(link::LockitUtil::getFormattedTimeText(std::max(timeout->getRemaining(), 0)));
    if (animate) {
        // A pulse still running is stopped and its scale reset; otherwise the new one would start
        // from, and return to, a size in between.
        platform::tweens().killTweensOf(*_timeHolder);
        _timeHolder->setScale(1);
        tween(*_timeHolder, kPulseSeconds).scale(kPulseScale).yoyo(1);
    }
}

void TimeWidget::offerSkip() {
    _skip->setVisible(true);
    // The animation doubles as a mark that the green style and the pulse are already set, as this
    // runs at every refresh while the skip is free.
    if (_skipGlow)
        return;
    _timeText->setStyle("time_60_green");
    _skipGlow = pulseSkipButton(*_skip);
}

void TimeWidget::skipIfFree() {
    // The cost is read again at the tap, because it may have changed since the refresh that showed
    // the button.
    if (_schedule->getTimeout() && _schedule->getTimeout()->getHastenCost().empty())
        make<SpeedUpBoost>(*_schedule)->hasten();
}

bool TimeWidget::acceptsInitializer(script::Initializer& initializer, std::optional<Point> point) {
    if (_schedule)
        return false;
    // Clears the last preview first, so it vanishes when the dragged action no longer hits the
    // widget.
    showEmptySlot();
    const auto& face = initializer.getDescriptor().getWidgetDescriptor();
    if (!face || !isHit(*this, point))
        return false;
    showIcon(face->getIcon(), kPreviewAlpha);
    return true;
}

void TimeWidget::showIcon(std::string_view icon, double alpha) {
    gui::GUIAssets::drawImage(*_icon, icon, {.center = true, .allowAlpha = alpha != 1});
    // Measured after drawing. Large pictures shrink to 220 on their longer side, 440 by 300 at
    // scale 0.5, and smaller ones keep scale 1.
    _icon->setScale(std::min(1.0, kLargestIcon / std::max(_icon->originalImageWidth, _icon->originalImageHeight)));
    _icon->setAlpha(alpha);
    _icon->setVisible(true);
    // A preview leaves the filled frame hidden, so the slot still looks free.
    _filled->setVisible(alpha == 1);
    _emptyCaption->setVisible(false);
}

void TimeWidget::showEmptySlot() {
    _icon->setVisible(false);
    _filled->setVisible(false);
    _emptyCaption->setVisible(true);
}

} // namespace zanderly::ui
