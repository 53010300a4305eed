/*
 * Runs the life of the one open panel, from the static call that closes its predecessor to the
 * signal that tells of its own close. A new panel is put into GameScreens and then given its
 * descriptor, from which the layout is built and the target watched. Touches pass from begin,
 * which picks a button, through moves, which drag it, to the end, which performs its initializer
 * on the descriptor's interactable. A modified target or a request for another one closes the
 * panel and shows the next descriptor, with the zoom handed on. Closing goes through destroy,
 * which does its work once.
 */
#include "ui/ingame_hud/IngameHud.h"

#include "gui/MobileUIScale.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"
#include "shell/input/UserInputManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "ui/GameScreens.h"
#include "ui/ingame_hud/HudEvents.h"
#include "ui/ingame_hud/IngameHudLayout.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "views/Layers.h"
#include "world/objects/ObjectRemovalCache.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

namespace zanderly::ui {
namespace {

using platform::TouchEvent;
using script::IHUDDescriptor;
using shell::TargetEnum::INGAME_HUD;

Point pointer() {
    return platform::stage().pointer();
}

/// The zoom travels from panel to panel, so that the last one returns to that from before the first.
void reopen(const Ref<IHUDDescriptor>& next, double zoomOnExit) {
    // The next target may have given no HUD descriptor; then nothing opens.
    if (!next)
        return;
    next->setZoomOnExit(zoomOnExit);
    next->show();
}

} // namespace

shell::QueuedEvent::ServerData HudTargetChange::serverData() const {
    // Only a world object has an id to report; any other target is sent as null. The id is read
    // here and captured by value, so the returned function does not need the event.
    const Ref<world::WorldObject> object = _target.as<world::WorldObject>();
    return [uid = object ? object->getUId().getRaw() : Value::null()] { return Value::record({{"target", uid}}); };
}

void IngameHud::createIngameHud(const Ref<IHUDDescriptor>& descriptor) {
    // A panel that is still telling its listeners of its close keeps its place in the slot, and a
    // second destroy on it returns at once. The loop therefore stops at a destroyed panel, or it
    // would spin forever.
    GameScreens& screens = *GameScreens::current();
    // Whoever hears of a close may open another, which then goes first.
    while (screens.openPanelHud && !screens.openPanelHud->_destroyed)
        screens.openPanelHud->destroy();
    if (descriptor && descriptor->isSoundEnabled())
        G::sndEffectMgr->playEffect(shell::SoundEnum::POPUP_OPEN);
    const Ref<IngameHud> panel = make<IngameHud>();
    // Registered before init, because init closes the panel at once when there is no descriptor,
    // and destroy then has to find it in the slot to clear it.
    screens.openPanelHud = panel;
    panel->init(descriptor);
}

Ref<IngameHud> IngameHud::getCurrentIngameHud() {
    const Ref<GameScreens> screens = GameScreens::current();
    // Also null without a current GameScreens, so the queries built on this answer with false or
    // nothing then.
    return screens ? screens->openPanelHud : nullptr;
}

void IngameHud::destroyCurrent() {
    if (const Ref<IngameHud> panel = getCurrentIngameHud())
        panel->destroy();
}

void IngameHud::clean() {
    // The listeners go first, so that the close has nobody left to tell through this signal. The
    // event bus still gets its closed event.
    onDestroyed().removeAll();
    destroyCurrent();
}

bool IngameHud::isAtObject(const world::IInteractable& object) {
    const Ref<IngameHud> panel = getCurrentIngameHud();
    // Identity counts here: another object of the same kind is not a match, nor is a panel whose
    // target is null.
    return panel && panel->_descriptor->getTarget().get() == &object;
}

void IngameHud::destroyIfNotAtObject(const world::IInteractable& object) {
    const Ref<IngameHud> panel = getCurrentIngameHud();
    // A descriptor that does not hide on click keeps its panel, whatever else was touched.
    if (panel && panel->_descriptor->getHideOnClick() && !isAtObject(object))
        destroyCurrent();
}

std::optional<Point> IngameHud::getDropDestination(std::string_view dropType) {
    const Ref<IngameHud> panel = getCurrentIngameHud();
    if (!panel || !panel->_layout)
        return std::nullopt;
    // The first component that knows the type wins, in the order in which they are drawn.
    for (const Ref<IngameHudComponent>& component : panel->_layout->getComponents()) {
        if (const std::optional<Point> destination = component->getDropDestination(dropType))
            return destination;
    }
    return std::nullopt;
}

Signal<>& IngameHud::onDestroyed() {
    return GameScreens::current()->panelGone;
}

void IngameHud::constructed() {
    GUIContainer::constructed();
    G::layers->guiLayer->addChild(node());
    fitToStage();
    watch();
}

void IngameHud::init(const Ref<IHUDDescriptor>& descriptor) {
    if (!descriptor) {
        destroy();
        return;
    }
    _currentButton.reset();
    _descriptor = descriptor;
    // Noted before the layout is built and the opening events go out, so that a popup queued in
    // response to them does not count as one that had waited.
    _popupsWaitingAtOpening = G::popwMgr->queuedPopupNames();
    buildLayout();
    watchTarget();
    // Hidden while the panel is open; destroy shows it again.
    G::layers->indicator->setVisible(false);
    G::eventBus->dispatchEvent(shell::OpeningEvent(shell::OpeningEvent::TYPE_INGAME_HUD, INGAME_HUD));
    G::eventBus->dispatchEvent(shell::OpenedEvent(shell::OpenedEvent::TYPE_INGAME_HUD, INGAME_HUD));
}

void IngameHud::fitToStage() {
    // The panel's origin is the middle of the stage: on a stage 1000 wide, x is 500. Components
    // rely on this when they convert their drop points to stage points.
    setPosition({shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2});
    setScale(G::uiScale->scale());
}

void IngameHud::watch() {
    G::eventBus->addEventListener(shell::WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this,
                                  &IngameHud::onTargetModified);
    G::eventBus->addEventListener(HudTargetChange::TYPE, this, &IngameHud::onTargetChange);
    G::eventBus->addEventListener(HudLayoutEvent::LAYOUT_UPDATE, this, &IngameHud::buildLayout);
    G::eventBus->addEventListener(shell::OpenedEvent::TYPE_POPUP, this, &IngameHud::onPopupOpened);
    G::inputMgr->addEventListener(TouchEvent::kBegin, this, &IngameHud::onTouchBegin);
    G::inputMgr->addEventListener(TouchEvent::kMove, this, &IngameHud::onTouchMove);
    G::inputMgr->addEventListener(TouchEvent::kEnd, this, &IngameHud::onTouchEnd);
    // The panel watches from its construction, before init has set a descriptor, so a resize at
    // that time only refits it. Later the layout is built anew as well.
    shell::StageUtil::screenResized().add(this, [this] {
        fitToStage();
        if (_descriptor)
            buildLayout();
    });
}

void IngameHud::watchTarget() {
    const auto close = [this] { destroy(); };
    const Ref<script::Schedule> schedule = _descriptor->getSchedule();
    // The end of the timeout closes the panel, unless the schedule's data stack has a truthy "hud"
    // entry.
    if (schedule && schedule->getTimeout() && !schedule->getDataStack().peek("hud").truthy())
        schedule->getTimeout()->complete.add(this, close);
    // Target and interactable may be the same object, or either may be null. If both lead to a
    // close, the second call of destroy returns at once.
    for (const auto& watched : {Ref<world::IInteractable>(_descriptor->getTarget()), _descriptor->getInteractable()}) {
        if (watched)
            watched->getDestroyedSignal().add(this, close);
    }
}

void IngameHud::buildLayout() {
    // The held button belongs to the old layout. Once it is let go here, a release after a rebuild
    // in mid-touch performs nothing.
    _currentButton.reset();
    discard(_layout);
    _layout = add(make<IngameHudLayout>(*_descriptor));
}

void IngameHud::destroy(bool currentTargetModified) {
    // Marked at once: a listener of the close may open the next panel, which must not close this one again.
    if (std::exchange(_destroyed, true))
        return;
    // These listeners still find the descriptor, the layout and the slot in place. Those of
    // panelGone, at the end, find them cleared.
    G::eventBus->dispatchEvent(shell::ClosedEvent(shell::ClosedEvent::TYPE_INGAME_HUD, INGAME_HUD));
    Tooltip::removeCurrent();
    if (_descriptor && _descriptor->isSoundEnabled())
        G::sndEffectMgr->playEffect(shell::SoundEnum::POPUP_CLOSE);
    // Disposing ends the touch, bus and watch listeners.
    G::layers->indicator->setVisible(true);
    node().detachFromParent();
    dispose();
    _layout.reset();
    // A listener of the closed event may already have put another panel into the slot, and that
    // one must stay.
    if (const Ref<GameScreens> screens = GameScreens::current(); screens && screens->openPanelHud == this)
        screens->openPanelHud.reset();
    _currentButton.reset();
    _descriptor.reset();
    if (const Ref<GameScreens> screens = GameScreens::current(); screens && !currentTargetModified)
        screens->panelGone.dispatch();
}

void IngameHud::onTargetModified(const shell::WorldObjectModifiedEvent& event) {
    const Ref<world::WorldObject>& object = event.getWorldObject();
    const Ref<world::IInteractable> interactable = _descriptor->getInteractable();
    // Only changed controllers matter, and only those of the target itself. If the descriptor also
    // has an interactable, it has to be that same object.
    if (!event.getModifiedIn().controllers || object != _descriptor->getTarget() ||
        (interactable && interactable != object))
        return;
    const Ref<IHUDDescriptor> next = object->getInterfaceDescriptor().as<IHUDDescriptor>();
    // Read before destroy, which lets go of the descriptor.
    const double zoomOnExit = _descriptor->getZoomOnExit();
    // With a next descriptor the close is kept from panelGone, since the panel is only being
    // replaced. Without one the object has no panel any more, and the close is announced.
    destroy(static_cast<bool>(next));
    reopen(next, zoomOnExit);
}

void IngameHud::onPopupOpened(const shell::OpenedEvent& event) {
    // A popup that the panel leads to (a speed-up, a release) stands over it. One that was asked for before the panel
    // opened, and waited in the queue meanwhile (the quest flow's, held back by rewards in the air), has nothing to do
    // with it: the panel would show its name and arrows under the popup's title, so it goes, as the quest flow would
    // have waited for it to.
    if (std::ranges::find(_popupsWaitingAtOpening, event.getTarget()) != _popupsWaitingAtOpening.end())
        destroy();
}

void IngameHud::onTargetChange(const HudTargetChange& event) {
    const Ref<world::IInteractable> target = _descriptor->getTarget();
    // The interactable is compared only where the target is null. A request for what is already
    // shown changes nothing.
    if (event.getTarget() == (target ? target : _descriptor->getInteractable()))
        return;
    const double zoomOnExit = _descriptor->getZoomOnExit();
    // Unlike a modified target, a move to another one is announced as a close, before the next
    // panel is shown.
    destroy();
    reopen(event.getTarget()->getInterfaceDescriptor().as<IHUDDescriptor>(), zoomOnExit);
}

void IngameHud::onTouchBegin() {
    _ownTouch = !G::popwMgr->showsWindow() && !HeroTip::showsTip();
    if (!_ownTouch)
        return;
    // The first component with a button at the point gets the touch, and the panel then stays open
    // until the release.
    for (const Ref<IngameHudComponent>& component : _layout->getComponents()) {
        if (const Ref<InitializerButton> button = component->initializerAt(pointer())) {
            _currentButton = button;
            return;
        }
    }
    // A touch on the panel beside its buttons leaves it open, even on a control that is switched
    // off.
    if (!covers(*_layout, pointer()) && _descriptor->getHideOnClick())
        destroy();
}

void IngameHud::onTouchMove() {
    if (!_currentButton || !_currentButton->isDraggable())
        return;
    _currentButton->handleDrag(pointer());
    // The answers are ignored, and the loop does not stop at the first yes: a component that the
    // button has just left must be asked too, so that it can stop showing that it would accept.
    for (const Ref<IngameHudComponent>& component : _layout->getComponents())
        component->acceptsInitializer(*_currentButton->getInitializer(), pointer());
}

bool IngameHud::isReleaseAccepted(const InitializerButton& button) const {
    const std::vector<Ref<IngameHudComponent>>& components = _layout->getComponents();
    // A button that cannot be dragged counts as released only if the finger is still over that
    // same button.
    if (!button.isDraggable())
        return std::ranges::any_of(components,
                                   [&](const auto& one) { return one->initializerAt(pointer()) == &button; });

    script::Initializer& initializer = *button.getInitializer();
    const bool accepted = std::ranges::any_of(
        components, [&](const auto& one) { return one->acceptsInitializer(initializer, pointer()); });
    // Asked without a point, the components stop showing acceptance, whether or not the drop was
    // taken.
    for (const Ref<IngameHudComponent>& component : components)
        component->acceptsInitializer(initializer, std::nullopt);
    return accepted;
}

// The perform may close this panel, and open another.
void IngameHud::onTouchEnd() {
    // Taken out of the member first, because the perform may close the panel or rebuild the
    // layout, and both clear it. The local reference keeps the button alive until the end.
    if (const Ref<InitializerButton> button = std::exchange(_currentButton, nullptr)) {
        script::Initializer& initializer = *button->getInitializer();
        const Ref<world::IInteractable> interactable = _descriptor->getInteractable();
        // The order matters: perform has effects, so it runs last, and only for an accepted
        // release that needs no confirmation. If any of the three fails, the button is told of the
        // drop instead.
        if (isReleaseAccepted(*button) &&
            !G::removals->isConfirmationRequired(initializer, interactable, _descriptor->getTarget()) &&
            initializer.perform(interactable)) {
            destroy();
        } else if (!button->disposed()) {
            button->handleDrop();
        }
    }
    // The tooltip of a popup over the panel, such as a ranked player's actions, is that popup's to close.
    if (std::exchange(_ownTouch, false))
        Tooltip::removeCurrent();
}

} // namespace zanderly::ui
