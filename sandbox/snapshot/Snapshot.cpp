#include "sandbox/snapshot/Snapshot.h"

#include "economy/Statistics.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropBehaviours.h"
#include "economy/drops/DropManager.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementGroup.h"
#include "quests/achievements/AchievementManager.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/DailyQuestlineHandler.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "sandbox/snapshot/StoredSchedules.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/behaviours/Controllers.h"
#include "script/behaviours/Macros.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/ITarget.h"
#include "shell/ConcurrentRandom.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "world/expansions/ExpansionManager.h"
#include "world/objects/IPositioning.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/Tile.h"

namespace zanderly::sandbox {
namespace {

/// A copy in which a target on an object stands as that object's identifier, a tile as its column and row, and any
/// other handle as null.
Value storable(const Value& value) {
    if (value.isHandle()) {
        if (const auto tile = value.as<world::Tile>())
            return Value::list({tile->coords.column, tile->coords.row});
        const Ref<script::ITarget> target = value.as<script::ITarget>();
        const Ref<world::WorldObject> object = target ? target->worldObject() : value.as<world::WorldObject>();
        return object ? object->getUId().getRaw() : nullptr;
    }
    Value copy = value.shallowCopy();
    for (const auto [key, member] : value.fields())
        if (member.identity())
            copy.set(key, storable(member));
    return copy;
}

Value rawIds(const std::vector<script::UId>& uids) {
    Value records = Value::list();
    for (const script::UId& uid : uids)
        records.push(uid.getRaw());
    return records;
}

/// Positions, controllers and macros are not written back to an object's record, so the live ones are asked.
Value recordOf(const world::WorldObject& object) {
    Value record = object.getData().shallowCopy();
    record.set("properties", object.properties->getRaw());
    record.set("positioning", object.positioning ? object.positioning->getData() : Value());

    const Value controllers = Value::list();
    if (object.controllers)
        for (const Ref<script::BaseObjectController>& controller : object.controllers->getControllers())
            controllers.push(controller->getStoredData());
    record.set("controllers", controllers);
    record.set("macros", rawIds(object.macros->getUIds()));
    return record;
}

/// The record of a dropped object as it will be once it is in the stash.
Value asStashed(const Value& prepared, const Value& positioning) {
    Value record = prepared.clone();
    for (const Value controller : record["controllers"].items()) {
        if (controller["_type_"] == "controller_stash") {
            controller.set("positioning", positioning.clone());
            controller.set("stashed_at", G::timeMgr->getCurrentTime());
        }
    }
    return record;
}

/// Rewards in the air are the player's already. Those that wait for a popup to close are not yet, but have been earned.
void creditDelayedDrops(const Value& state) {
    const Value properties = state["properties"].shallowCopy();
    for (const Ref<const economy::IDropBehaviour>& piece : G::dropMgr->delayedPieces()) {
        if (const auto stash = piece.as<const economy::DropBehaviourStash>()) {
            for (const Value& prepared : stash->objects())
                state["objects"].push(asStashed(prepared, stash->templateRow()["positioning"]));
        } else {
            properties.set(piece->getId(), properties[piece->getId()].orElse(0).toNumber() + piece->getAmount());
        }
    }
    state.set("properties", properties);
}

/// What a listener has counted beyond the targets that persist at its path, which it counts again when it is restored.
std::int32_t missingOf(const quests::RequirementListener& listener) {
    const auto persisting = static_cast<std::int32_t>(listener.persistingCount());
    return std::max(0, listener.getRequired() - (listener.getProgress() - persisting));
}

/// The progress of the achievements in the form of the server's "set_achievements". Until they run, the kept one.
Value achievementsState(const Value& kept) {
    if (!quests::AchievementManager::current() || !quests::AchievementManager::current()->isInited())
        return kept;
    const Value completed = Value::list();
    const Value active = Value::record();
    for (const Ref<quests::AchievementGroup>& group : quests::AchievementManager::current()->getGroups()) {
        for (const Ref<quests::Achievement>& achievement : group->getAchievements()) {
            if (achievement->isComplete()) {
                completed.push(achievement->getId());
            } else if (achievement->isRunning()) {
                const Value state = Value::record();
                for (const std::string& id : achievement->getRequirementIds()) {
                    const Ref<quests::RequirementListener> listener = achievement->getRequirement(id);
                    state.set(id, listener ? missingOf(*listener) : 0);
                }
                active.set(achievement->getId(), state);
            }
        }
    }
    return Value::record({{"completed", completed}, {"active", active}});
}

/// The questlines as the server keeps them. A questline that has ended with quests whose rewards the player has not
/// yet been handed is credited with them, as the delayed drops are.
void storeQuestlines(const Value& state) {
    const Ref<quests::QuestManager> manager = G::questMgr;
    if (!manager || !manager->isInited())
        return;
    std::vector<std::string> completed(manager->completedQuestlines().begin(), manager->completedQuestlines().end());
    std::ranges::sort(completed);
    state.set("completed_questlines", Value::listOf(completed));
    const Value active = Value::list();
    for (const Ref<quests::Questline>& questline : manager->activeQuestlines())
        active.push(questline->stateRecord());
    state.set("active_questlines", active);
    if (const Ref<quests::DailyQuestlineHandler> daily = manager->dailyQuestlineHandler())
        state.set("daily_questline_info", daily->stateRecord());
    const Value properties = state["properties"].shallowCopy();
    for (const Ref<quests::Questline>& ended : manager->endedWithRewardsLeft()) {
        for (const std::string& questId : ended->quests()) {
            if (!ended->isQuestUnrewarded(questId))
                continue;
            for (const Value reward : ended->getQuestData(questId)["rewards"].items())
                properties.set(reward[0].toText(),
                               properties[reward[0].toText()].orElse(0).toNumber() + reward[1].toNumber());
        }
    }
    state.set("properties", properties);
}

} // namespace

Value snapshotPlayerState() {
    const Value objects = Value::list();
    for (const Ref<world::WorldObject>& object : G::objects->all())
        if (!G::expansions->isVisual(*object))
            objects.push(recordOf(*object));

    const Value state = G::playerState.shallowCopy();
    state.set("objects", objects);
    state.set("properties", G::property->getRaw());
    state.set("available_expansions", Value::listOf(G::expansions->getUnlockedIds()));
    state.set("statistics", G::statistics->getRaw());
    state.set("random_seed", shell::ConcurrentRandom::seed());
    storeSchedules(state);
    state.set("alerts", G::alertsMgr->getRaw());
    state.set("achievements", achievementsState(G::playerState["achievements"]));
    creditDelayedDrops(state);
    storeQuestlines(state);
    return storable(state);
}

Value snapshotOwnState() {
    const Value state = Value::record({{"properties", G::property->getRaw()}});
    state.set("achievements", achievementsState(G::playerState["achievements"]));
    creditDelayedDrops(state);
    storeQuestlines(state);
    return storable(state);
}

} // namespace zanderly::sandbox
