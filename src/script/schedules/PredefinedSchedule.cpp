/*
 * Writes a program of a single action step without arguments and gives it to a new macro whose
 * sole member is the object. The schedule is already listed in G::macros and current there, but
 * the caller must execute it.
 */
#include "script/schedules/PredefinedSchedule.h"

#include "script/language/Macro.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"

namespace zanderly::script {

Ref<Schedule> predefinedSchedule(world::WorldObject& object, std::string_view action) {
    Ref<Schedule> schedule = G::macros->createSchedule(shell::BehaviourConstants::PREDEFINED_INITIALIZER, action);
    const Value step = Value::record({{"type", "action"}, {"name", action}, {"target", 0}, {"args", Value::list()}});
    schedule->pushMacro().setMembers({make<TargetObject>(object)}).initMembers().parseExpressions(Value::list({step}));
    return schedule;
}

} // namespace zanderly::script
