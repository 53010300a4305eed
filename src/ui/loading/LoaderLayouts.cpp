/*
 * Builds the loading screens from a config whose keys are a prefix plus a suffix, and drives the
 * full one's progress bar. The bar follows the download events first, starts again from 0 with
 * slow timed steps once the pictures are there, and runs quickly to the end after onFinished.
 * destroyed is dispatched when two things have both happened, in either order: the bar has reached
 * 100 and onFinished has been called. All three phases move the bar through setProgress.
 */
#include "ui/loading/LoaderLayouts.h"

#include "base/Numbers.h"
#include "gui/text/StageTextField.h"
#include "link/Content.h"
#include "link/assets/AssetManager.h"
#include "link/assets/AssetsDownloadManager.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "shell/Common.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "shell/events/LoadingEvents.h"
#include "shell/logging/Logger.h"
#include "ui/loading/LoaderBackground.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

using gui::StageTextField;
using shell::AssetsDownloadEvent;

constexpr Size kLoadingBox{236, 60};
constexpr Size kCopyrightBox{629, 28};
constexpr Size kVersionBox{164, 28};
constexpr Size kTipsBox{663, 47};
constexpr double kTipsDropAfterDownload = 25;

constexpr Point kBarScale{2.5, 2.41};
constexpr Size kPercentBox{237, 41};
constexpr Point kPercentAt{-167, -21};
constexpr double kPercentScale = 1.46;

constexpr int kComplete = 100;
constexpr int kLargestStep = 5;
constexpr int kSlowTick = 200;
constexpr int kFastTick = 33;

constexpr std::string_view kBarClass = "progressbar_collector_ipad";
/// The full meter, in the bar's own units.
constexpr Rect kMeter{-46.5, -9.5, 97, 19};

/// A track, and over it the meter, which grows from its left end.
Ref<platform::DisplayObject> drawProgressBar() {
    const auto track = make<platform::Sprite>();
    track->graphics().drawRect(kMeter.inflated(3, 3), {0xFFFAEC}, 8);
    track->graphics().drawRect(kMeter.inflated(1.5, 1.5), {0x7C4A26}, 6.5);
    const auto meter = make<platform::Sprite>();
    meter->graphics().drawRect({0, 0, kMeter.width, kMeter.height}, {0xF7B92B}, 5);
    meter->graphics().drawRect({3, 2, kMeter.width - 6, 6}, {0xFFFFFF, 0.35}, 3);
    // Drawn from its own origin and then moved, so that setting the width stretches it to the
    // right from a fixed left edge.
    meter->setPosition(kMeter.topLeft());

    const auto bar = make<platform::Sprite>();
    bar->addChild(*track);
    // addProgressBar picks the meter as child 1, so the track must go in first.
    bar->addChild(*meter);
    return bar;
}

const link::DisplayClassEntry kBarEntry(kBarClass, &drawProgressBar);

} // namespace

void PlainLayout::constructed() {
    Sprite::constructed();
    if (_config["background"].isNullish())
        return;
    addChild(*make<LoaderBackground>(
        _config["background"].toText(),
        Point{_config["background_scaleX"].orElse(1).toNumber(), _config["background_scaleY"].orElse(1).toNumber()}));
}

Point PlainLayout::placeOf(const std::string& prefix) const {
    return {_config[prefix + "_x"].toNumber(), _config[prefix + "_y"].toNumber()};
}

// The prefix "tips" reads tips_style, tips_x and tips_y from the config.
Ref<gui::StageTextField> PlainLayout::addText(const std::string& prefix, Size box, std::string_view text) {
    auto field = make<StageTextField>(_config[prefix + "_style"].toText(), box, text);
    field->setPosition(placeOf(prefix));
    addChild(*field);
    return field;
}

void TextLoaderLayout::constructed() {
    PlainLayout::constructed();
    addText("loading", kLoadingBox, G::cnt->getLockit(TextIds::ON_THE_WAY));
}

void FullLoaderLayout::constructed() {
    PlainLayout::constructed();
    addProgressBar();
    addText("copyright", kCopyrightBox, G::cnt->getLockit(TextIds::COPYRIGHT));
    addText("version", kVersionBox, shell::Common::getAppVersion())->setTextBehaviour("right");
    // Must exist before the listeners are added, as both handlers change it.
    _tipsText = addText("tips", kTipsBox, G::cnt->getLockit(TextIds::WAKING_UP_ANIMALS));

    if (link::AssetsDownloadManager::current() && link::AssetsDownloadManager::current()->downloaded()) {
        startSlowProgress();
        return;
    }
    G::eventBus->addEventListener(AssetsDownloadEvent::ASSETS_PROGRESS, this, &FullLoaderLayout::onAssetsProgress);
    G::eventBus->addEventListener(AssetsDownloadEvent::ASSETS_DOWNLOADED, this, &FullLoaderLayout::onAssetsDownloaded);
}

