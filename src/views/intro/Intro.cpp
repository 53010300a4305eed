/*
 * Plays the intro video with a skip hint and a download percentage over it, and announces the end
 * on the event bus. `play` either announces at once or builds the video and both texts and waits.
 * From there the video's completion or a confirmed tap leads to `finish`, which takes everything
 * down and then announces.
 */
#include "views/intro/Intro.h"

#include "base/Text.h"
#include "gui/MobileUIScale.h"
#include "gui/text/GUIUnicodeTextField.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/assets/AssetsDownloadManager.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/tween/Tweens.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/events/LoadingEvents.h"
#include "vexlin/Device.h"
#include "views/Layers.h"
#include "views/intro/Video.h"

namespace zanderly::views {

using shell::AssetsDownloadEvent;
using shell::StageUtil::stageHeight;
using shell::StageUtil::stageWidth;

namespace {

constexpr std::string_view kTextStyle = "buttons_30";
constexpr Size kTextBox{340, 100};
constexpr std::string_view kContinueText = "Tap again to skip";
constexpr double kSecondsToTapAgain = 3;

/// A hidden text at the right edge of the stage.
Ref<gui::GUIUnicodeTextField> addText(std::string_view text, double y) {
    auto field = make<gui::GUIUnicodeTextField>(kTextStyle, kTextBox.width, kTextBox.height, text);
    field->setScale(G::uiScale->scale());
    // The box shrinks or grows with the scale: at 0.5 its left edge lies 170 from the right edge
    // of the stage, not 340.
    field->setPosition({stageWidth() - kTextBox.width * G::uiScale->scale(), y});
    field->setVisible(false);
    G::layers->introLayer->addChild(field->node());
    return field;
}

void announceEnd() {
    G::eventBus->dispatchEvent(shell::IntroEvent(shell::IntroEvent::INTRO_FINISHED));
}

} // namespace

void Intro::play() {
    // Nothing has been built yet, so this path cannot go through `finish`, which uses the video
    // and the texts.
    if (G::playerState["properties"]["xp"].truthy() || !platform::package().exists(INTRO_FILE))
        return announceEnd();

    G::analyticsMgr->sendIntroShow();
    G::device->setClearColor(0, 0, 0);
    startVideo();
    // The texts join the layer after the video, so that they are drawn over it.
    _continueTextField = addText(kContinueText, 0);
    _progressTextField = addText({}, stageHeight() - kTextBox.height * G::uiScale->scale());
    if (!link::AssetsDownloadManager::current()->downloaded())
        showDownloadProgress();
    platform::stage().addEventListener(platform::MouseEvent::kClick, this, &Intro::onTap);
}

void Intro::startVideo() {
    _video = make<Video>();
    _video->setSource(INTRO_FILE).fitToRect({0, 0, stageWidth(), stageHeight()}).setup();
    _video->completed.add(this, &Intro::finish);
    _video->play();
    G::layers->introLayer->addChild(*_video);
}

void Intro::showDownloadProgress() {
    _progressTextField->setVisible(true);
    G::eventBus->addEventListener(AssetsDownloadEvent::ASSETS_PROGRESS, this, &Intro::onDownloadProgress);
    G::eventBus->addEventListener(AssetsDownloadEvent::ASSETS_DOWNLOADED, this,
                                  [this] { _progressTextField->setVisible(false); });
}

void Intro::onDownloadProgress(const AssetsDownloadEvent& event) {
    _progressTextField->setText(text::format("{}%", event.getData()["percent"].toInt32()));
}

void Intro::onTap() {
    // The hint's visibility is the whole state of skipping: a tap that finds it hidden shows it,
    // and a tap that finds it visible ends the intro. Three seconds later it hides, and the next
    // tap counts as a first one again.
    if (_continueTextField->visible())
        return finish();
    _continueTextField->setVisible(true);
    _hidingContinueText =
        platform::delayedCall(this, kSecondsToTapAgain, [this] { _continueTextField->setVisible(false); });
}

void Intro::finish() {
    // The time is read before the video is disposed of; afterwards `getCurrentTime` would answer
    // 0.
    G::analyticsMgr->sendIntroEnd(_video->getCurrentTime());
    // Otherwise the delayed call could still reach for a text that is already disposed of.
    platform::cancel(_hidingContinueText);
    // `Video::dispose` leaves its node on the layer, so it is removed here.
    G::layers->introLayer->removeChildren();
    _continueTextField->dispose();
    _progressTextField->dispose();
    _video->dispose();
    endSubscriptions();
    announceEnd();
}

} // namespace zanderly::views
