/*
 * The running schedules are turned into plain records in two flat lists, one of schedules and one
 * of the macros on their stacks, tied together by the macros' identifiers. A schedule's resume
 * point decides where the stored actions begin and which data stack goes with them, so both must
 * be taken from the same point.
 */
#include "sandbox/snapshot/StoredSchedules.h"

#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "world/objects/WorldObject.h"

namespace zanderly::sandbox {

namespace {

using script::Macro;
using script::Schedule;

/// A boost moves the end of a wait for a fixed time, which the script knows nothing of.
Value endingAt(const Value& wait, std::uint32_t time) {
    // Both the wait and its arguments are copied before the change, because the originals belong
    // to a macro that is still running.
    const Value args = wait["args"].orElse(Value::list()).shallowCopy();
    // An end time that is already there is replaced, not joined by a second: a last argument of
    // ["time", 100] with a stop at 160 becomes ["time", 160].
    if (args[args.size() - 1.0][0] == "time")
        args.pop();
    args.push(Value::list({"time", time}));
    Value moved = wait.shallowCopy();
    moved.set("args", args);
    return moved;
}

// The resume point lies in one macro of the stack; the others are stored from their own position.
Value actionsOf(const Macro& macro, const Schedule& schedule) {
    const Schedule::ResumePoint& resumePoint = schedule.getResumePoint();
    if (resumePoint.macro != &macro)
        return macro.recordsFrom(macro.position());
    Value actions = macro.recordsFrom(resumePoint.position);
    // The first action from the resume point is the wait itself, so it is the one that gets the
    // timeout's actual end. Timeouts of another name are stored as the script wrote them.
    if (const auto& timeout = schedule.getTimeout(); timeout && timeout->getName() == "time")
        actions.set(0, endingAt(actions[0], timeout->getStopUnixTime()));
    return actions;
}

Value recordOf(const Macro& macro, const Schedule& schedule) {
    const Value members = Value::list();
    for (const Ref<script::ITarget>& member : macro.getMembers()) {
        const auto object = member ? member->worldObject() : nullptr;
        // A member without an object stays as null, so that those after it keep their places in
        // the list.
        members.push(object ? object->getUId().getRaw() : nullptr);
    }
    return Value::record(
        {{"uid", macro.getUId()->getRaw()}, {"members", members}, {"actions", actionsOf(macro, schedule)}});
}

Value recordOf(const Schedule& schedule) {
    const Value macros = Value::list();
    for (const Ref<Macro>& macro : schedule.getMacroStack())
        macros.push(macro->getUId()->getRaw());
    // The stack kept at the resume point goes with the step that will run anew; the current one
    // may already bear that step's changes. It is used only if none was kept.
    const Ref<script::Stack>& stackBefore = schedule.getResumePoint().stack;
    return Value::record({{"uid", schedule.getUId().getRaw()},
                          {"stack", (stackBefore ? *stackBefore : schedule.getDataStack()).contentsRaw()},
                          {"initializer", schedule.getInitializer()},
                          {"id", schedule.getId()},
                          {"update", schedule.getUpdate()},
                          {"target", schedule.getTargetUId() ? schedule.getTargetUId()->getRaw() : nullptr},
                          {"macros", macros}});
}

} // namespace

void storeSchedules(const Value& state) {
    const Value macros = Value::list();
    const Value schedules = Value::list();
    for (const Ref<Schedule>& schedule : G::macros->getSchedules()) {
        schedules.push(recordOf(*schedule));
        // The schedule goes along with each macro, since its resume point and timeout shape the
        // macro's actions.
        for (const Ref<Macro>& macro : schedule->getMacroStack())
            macros.push(recordOf(*macro, *schedule));
    }
    state.set("macros", macros);
    state.set("schedule", schedules);
}

} // namespace zanderly::sandbox
