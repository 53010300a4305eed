/*
 * Builds a badge from layered images, a ring and a time text, and lets the kinds that count down
 * fill the ring and rewrite the text. The container stands for the built state: `setup` makes it,
 * `destroy` empties it and `isBuilt` reads it. `showProgress` uses the ring and the text
 * unchecked, so its callers ask `isBuilt` first.
 */
#include "views/indicators/RewardsIndicatorBehaviour.h"

#include "gui/bars/GUICircleProgressBar.h"
#include "gui/images/GUIAssets.h"
#include "gui/text/GUITextField.h"
#include "link/LockitUtil.h"

namespace zanderly::views {

namespace {

constexpr Point kArrowAt{0, -14};
constexpr Point kBadgeAt{0, -128};
constexpr Point kIconAt{0, -126};
constexpr Rect kTimeBox{-98, -290, 198, 54};
constexpr double kLargestIcon = 220;
constexpr double kTapMargin = 10;
constexpr double kScale = 0.7;
constexpr double kMillisASecond = 1000;

} // namespace

vexlin::Node& RewardsIndicatorBehaviour::setup() {
    _container = make<gui::GUIContainer>();
    _container->add(gui::GUIAssets::getAsset("progressbar_indicator_arrow"), kArrowAt);
    _container->add(gui::GUIAssets::getAsset("progressbar_indicator_bkgd"), kBadgeAt);
    _progressBar = _container->add(make<gui::GUICircleProgressBar>("progressbar_indicator_fill"), kBadgeAt);
    // The value 1 in a range from 0 to 1 is a full ring, which stays until `showProgress` sets
    // other values.
    _progressBar->setValues(0, 1, 1).setMouseEnabled(false);
    _bgImg = _container->add(gui::GUIAssets::getAsset("honey_menu_container"), kBadgeAt);
    _bgImg->extendHitmask(kTapMargin);
    _progressText =
        _container->add(make<gui::GUITextField>("title_and_time", kTimeBox.width, kTimeBox.height), kTimeBox.topLeft());
    // A rebuilt badge has a new, empty text field. With the old time remembered, an unchanged time
    // left would not be written into it.
    _shownTimeLeft.reset();
    if (!_iconName.empty())
        addIcon();
    _container->setScale(kScale);
    return _container->node();
}

void RewardsIndicatorBehaviour::addIcon() {
    _icon = gui::GUIAssets::getImage(_iconName, gui::kCentered);
    const double longerSide = std::max(_icon->originalImageWidth, _icon->originalImageHeight);
    // Only large icons are scaled: one of 440 by 300 gets 220 / 440 = 0.5, one of 100 by 80 keeps
    // its size.
    _container->add(_icon, kIconAt, longerSide > kLargestIcon ? kLargestIcon / longerSide : 1);
    _icon->setMouseEnabled(false);
}

void RewardsIndicatorBehaviour::destroy() {
    if (const auto container = std::exchange(_container, nullptr))
        container->dispose();
    _bgImg = _icon = nullptr;
    _progressBar = nullptr;
    _progressText = nullptr;
}

Ref<vexlin::Node> RewardsIndicatorBehaviour::tapArea() const {
    return _bgImg ? Ref<vexlin::Node>(_bgImg->node()) : nullptr;
}

std::int32_t RewardsIndicatorBehaviour::showProgress(double start, double stop, double nowMs) {
    const double startMs = start * kMillisASecond;
    const double stopMs = stop * kMillisASecond;
    // Times outside the range are held at its ends: from 100 s to 160 s, a `nowMs` of 170000 fills
    // the ring as 160000 does.
    _progressBar->setValues(startMs, stopMs, std::max(startMs, std::min(nowMs, stopMs)));

    // The current time is cut to whole seconds: with a stop of 160 and a `nowMs` of 100900, 60 are
    // left.
    const std::int32_t timeLeft = toInt32(stop - std::trunc(nowMs / kMillisASecond));
    if (std::exchange(_shownTimeLeft, timeLeft) != timeLeft)
        _progressText->setText(link::LockitUtil::getFormattedTimeText(timeLeft));
    return timeLeft;
}

void TimeoutIndicatorBehaviour::update(double nowMs) {
    if (isBuilt())
        showProgress(_startTime, _stopTime, nowMs);
}

} // namespace zanderly::views
