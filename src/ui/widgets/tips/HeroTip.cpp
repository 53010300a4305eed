/*
 * Puts a backdrop, a balloon, a portrait and the given content on the tooltip layer, and keeps
 * track of the one open tip. Construction closes earlier tips and registers for reload, resize and
 * swipes; setContent() must come before show(), which reads the content's layout. A tap, the
 * content's finished signal, a reload or a newer tip all end in dispose(), which may be entered
 * again while it runs.
 */
#include "ui/widgets/tips/HeroTip.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "gui/MobileUIScale.h"
#include "gui/scroll/SwipeUtil.h"
#include "link/session/ClientToServer.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/TextIds.h"
#include "shell/events/ScreenEvents.h"
#include "shell/input/UserInputManager.h"
#include "ui/widgets/tips/TipBalloon.h"
#include "views/Layers.h"

namespace zanderly::ui {
namespace {

constexpr std::string_view kSwipeId = "dummy_hero_tip_swipe_id";
constexpr double kBackdropScale = 55;
constexpr Point kBalloonAt{220, -40};
/// From the middle of the balloon's left edge.
constexpr Point kPortraitOffset{-275, 60};
constexpr double kPortraitScale = 1.1;
constexpr Size kTapToCloseBox{295, 40};
constexpr double kTapToCloseGap = 24;

// Weak, so it does not keep a tip alive.
Weak<HeroTip> current;

} // namespace

bool HeroTip::showsTip() {
    return static_cast<bool>(current);
}

void HeroTip::closeCurrent() {
    const Ref<HeroTip> tip = current.lock();
    if (!tip)
        return;
    tip->dispose();
    // A tip that is closing already leaves the reference to its caller.
    if (current == tip.get())
        current.reset();
}

// An exit callback may open a further tip.
void HeroTip::closeAll() {
    // If an exit callback opens tip B while A closes, B's own construction clears A from `current`
    // and then enters itself. Control returns here with B showing, and the next round closes B.
    while (showsTip())
        closeCurrent();
}

void HeroTip::constructed() {
    GUIContainer::constructed();
    // Must come before `current` is set, or the new tip would close itself.
    closeAll();
    current = this;
    G::c2s->gameWillReload.addStrong(this, &HeroTip::onReload);
    shell::StageUtil::screenResized().add(this, &HeroTip::center);
    center();
    G::swipeUtil->registerShield(this, kSwipeId);
    G::enterFrame.addOnce(this, &HeroTip::closeUnlessShown);
}

// If its content failed to build, an unseen tip would go on swallowing every touch.
void HeroTip::closeUnlessShown() {
    if (!node().parent())
        dispose();
}

void HeroTip::center() {
    setPosition({shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2});
    setScale(G::uiScale->scale());
    // The button exists only once show() has run, which is why show() calls this again. Its
    // position is in the tip's scaled units, hence the effective width.
    if (_closeButton)
        _closeButton->setPosition(Point{G::uiScale->effectiveWidth() / 2, 0} + gui::kCloseButtonAt);
}

HeroTip& HeroTip::setContent(IHeroTipContent& content) {
    _content = content;
    // Asked for once and kept, since a content may build its children in this call.
    _container = content.getContainer();
    content.finished.add(this, &HeroTip::dispose);
    return *this;
}

HeroTip& HeroTip::show() {
    if (_closing)
        return *this;
    add(gui::asset("popup_big_blende"), {}, kBackdropScale);
    const Size balloon = add(make<TipBalloon>(_content->getLayout()), kBalloonAt)->size();
    if (!_content->handlesClosing()) {
        // Below the balloon's lower edge: for one 600 high, y is -40 + 300 + 24 + 20 = 304.
        const Point hintAt = kBalloonAt + Point{0, balloon.height / 2 + kTapToCloseGap + kTapToCloseBox.height / 2};
        add(gui::asset("gui_txt_baloon_hint_plate"), hintAt)->setMouseEnabled(false);
        add(gui::label(TextIds::TAP_TO_CONTINUE, "blend_in_grey_30", kTapToCloseBox),
            hintAt - Point{kTapToCloseBox.width / 2, kTapToCloseBox.height / 2})
            ->setVAlign(gui::VAlign::Middle);
        // Whatever the touch reached: it ends the tip, and its tap with it.
        G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kBegin, this, &HeroTip::dismiss);
    }
    // For a balloon 1000 wide, x is 220 - 500 - 275 = -555. The negative x scale below mirrors the
    // portrait.
    const Point portraitAt = kBalloonAt - Point{balloon.width / 2, 0} + kPortraitOffset;
    gui::GUIUtil::addTo(*this, *gui::asset("portrait_" + _heroId), portraitAt.x, portraitAt.y, -kPortraitScale,
                        kPortraitScale);

    const Ref<gui::GUITrigger> close = gui::closeButton();
    close->tapped.add(this, &HeroTip::dismiss);
    _closeButton = add(close);
    // Shifts the content by the balloon's place but keeps the offset it came with.
    add(_container, kBalloonAt + _container->position());
    center();

    // This gives the node the parent that closeUnlessShown() looks for.
    G::layers->tooltipLayer->addChild(node());
    G::eventBus->dispatchEvent(shell::OpenedEvent(shell::OpenedEvent::TYPE_TIP));
    return *this;
}

void HeroTip::dismiss() {
    dispose();
}

void HeroTip::dispose() {
    // Closing can lead back here, for instance when an exit callback makes a new tip, so only the
    // first call goes on.
    if (std::exchange(_closing, true))
        return;
    G::eventBus->dispatchEvent(shell::ClosedEvent(shell::ClosedEvent::TYPE_TIP));
    G::swipeUtil->unregisterFromSwiping(this, kSwipeId);
    G::c2s->gameWillReload.remove(this, &HeroTip::onReload);
    node().detachFromParent();
    GUIContainer::dispose();
    // It is no child yet if the tip was never shown.
    if (_container && !_container->disposed())
        _container->dispose();
    // An exit callback may have put a newer tip here, which must stay.
    if (current == this)
        current.reset();
}

} // namespace zanderly::ui
