/*
 * Starts, steers and ends the single running placement. Each start checks for the normal mode,
 * switches to the move mode, builds a ghost with its behaviour and hooks up the listeners in init.
 * While it runs, a press stores the offset at which the ghost is held, swipes and taps move it,
 * and a change of game mode leads through cancel to clean. A confirmed placement ends by that same
 * path, because its button switches the mode back.
 */
#include "interaction/placement/Placement.h"

#include "gui/GUIContainer.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/PlacementModes.h"
#include "link/session/ClientToServer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/input/UserInputManager.h"
#include "views/Layers.h"
#include "world/objects/WorldObject.h"
#include "world/village/EditorManager.h"

namespace zanderly::interaction {
namespace {

/// Before the input manager, which resets what it knows of the gesture.
constexpr int kTapPriority = 1000;

// Switched off by init and on again by clean, so that touches reach the ghost and not the objects
// beneath it.
void letObjectsTakeTouches(bool enabled) {
    for (const Ref<vexlin::Node>& layer : G::layers->objectLayers())
        layer->setTouchEnabled(enabled);
}

bool isPointerOnPanel() {
    const Ref<gui::GUIContainer> panel = G::screens->panel();
    const Point pointer = platform::stage().pointer();
    return panel && panel->node().getHitNode(pointer.x, pointer.y);
}

} // namespace

// This subscription lasts beyond single placements; clean leaves it alone.
void Placement::constructed() {
    Object::constructed();
    G::c2s->gameWillReload.add(this, &Placement::onReload);
}

void Placement::startPlace(const Value& objectTemplate, const Value& shopRow, std::uint32_t allowedAmount,
                           std::optional<Point> start) {
    if (!G::stateMgr->isInNormalMode())
        return;
    // The mode must change before init subscribes to mode changes, or this very change could
    // cancel the new placement.
    G::stateMgr->activateMoveMode();
    init(make<Placeable>(objectTemplate, *make<PlacementNew>(objectTemplate, shopRow, allowedAmount)), nullptr);
    _placeable->initPosition(start);
}

void Placement::startPlaceInNextFrame(const Value& objectTemplate, const Value& shopRow, std::uint32_t allowedAmount,
                                      std::optional<Point> start) {
    // The arguments are captured by copy, as the caller's references may be gone by the next
    // frame. startPlace checks the mode again then, and does nothing if it is not normal.
    G::enterFrame.addOnce(this, [=, this] { startPlace(objectTemplate, shopRow, allowedAmount, start); });
}

void Placement::startFromStash(world::WorldObject& stashed, const Value& positioning) {
    if (!G::stateMgr->isInNormalMode())
        return;
    // The clone keeps the positioning set here out of the stashed object's own data until the
    // placement is confirmed.
    const Value record = stashed.getData().clone();
    record.set("positioning", positioning);
    G::stateMgr->activateMoveMode();
    init(make<Placeable>(record, *make<PlacementStash>(stashed)), stashed);
    _placeable->initPosition();
}

// An editor may move what canBeMoved forbids, but an object without positioning stays put for
// everyone.
bool Placement::canEdit(world::WorldObject& object) {
    return G::stateMgr->isInNormalMode() && object.positioning && (G::editorMgr->isEditor() || object.canBeMoved());
}

bool Placement::startEdit(world::WorldObject& object, const Value& record, bool isHeld) {
    if (!canEdit(object))
        return false;
    G::stateMgr->activateMoveMode();
    init(make<Placeable>(record, *make<PlacementEdit>(object), object), object);
    const Point position = object.getMapPosition();
    // The ghost must stand in its place before onPressed, which measures the pointer's distance
    // from it.
    _placeable->setPosition(position);
    if (isHeld)
        onPressed();
    _placeable->announceMove(position);
    return true;
}

void Placement::init(const Ref<Placeable>& placeable, const Ref<world::WorldObject>& object) {
    _placeable = placeable;
    _object = object;
    placeable->getInterfaceDescriptor()->show();

    G::eventBus->addEventListener(shell::GameStateChanged::TYPE, this, &Placement::cancel);
    // If the object vanishes during the placement, the switch to normal mode raises the change
    // that runs cancel, and so clean.
    if (object)
        object->getDestroyedSignal().add(this, [] { G::stateMgr->switchToNormalMode(); });
    placeable->getNode()->addListener(vexlin::events::kTouchBegin, this, &Placement::onPressed);
    letObjectsTakeTouches(false);
    G::inputMgr->registerForInputAction(this, &Placement::onTap, kTapPriority);
}

void Placement::onPressed() {
    if (_placeable)
        _touchOffset = _placeable->getTouchOffset();
}

bool Placement::swipeObject() {
    // An offset is stored only while a ghost exists, and clean resets both, so the ghost needs no
    // check here.
    if (_touchOffset)
        _placeable->duringMovement(*_touchOffset);
    return _touchOffset.has_value();
}

void Placement::onTap() {
    // The finger has let go wherever it was lifted, or the next touch on a button would carry the ghost off.
    const std::optional<Point> offset = std::exchange(_touchOffset, std::nullopt);
    // A tap that began on the ghost keeps its offset; one elsewhere has none, and brings the ghost
    // right to the pointer. Taps after a drag, under a popup or on the panel do not move it.
    if (_placeable && !G::inputMgr->mouseMoved() && !G::screens->showsPopup() && !isPointerOnPanel())
        _placeable->duringMovement(offset.value_or(Point{}));
}

// Also runs after a confirmed placement, so behaviours must accept cancel after place.
void Placement::cancel() {
    if (_placeable)
        _placeable->cancel();
    clean();
}

// The empty ghost marks that nothing runs, which makes a second call harmless.
void Placement::clean() {
    if (!_placeable)
        return;
    G::eventBus->removeEventListeners(this);
    G::inputMgr->unregisterForInputAction(this, &Placement::onTap);
    if (const Ref<world::WorldObject> object = std::exchange(_object, nullptr).lock())
        object->getDestroyedSignal().removeOwner(this);
    _touchOffset.reset();
    // The member is emptied before destroy runs, so that code called from there finds no
    // placement.
    std::exchange(_placeable, nullptr)->destroy();
    letObjectsTakeTouches(true);
}

void Placement::onReload() {
    // Drops a start still waiting for the next frame, which would otherwise open a placement in
    // the reloaded game.
    G::enterFrame.removeOwner(this);
    clean();
}

} // namespace zanderly::interaction
