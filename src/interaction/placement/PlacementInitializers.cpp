/*
 * Holds the buttons that commit a placement and the requirement that the ghost's place be free. A
 * press goes through perform, which checks the ghost, lets the base class deal with the
 * requirements, and then hands a fresh schedule to the commit of the button's kind. Each commit
 * changes the world, fills and executes the schedule, and leaves the normal mode behind. That mode
 * change destroys the ghost, so whatever is needed from it has to be read before.
 */
#include "interaction/placement/PlacementInitializers.h"

#include "interaction/initializers/PredefinedInitializers.h"
#include "interaction/placement/Placeable.h"
#include "interaction/placement/PlaceablePositioning.h"
#include "interaction/requirements/AdvisedRequirements.h"
#include "link/Content.h"
#include "script/initializers/AnalyticsPerformArgs.h"
#include "script/language/Macro.h"
#include "script/properties/Properties.h"
#include "script/requirements/CostRequirement.h"
#include "script/requirements/CustomSatisfiesRequirement.h"
#include "script/schedules/Schedule.h"
#include "script/targets/IdTargets.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "world/objects/WorldObject.h"
#include "world/village/EditorManager.h"

namespace zanderly::interaction {

using script::Requirements;
using script::Schedule;
using script::WidgetDescriptor;
using world::DirtySource;
using world::WorldObject;

namespace {

// Both names serve twice: as the id of the button and as the action that its macro runs.
constexpr std::string_view kPlaceFromStash = "place_from_stash";
constexpr std::string_view kStash = "stash";

Ref<script::InitializerDescriptor> describe(std::string_view id, WidgetDescriptor widget) {
    return make<script::InitializerDescriptor>(PredefinedInitializerDescriptor::TYPE, id)
        ->setWidgetDescriptor(std::move(widget));
}

// The editor flag is read when the button is built, not when it is pressed.
Requirements freePlace(Placeable& ghost) {
    return {make<PositioningRequirement>(ghost, G::editorMgr->isEditor())};
}

// A bought object is not held to one expansion, even for an editor, since the flag is false here.
Requirements priceAndFreePlace(Placeable& ghost, const Value& shopRow) {
    return {make<script::CostRequirement>(shopRow["cost"]), make<PositioningRequirement>(ghost, false)};
}

// Returns the macro so that the caller can add expressions; moving and deleting add none.
script::Macro& pushMacroOn(WorldObject& object, Schedule& schedule) {
    return schedule.pushMacro().setMembers({make<script::TargetObject>(object)}).initMembers();
}

/// The placement must be over first, since the action changes the very object that it holds.
void endPlacementAndRun(std::string_view action, WorldObject& object, Schedule& schedule) {
    G::stateMgr->switchToNormalMode();
    schedule.setArg("uid", object.getUId().getRaw());
    pushMacroOn(object, schedule).addExpressions(*singleActionScript(action));
    schedule.execute();
}

} // namespace

PositioningRequirement::PositioningRequirement(Placeable& ghost, bool forEditor)
    : _ghost(ghost), _forEditor(forEditor) {}

// Asks the ghost afresh on each call, so the answer follows it as it is dragged.
bool PositioningRequirement::isFullfilled() const {
    return !_ghost->getPositioning().isColliding(_forEditor);
}

bool PositioningRequirement::fallback(const Ref<world::IInteractable>&) {
    G::screens->showTip(shell::HeroesEnum::JEFF, G::cnt->getLockit(TextIds::NO_ROOM_HERE),
                        G::cnt->getLockit(TextIds::MOVE_TO_GREEN));
    return true;
}

PlacementInitializer::PlacementInitializer(std::string_view id, Ref<WorldObject> target, Placeable& ghost,
                                           WidgetDescriptor widget, Requirements requirements)
    : Initializer(std::move(target), *describe(id, std::move(widget)), std::move(requirements)), _ghost(ghost) {}

bool PlacementInitializer::perform(const Ref<world::IInteractable>& interactable) {
    // The popup for missing requirements may try again after the placement has ended.
    if (_ghost->isDestroyed() || !Initializer::perform(interactable))
        return false;
    G::sndEffectMgr->playEffect(shell::SoundEnum::PLACE);
    // Reached only once the base class has accepted the press, so a commit need not test the
    // requirements again.
    commit(*initialize());
    return true;
}

// The base is built before _shopRow, so these choices must read the parameter and not the member.
// Without a row the id is "store" and a free place is enough; with one it is "buy" and the cost is
// required too.
PlaceInitializer::PlaceInitializer(Placeable& ghost, WidgetDescriptor widget, const Value& shopRow)
    : PlacementInitializer(shopRow.isNullish() ? "store" : "buy", nullptr, ghost, std::move(widget),
                           shopRow.isNullish() ? freePlace(ghost) : priceAndFreePlace(ghost, shopRow)),
      _shopRow(shopRow) {
    if (!shopRow.isNullish())
        getDescriptor().setAnalyticsArgs({make<script::AnalyticsStaticArg>("item_id", shopRow["id"])});
}

void PlaceInitializer::commit(Schedule& schedule) {
    // The filled data is a copy of the ghost's record, so the new uid and the empty macros do not
    // touch the template, which further copies may reuse.
    const Value record = _ghost->getFilledData(schedule);
    record.set("uid", script::UId::newFree().getRaw());
    record.set("macros", Value::list());
    const Ref<WorldObject> object = WorldObject::createWorldObject(record);
    for (const DirtySource source : {DirtySource::Positioning, DirtySource::Properties, DirtySource::Controllers})
        object->markDirty(source);

    const bool isBought = !_shopRow.isNullish();
    // A purchase reports the id of the shop row, not that of the object: a row 12 that sells an
    // object 5 sends 12, while storing the same object sends 5.
    const Value id = (isBought ? _shopRow : record)["id"];
    schedule.setArg("id", id).setArg("object_uid", object->getUId().getRaw());
    // May queue the next copy for the following frame. The switch to normal mode at the end of
    // this method lets that start pass its mode check.
    _ghost->place();
    pushMacroOn(*object, schedule).parseExpressions(_shopRow["actions"]);
    if (isBought)
        G::uris->notification({"place"}, *make<script::TargetId>(T::SHOP_OBJECTS, id.toText())).dispatch();
    schedule.execute();
    if (isBought) {
        // By this the shop counts how many of the row stand in the village.
        object->properties->setValue(T::SHOP_OBJECTS, id);
        object->sync();
    }
    G::stateMgr->switchToNormalMode();
}

// Only a move needs a free place; an object can be deleted while its ghost stands on a blocked
// one.
EditInitializer::EditInitializer(WorldObject& object, Placeable& ghost, WidgetDescriptor widget,
                                 std::string_view action)
    : PlacementInitializer(action, object, ghost, std::move(widget),
                           action == MOVE ? freePlace(ghost) : Requirements()) {}

void EditInitializer::commit(Schedule& schedule) {
    WorldObject& object = *getTarget();
    schedule.setArg("uid", object.getUId().getRaw());
    // The object is moved before place is called, so that a refresh of its view there finds it at
    // the new position.
    if (getId() == MOVE)
        _ghost->updateWorldObject(object, schedule);
    object.markDirty(DirtySource::Positioning);
    _ghost->place();
    pushMacroOn(object, schedule);
    schedule.execute();
    G::stateMgr->switchToNormalMode();
    // Destroyed last, since the schedule and its macro still refer to the object. By now the
    // placement has ended and no longer listens for its destruction.
    if (getId() == DELETE)
        object.destroy();
}

FromStashInitializer::FromStashInitializer(WorldObject& object, Placeable& ghost, WidgetDescriptor widget)
    : PlacementInitializer(kPlaceFromStash, object, ghost, std::move(widget), freePlace(ghost)) {}

void FromStashInitializer::commit(Schedule& schedule) {
    // Must precede the end of the placement, which destroys the ghost. Just the positioning is
    // taken over; the rest of the filled copy is dropped.
    getTarget()->getData().set("positioning", _ghost->getFilledData(schedule)["positioning"]);
    endPlacementAndRun(kPlaceFromStash, *getTarget(), schedule);
}

// The ghost's place does not matter here, as the object leaves the map. It must have no children
// and must pass the custom requirement, whose floating text says that it is busy.
StashInitializer::StashInitializer(WorldObject& object, Placeable& ghost, WidgetDescriptor widget)
    : PlacementInitializer(
          kStash, object, ghost, std::move(widget),
          {make<NoChildrenRequirement>(),
           make<script::CustomSatisfiesRequirement>()->setFloatingTextId(TextIds::BUSY_RIGHT_NOW).free()}) {}

// The ghost's place is never read, so wherever it was dragged, that position is not written to the
// object.
void StashInitializer::commit(Schedule& schedule) {
    getTarget()->markDirty(DirtySource::Positioning);
    endPlacementAndRun(kStash, *getTarget(), schedule);
}

} // namespace zanderly::interaction