void FullLoaderLayout::addProgressBar() {
    const Ref<platform::Sprite> bar = G::assetMgr->getAsset(kBarClass).as<platform::Sprite>();
    bar->setScaleX(kBarScale.x);
    bar->setScaleY(kBarScale.y);
    _meter = bar->children().at(1);
    _meter->setWidth(0);

    _progressText = make<StageTextField>("floating_text", kPercentBox, "0%");
    _progressText->setPosition(kPercentAt);
    _progressText->setScale(kPercentScale);

    const auto group = make<platform::Sprite>();
    group->addChild(*bar);
    group->addChild(*_progressText);
    group->setPosition(placeOf("progress"));
    addChild(*group);
}

void FullLoaderLayout::onAssetsProgress(const AssetsDownloadEvent& event) {
    setProgress(event.getData()["percent"].toInt32());
    _tipsText->setText(G::cnt->getLockit(TextIds::FETCHING_PICTURES));
}

void FullLoaderLayout::onAssetsDownloaded() {
    // Drops both listeners, so a late progress event cannot move the bar that the timer now
    // drives.
    G::eventBus->removeEventListeners(this);
    startSlowProgress();
    _tipsText->setText(G::cnt->getLockit(TextIds::WAKING_UP_ANIMALS));
    _tipsText->setY(_tipsText->y() + kTipsDropAfterDownload);
}

void FullLoaderLayout::startSlowProgress() {
    // Only the number goes back to 0; the drawn bar follows with the first tick.
    _progress = 0;
    _runStartedAt.reset();
    tickEvery(kSlowTick);
}

void FullLoaderLayout::onFinished() {
    _finished = true;
    // The slow steps may have got to 100 already; their timer has stopped, so no tick would
    // dispatch this later.
    if (_progress == kComplete)
        return destroyed.dispatch();
    tickEvery(kFastTick);
    _runStartedAt = platform::clock().now();
    _runSteps = 0;
}

void FullLoaderLayout::tickEvery(int milliseconds) {
    // Stopped before it is replaced, or two timers would move the bar at once.
    if (_timer)
        _timer->stop();
    _timer = make<platform::Timer>(milliseconds);
    _timer->ticked.add(this, &FullLoaderLayout::onTimerEvent);
    _timer->start();
}

void FullLoaderLayout::onTimerEvent() {
    if (!_runStartedAt)
        return step();
    // The run to the end keeps its pace by the clock: a tick that a long frame held back makes up the steps of every
    // period that has passed since the run began.
    const auto due = static_cast<int>((platform::clock().now() - *_runStartedAt) / kFastTick);
    // At 330 milliseconds 10 steps are due; with 7 taken this tick makes 3, and an early tick
    // still makes 1. Stopping at 100 matters, since a further step there would dispatch destroyed
    // again.
    for (int steps = std::max(due - _runSteps, 1); steps > 0 && _progress < kComplete; --steps) {
        ++_runSteps;
        step();
    }
}

void FullLoaderLayout::step() {
    // A random number of 0 adds 1, and 0.99 adds 1 + 4 = 5.
    setProgress(_progress + 1 + toInt32(platform::randomNumber() * kLargestStep));
}

void FullLoaderLayout::setProgress(int progress) {
    _progress = std::clamp(progress, 0, kComplete);
    // At 50 the meter is 50 * 97 / 100 = 48.5 wide.
    _meter->setWidth(_progress * kMeter.width / kComplete);
    // The text runs one ahead of the bar: 0 shows 1%, and both 99 and 100 show 100%.
    _progressText->setText(text::format("{}%", std::min(_progress + 1, kComplete)));
    if (_progress < kComplete) {
        shell::Logger::warn("Loader at {}", _progress);
        return;
    }
    // There is no timer while download events alone drive the bar, and reaching 100 then only
    // waits: onAssetsDownloaded starts the bar again.
    if (_timer)
        _timer->stop();
    if (_finished)
        destroyed.dispatch();
}

} // namespace zanderly::ui
