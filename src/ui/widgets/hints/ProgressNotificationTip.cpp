/*
 * Builds a banner from an arrow picture and a caption, and plays it as one sequence that fades in,
 * bounces to the target, waits and fades out. Hiding can cut the sequence short.
 */
#include "ui/widgets/hints/ProgressNotificationTip.h"

#include "gui/Elements.h"
#include "platform/tween/Tweens.h"
#include "shell/TextIds.h"

namespace zanderly::ui {
namespace {

constexpr Size kTextBox{998, 94};
// Half the box height above the origin, which centres the caption on it.
constexpr Point kTextAt{70, -47};

constexpr double kSlideDistance = 100;
constexpr double kStartStretch = 1.1;
constexpr double kFadeSeconds = 0.2;
constexpr double kSlideSeconds = 1;
constexpr double kHoldSeconds = 1.6;

} // namespace

ProgressNotificationTip::ProgressNotificationTip(std::string_view kind) : _kind(kind) {
    add(gui::asset("gui_progress_arrow", gui::kWithAlpha));
    const auto words = add(gui::label(TextIds::PROGRESS_WELL_DONE, "vignette_yellow_75", kTextBox), kTextAt);
    words->setHAlign(gui::HAlign::Left);
    words->setVAlign(gui::VAlign::Middle);
    setVisible(false);
}

void ProgressNotificationTip::show() {
    using namespace platform;
    // Drops a sequence still running, whose end would otherwise hide the banner during the replay.
    tweens().killAllOf(*this);
    setAlpha(0);
    setScaleX(kStartStretch);
    setX(_target.x + kSlideDistance);
    setVisible(true);

    const auto sequence = timeline(*this);
    sequence->append(tween(*this, kFadeSeconds).alpha(1));
    sequence->append(tween(*this, kSlideSeconds).x(_target.x).scaleX(1).ease(Ease::bounceOut()));
    // The second argument holds the fade back by 1.6 seconds, so a showing lasts 0.2 + 1 + 1.6 +
    // 0.2 = 3 seconds.
    sequence->append(tween(*this, kFadeSeconds).alpha(0), kHoldSeconds);
    sequence->completed.add(this, &ProgressNotificationTip::hide);
}

void ProgressNotificationTip::hide() {
    platform::tweens().killAllOf(*this);
    setVisible(false);
}

} // namespace zanderly::ui
