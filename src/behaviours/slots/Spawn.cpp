// The game's behaviour that lets a script put a new object on the map, drop resources, or both.

#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/behaviours/BaseGameBehaviour.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TileMapUtil.h"

namespace zanderly::behaviours {
namespace {

using script::ExecutionContext;
using script::ITarget;

// Holds no state of its own. The action below picks the rows and calls one handler or both, and
// each handler announces its row once it has done its work.
class Spawn final : public script::BaseGameBehaviour {
public:
    static constexpr std::string_view kKind = "spawn";
    using BaseGameBehaviour::BaseGameBehaviour;

    /// Makes the row's template on the nearest tile where it fits. Empty if there is none.
    Ref<ITarget> handleRandomSpawn(const Value& row, const world::Tile& near) const {
        // The clone is needed because the position, uid and macros are written into the record
        // below, and the template in the content must stay as it is for the next spawn.
        const Value record = G::cnt->getData(T::TEMPLATE, row["template"]).clone();
        const Ref<world::Tile> tile = world::TileMapUtil::getClosestEmptyTile(near.coords, record["positioning"]);
        if (!tile)
            return nullptr;

        // The position fields for the found tile are laid over the template's positioning, so
        // fields they do not name, such as a mask, are kept.
        const Value place = world::WorldObjectUtil::getWorldObjectPositionData(*tile, record["positioning"]);
        for (const auto [key, value] : place.fields())
            record["positioning"].set(key, value);
        // The new object gets an unused uid and an empty macro list in place of the template's.
        // Both must be set before the object is created from the record.
        record.set("uid", script::UId::newFree().getRaw());
        record.set("macros", Value::list());
        const Ref<world::WorldObject> object = world::WorldObject::createWorldObject(record);
        object->animateSelection();

        // The position record is used again as the argument for the schedule. The uid is added
        // only now, after its fields were copied, and so does not end up in the object's
        // positioning.
        place.set("object_uid", object->getUId().getRaw());
        if (const auto schedule = G::macros->getSchedule())
            schedule->pushArg("spawns", place);
        announce(T::RANDOM_SPAWNS, row);
        return make<script::TargetObject>(*object);
    }

    // The drop starts at the spawner if it has a positioning. Without a spawner, or with one that
    // has none, the resources fall at the centre of the screen.
    void handleRandomResources(const Value& row, const Ref<world::WorldObject>& spawner) const {
        if (spawner && spawner->positioning)
            G::dropMgr->drop(spawner->getPosition(), row["args"]);
        else
            G::dropMgr->dropAtScreenCenter(row["args"]);
        announce(T::RANDOM_RESOURCES, row);
    }

private:
    // The notification is addressed by this kind, the table and the row id, so listeners can tell
    // a spawn from a resource drop.
    void announce(std::string_view table, const Value& row) const {
        G::uris->notification({kKind, table, row["id"].toText()}, *getTarget()).dispatch();
    }
};

void queueMacro(ExecutionContext& context, const Value& row, const Ref<ITarget>& spawned, const Ref<ITarget>& spawner) {
    script::Macro::Members members{spawned, spawner};
    // The list is fitted to the number of members the macro declares, but holds at least one. For
    // 3 members it is the spawned object, the spawner and an empty one; for 1 or 0 only the
    // spawned object is left.
    members.resize(std::max<std::size_t>(G::cnt->getData(T::MACROS, row["target"])["members"].size(), 1));
    context.queueMacro().setMembers(std::move(members)).initMembers().setupActions(row["target"]);
    context.getDataStack().pushMultiple(row["args"]);
}

// Handles the two ids independently: a spawn that finds no tile does not stop the resources, and
// either id may be empty. In a simulation it returns before anything is popped, placed or dropped.
script::Result spawn(script::Action& action, ExecutionContext& context) {
    const auto behaviour = action.behaviour<Spawn>();
    if (!behaviour || context.isSimulation())
        return script::Result::Ok;
    script::Stack& stack = context.getDataStack();
    // The four pops take the arguments from the top of the stack downwards, so their order is part
    // of the contract with the scripts.
    const Ref<world::Tile> tile = stack.popTile("tile");
    const Value spawnId = stack.pop("random_spawns");
    const Value resourcesId = stack.pop("random_resources");
    const Ref<ITarget> spawner = stack.popTarget("identity");
    const Ref<world::WorldObject> spawnerObject = spawner ? spawner->worldObject() : nullptr;

    if (!spawnId.text().empty()) {
        const Value row = G::cnt->getData(T::RANDOM_SPAWNS, spawnId);
        // An unknown row or a missing tile counts as a failed spawn, just like a map without a
        // fitting tile.
        const Ref<ITarget> spawned = tile && row.isRecord() ? behaviour->handleRandomSpawn(row, *tile) : nullptr;
        // Pushed whenever a spawn id was given, with null if the spawn failed or there is no
        // spawner object. It goes on the stack before queueMacro pushes the row's arguments on
        // top.
        stack.push("identity", spawned && spawnerObject ? spawnerObject->getUId().getRaw() : nullptr);
        if (spawned && row["type"] == "macro")
            queueMacro(context, row, spawned, spawner);
    }
    if (!resourcesId.text().empty())
        if (const Value row = G::cnt->getData(T::RANDOM_RESOURCES, resourcesId); row.isRecord())
            behaviour->handleRandomResources(row, spawnerObject);
    return script::Result::Ok;
}

struct SpawnDescriptor final : script::DescriptorOf<Spawn> {
    SpawnDescriptor() { addAction("spawn", spawn); }
};

const script::KindRegistration<SpawnDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
