/*
 * Runs a popup's life from hidden construction to removal: `showed` starts the opening tween and
 * the sound, the end of the tween leads a frame later to the opened event and `animatedIn`, and
 * `remove` leads through `beforeRemove` to `destroy`. During the opening, `rescaled` tells what
 * stands at the screen's edges how much the popup has yet to grow. The flag for the disabled world
 * layers lives in the manager and is matched by one in the popup that set it, so the two belong
 * together.
 */
#include "ui/popups/PopupWindow.h"

#include "gui/MobileUIScale.h"
#include "platform/tween/Tweens.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/events/ScreenEvents.h"
#include "shell/sound/SoundEffectManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScreenSide.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/Layers.h"

#include <cmath>

namespace zanderly::ui {
namespace {

constexpr double kOpeningSeconds = 0.3;
constexpr double kOpeningScale = 0.05;
constexpr std::string_view kEffectAnimation = "1";

} // namespace

void PopupWindow::constructed() {
    GUIContainer::constructed();
    showed.addOnce(this, &PopupWindow::animateIn);
    showed.addOnce(this, &PopupWindow::playSfxWhenWindowOpen);
    // Hidden until `animateIn`, so that it is not seen at full size before the opening starts.
    setVisible(false);
    shell::StageUtil::screenResized().add(this, &PopupWindow::fitToStage);
    center();
}

void PopupWindow::center() {
    // Cut to whole numbers: a stage 1281 wide gives 640.
    setPosition({std::trunc(shell::StageUtil::stageWidth() / 2), std::trunc(shell::StageUtil::stageHeight() / 2)});
}

// The manager gives a popup the interface scale before showing it, and what the popup placed against an edge follows
// that edge by itself.
void PopupWindow::fitToStage() {
    center();
    // With no opening under way the new scale is set at once, and 1 is sent because nothing is
    // left to grow. A running opening heads for the old scale, so it is replaced by a tween that
    // starts from the scale reached so far and takes the full 0.3 seconds again.
    if (!_animateInTween || !_animateInTween->isActive()) {
        setScale(G::uiScale->scale());
        return rescaled.dispatch(1);
    }
    platform::cancel(_animateInTween);
    _animateInTween = platform::tween(*this, kOpeningSeconds)
                          .scale(G::uiScale->scale())
                          .ease(platform::Ease::quintOut())
                          .onUpdate(this, [this, target = G::uiScale->scale()] { followOpening(target); })
                          .onComplete(this, &PopupWindow::animationFinished);
}

Ref<gui::GUITrigger> PopupWindow::addCloseButton() {
    const Ref<gui::GUITrigger> close = gui::closeButton();
    close->tapped.add(this, &PopupWindow::handleClose);
    return ScreenSide::addTo(*this, ScreenSide::Side::Right)->add(close, gui::kCloseButtonAt);
}

Ref<gui::GUIImage> PopupWindow::backdrop(std::string_view asset, double scale, std::string_view closeOn) {
    Ref<gui::GUIImage> image = gui::asset(asset);
    image->setScale(scale);
    if (!closeOn.empty())
        image->addListener(closeOn, this, &PopupWindow::handleClose);
    return image;
}

void PopupWindow::addOneTimeAnimation(std::string_view clip, Point at, double scaleX, double scaleY) {
    addAnimation(clip, at, scaleX, scaleY, 1);
}

void PopupWindow::addRepeatableAnimation(std::string_view clip, Point at, double scaleX, double scaleY) {
    addAnimation(clip, at, scaleX, scaleY, vexlin::Clip::kEndless);
}

void PopupWindow::addAnimation(std::string_view clip, Point at, double scaleX, double scaleY, int repeats) {
    const auto effect = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(clip),
                                           G::device->materialMgr().materialBasicDefault());
    const auto holder = make<gui::GUIContainer>();
    holder->setMouseEnabled(false);
    holder->node().addRenderable(*effect);
    gui::GUIUtil::addTo(*this, *holder, at.x, at.y, scaleX, scaleY);
    // The clip waits for `animatedIn`, so one added after that signal has gone out does not play.
    // The closure holds it weakly and does not keep it alive.
    animatedIn.addOnce(holder.get(), [playing = Weak(effect.get()), repeats] {
        playing->playAnimation(kEffectAnimation, 0, repeats);
    });
}

void PopupWindow::animateIn() {
    setVisible(true);
    // The goals are read before the scale drops to 0.05; the other way round the popup would stay
    // at 0.05.
    _animateInTween = platform::tween(*this, kOpeningSeconds)
                          .scaleX(scaleX())
                          .scaleY(scaleY())
                          .ease(platform::Ease::quintOut())
                          .onUpdate(this, [this, target = scaleX()] { followOpening(target); })
                          .onComplete(this, &PopupWindow::animationFinished);
    const double target = scaleX();
    setScale(kOpeningScale);
    // Sent by hand, so that the edges are right before the tween's first step.
    followOpening(target);
}

void PopupWindow::followOpening(double target) {
    // With a final scale of 0.5, a popup at 0.05 sends 10, at 0.25 it sends 2, and at the end 1. A
    // scale of 0 sends 1 instead of dividing by it.
    rescaled.dispatch(scaleX() != 0 ? target / scaleX() : 1);
}

void PopupWindow::playSfxWhenWindowOpen() {
    G::sndEffectMgr->playEffect(shell::SoundEnum::POPUP_OPEN);
}

void PopupWindow::animationFinished() {
    if (_isRemoved)
        return;
    // The world goes only once the popup has its full size. If another popup has already taken it
    // away, this one sets no flag and so does not bring it back on closing.
    if (isFullscreenPopup() && !G::popwMgr->_layersDisabled) {
        G::layers->disableWorldLayers();
        G::popwMgr->_layersDisabled = _layersDisabledByThis = true;
    }
    G::enterFrame.addOnce(this, &PopupWindow::announceOpened);
}

void PopupWindow::announceOpened() {
    G::eventBus->dispatchEvent(shell::PopupOpenedEvent(windowTypeName, openedEventData()));
    animatedIn.dispatch();
}

void PopupWindow::handleClose() {
    remove();
}

void PopupWindow::remove() {
    // While a popup is being built the manager keeps the call for later, and the `Ref` in the
    // closure keeps this popup alive until then.
    if (_isRemoved || G::popwMgr->postpone([self = Ref(this)] { self->remove(); }))
        return;
    // Set before `beforeRemove`, so that an override which closes the popup again stops at the
    // check above.
    _isRemoved = true;
    beforeRemove();
    setMouseEnabled(false);
    G::sndEffectMgr->playEffect(shell::SoundEnum::POPUP_CLOSE);
    if (_layersDisabledByThis && std::exchange(G::popwMgr->_layersDisabled, false))
        G::layers->enableWorldLayers();
    destroy();
}

void PopupWindow::destroy() {
    // Goes out before the disposal, so `closedEventData` can still read the content.
    G::eventBus->dispatchEvent(shell::PopupClosedEvent(windowTypeName, closedEventData()));
    dispose();
    G::popwMgr->removeChild(*this);
    removed.dispatch();
    removed.removeAll();
}

void PopupWindow::dispose() {
    // Otherwise the tween could go on scaling a disposed popup and end in `animationFinished`.
    platform::cancel(_animateInTween);
    GUIContainer::dispose();
}

} // namespace zanderly::ui
