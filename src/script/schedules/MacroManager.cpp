/*
 * Indexes macros and schedules by their own ids, and schedules also by macro and by the object
 * they wait on. Initialization loads the macros first, then the schedules that refer to them, and
 * resumes these last. Later, createSchedule, createMacro and pause add entries, while cleanMacro
 * and cleanContext remove them. Calls to enter and leave must pair up, as they keep the stack of
 * nested runs from which the current schedule is taken.
 */
#include "script/schedules/MacroManager.h"

#include "base/Text.h"
#include "script/ScriptError.h"
#include "script/behaviours/Macros.h"
#include "script/schedules/Schedule.h"
#include "script/targets/RunTargets.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VillageManager.h"

namespace zanderly::script {

namespace {

template <class Map>
typename Map::mapped_type find(const Map& map, const UId& uid) {
    const auto found = map.find(uid);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

MacroManager::MacroManager() : ManagerBase(shell::ManagerEnum::MACROS) {
    addInitializationRequirement(shell::ManagerEnum::VILLAGE, REGISTER_STATE);
    addRegisterRequirement(shell::ManagerEnum::MACROS, INIT_STATE);
}

void MacroManager::abstractInitialize() {
    for (const Value record : G::village->getRawMacros().items()) {
        const Ref<Macro> macro = Macro::restore(record);
        _macroByUId[*macro->getUId()] = macro;
    }
    // All identifiers are read before anything runs, or a new schedule could take the number of a stored one.
    std::vector<Ref<Schedule>> restored;
    for (const Value record : G::village->getRawSchedules().items()) {
        if (auto schedule = restoreSchedule(record))
            restored.push_back(std::move(schedule));
    }
    for (const Ref<Schedule>& schedule : restored)
        schedule->resume();
}

Ref<Schedule> MacroManager::restoreSchedule(const Value& record) {
    std::vector<Ref<Macro>> macros;
    for (const Value uid : record["macros"].items())
        macros.push_back(getMacro(UId(uid)));
    // One unknown macro is enough to drop the whole schedule. If it lists macros 4 and 5 and only
    // 4 is found, 4 is cleaned as well, or it would stay in the maps with nothing to run it.
    if (std::erase(macros, Ref<Macro>()) > 0) {
        reportScriptError(text::format("The stored schedule {} lacks a macro", UId(record["uid"]).toString()));
        for (const Ref<Macro>& macro : macros)
            cleanMacro(*macro);
        return nullptr;
    }
    // Schedule::restore looks the macros up again and uses them without a check, so it must come
    // after the test above.
    Ref<Schedule> schedule = Schedule::restore(record);
    _scheduleByUId[schedule->getUId()] = schedule;
    for (const Ref<Macro>& macro : macros)
        _scheduleByMacroUId[*macro->getUId()] = schedule;
    return schedule;
}

void MacroManager::abstractUninitialize() {
    // The loop needs the copy that getSchedules returns, because clean calls cleanContext, which
    // erases from _scheduleByUId.
    for (const Ref<Schedule>& schedule : getSchedules())
        schedule->clean();
    _macroByUId.clear();
    _scheduleByUId.clear();
    _scheduleByTargetUId.clear();
    _scheduleByMacroUId.clear();
}

Ref<Schedule> MacroManager::createSchedule(std::string_view initializerType, const Value& initializerId) {
    _currentSchedule = make<Schedule>(UId::newFree(TargetSchedule::TYPE), std::string(initializerType), initializerId);
    _scheduleByUId[_currentSchedule->getUId()] = _currentSchedule;
    return _currentSchedule;
}

Ref<Macro> MacroManager::createMacro(Schedule& schedule) {
    const UId uid = UId::newFree(TargetMacro::TYPE);
    auto macro = make<Macro>(uid, Value::record({{"uid", uid.getRaw()}}));
    _macroByUId[uid] = macro;
    _scheduleByMacroUId[uid] = schedule;
    return macro;
}

void MacroManager::pause(Schedule& schedule) {
    // A schedule that has already been cleaned must not get back into the map, where nothing would
    // remove it again.
    if (schedule.getTargetUId() && _scheduleByUId.contains(schedule.getUId()))
        _scheduleByTargetUId[*schedule.getTargetUId()] = schedule;
}

Ref<Macro> MacroManager::getMacro(const UId& uid) const {
    return find(_macroByUId, uid);
}

Ref<Schedule> MacroManager::getSchedule(const UId& uid) const {
    return find(_scheduleByUId, uid);
}

Ref<Schedule> MacroManager::getScheduleForTarget(const UId& objectUid) const {
    const Ref<world::WorldObject> object = G::objects->getObject(objectUid);
    if (!object || !object->macros->busy())
        return nullptr;
    // The schedule noted by pause takes precedence over the one that owns the object's top macro.
    // Its entry stays until that schedule is cleaned or another pauses on the same object.
    const Ref<Schedule> waiting = find(_scheduleByTargetUId, objectUid);
    return waiting ? waiting : getScheduleForMacro(*object->macros->top());
}

Ref<Schedule> MacroManager::getScheduleForMacro(const UId& macroUid) const {
    return find(_scheduleByMacroUId, macroUid);
}

std::vector<Ref<Schedule>> MacroManager::getSchedules() const {
    std::vector<Ref<Schedule>> schedules;
    for (const auto& [uid, schedule] : _scheduleByUId)
        schedules.push_back(schedule);
    // The map has no order of its own. The id decides, and the source only breaks ties.
    std::ranges::sort(schedules, {}, [](const Ref<Schedule>& schedule) {
        return std::pair(schedule->getUId().getId(), schedule->getUId().getSource());
    });
    return schedules;
}

void MacroManager::cleanMacro(Macro& macro) {
    // The caller must hold a reference to the macro, since the map's own is released before clean
    // is called. A macro without an id is in neither map and is just cleaned.
    if (const auto& uid = macro.getUId()) {
        _macroByUId.erase(*uid);
        _scheduleByMacroUId.erase(*uid);
    }
    macro.clean();
}

void MacroManager::cleanContext(Schedule& schedule) {
    _scheduleByUId.erase(schedule.getUId());
    // Another schedule may have paused on the same object since. If A and then B paused on it, the
    // entry is B's, and cleaning A must leave it.
    if (const auto& target = schedule.getTargetUId(); target && find(_scheduleByTargetUId, *target) == &schedule)
        _scheduleByTargetUId.erase(*target);
    // The copy keeps each macro alive while the maps let go of it.
    for (const Ref<Macro>& macro : std::vector(schedule.getMacroStack()))
        cleanMacro(*macro);
}

void MacroManager::enter(Schedule& schedule) {
    _running.push_back(schedule);
    _currentSchedule = schedule;
}

// After enter(A) and enter(B), the first call makes A current again and the second leaves none.
// Without a matching enter there is nothing to pop.
void MacroManager::leave() {
    _running.pop_back();
    _currentSchedule = _running.empty() ? nullptr : _running.back();
}

} // namespace zanderly::script
