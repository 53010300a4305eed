/*
 * Defines how the three kinds of placement differ: which buttons surround the ghost, what happens
 * to the object on the map, and which event marks the end. Each kind builds its panel from
 * initializers that hold the ghost and commit the placement when pressed. A new object may start a
 * further placement after itself, a moved one is hidden and refreshed, and a stashed one adds
 * nothing beyond its button.
 */
#include "interaction/placement/PlacementModes.h"

#include "gui/ControlIds.h"
#include "interaction/components/ComponentEvents.h"
#include "interaction/components/SequencialComponent.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/Placement.h"
#include "interaction/placement/PlacementInitializers.h"
#include "script/interfaces/HUDDescriptor.h"
#include "shell/BehaviourConstants.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/village/EditorManager.h"

namespace zanderly::interaction {
namespace {

struct Button {
    std::string_view id;
    std::string_view fill;
    std::string_view icon;
};

constexpr Button kConfirm{ControlIds::ACCEPT, "trigger_rnd_green", "gui_icon_flat_ok"};
constexpr Button kStore{"", "trigger_rnd_yellow_big", "gui_icon_flat_ok"};
// Carries the CANCEL control id, yet the button built from it deletes the object.
constexpr Button kDelete{ControlIds::CANCEL, "trigger_rnd_yellow_big", "gui_icon_flat_cancel"};
constexpr Button kStash{ControlIds::STASH, "trigger_rnd_orange_big", "gui_icon_flat_warehouse"};

script::WidgetDescriptor widget(const Button& button) {
    return script::WidgetDescriptor()
        .setTrigger(std::string(button.fill), std::string(button.icon), "trigger_rnd_outlline_white_bkgd")
        .setId(std::string(button.id));
}

// The ghost is the interactable whatever the target is; the target is null for a new object, which
// does not exist yet.
Ref<script::HUDDescriptor> panelAround(Placeable& ghost, const Ref<world::WorldObject>& target,
                                       script::Initializers initializers) {
    return make<script::HUDDescriptor>(target, std::move(initializers))
        ->setInteractable(Ref(ghost))
        .setLayout(script::IngameHudLayout::MAP_LAYOUT)
        .disableSound();
}

} // namespace

// No start position is given, because the object did not stand on the map before.
void IPlacementBehaviour::destroy(const Placeable& ghost) {
    G::eventBus->dispatchEvent(PlaceableDestroyedEvent(std::nullopt, ghost.getPosition()));
}

void PlacementNew::place(Placeable& ghost) {
    // The count is unsigned, so this test also keeps 0 from wrapping round. With 3 allowed, the
    // following placements get 2 and then 1, and the last one stops here.
    if (_remaining <= 1)
        return;
    std::optional<Point> next;
    // A path piece suggests where the next one should go; without one the position stays empty and
    // the next ghost picks its own start.
    if (const Ref<SequencialComponent> path = ghost.getSequencialComponent())
        next = path->getNextComponentAnticipatedPosition(ghost.getPosition());
    // Waits a frame because the move mode is still on while the button commits, and startPlace
    // would refuse.
    G::placement->startPlaceInNextFrame(_template, _shopRow, _remaining - 1, next);
}

Ref<script::HUDDescriptor> PlacementNew::getInterfaceDescriptor(Placeable& ghost) const {
    const bool isEditor = G::editorMgr->isEditor();
    script::Initializers initializers;
    // A player gets one button, to buy or, without a row, to store. An editor gets the store
    // button, and the buy button beside it if there is a row.
    if (!isEditor || !_shopRow.isNullish())
        initializers.push_back(make<PlaceInitializer>(ghost, widget(kConfirm), _shopRow));
    if (isEditor)
        initializers.push_back(make<PlaceInitializer>(ghost, widget(kStore), Value()));
    return panelAround(ghost, nullptr, std::move(initializers));
}

// The start position is taken now, before a commit can move the target, as destroy reports it
// later.
PlacementEdit::PlacementEdit(world::WorldObject& target) : _target(target), _startPosition(target.getPosition()) {
    target.setVisibility(false);
}

void PlacementEdit::place(Placeable&) {
    _target->updateView();
}

// Follows place as well when the move is confirmed, so the refresh may run twice.
void PlacementEdit::cancel() {
    _target->updateView();
}

void PlacementEdit::destroy(const Placeable&) {
    // The target's own position is sent, not the ghost's: the new place after a confirmed move,
    // the old one if the move was dropped.
    G::eventBus->dispatchEvent(PlaceableDestroyedEvent(_startPosition, _target->getPosition()));
}

Ref<script::HUDDescriptor> PlacementEdit::getInterfaceDescriptor(Placeable& ghost) const {
    script::Initializers initializers{make<EditInitializer>(*_target, ghost, widget(kConfirm), EditInitializer::MOVE)};
    if (G::editorMgr->isEditor())
        initializers.push_back(make<EditInitializer>(*_target, ghost, widget(kDelete), EditInitializer::DELETE));
    // The stash button depends on the object having a stash controller, for players and editors
    // alike.
    if (_target->getController(shell::BehaviourConstants::CONTROLLER_STASH))
        initializers.push_back(make<StashInitializer>(*_target, ghost, widget(kStash)));
    return panelAround(ghost, _target, std::move(initializers));
}

PlacementStash::PlacementStash(world::WorldObject& stashed) : _stashed(stashed) {}

// The target is the stashed object itself, so confirming writes the place into its data and
// creates no new object.
Ref<script::HUDDescriptor> PlacementStash::getInterfaceDescriptor(Placeable& ghost) const {
    return panelAround(ghost, _stashed, {make<FromStashInitializer>(*_stashed, ghost, widget(kConfirm))});
}

} // namespace zanderly::interaction
