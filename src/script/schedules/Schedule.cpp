/*
 * Runs an action in stretches, each lasting until a pause or the end. During a wait a
 * ScheduledTimeout watches the clock; once it is due, onTimeout ends the wait and calls proceed,
 * which runs the next stretch and then reports it. The update time links the waits, so that each
 * counts from where the last one stopped. What push, setArg, pushArg and addMacroData gather in
 * _report stays there until notifyBackend sends it.
 */
#include "script/schedules/Schedule.h"

#include "base/Numbers.h"
#include "base/ScopeGuard.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/schedules/WaitIndicator.h"
#include "script/targets/TargetObject.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "shell/events/WorldEvents.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::script {

using shell::ScheduleEvent;

namespace {

/// The initializer types that are also tables.
constexpr std::string_view kInitializerTables[] = {T::USER_ACTIONS, T::PRODUCTIONS, T::HERO_JOBS, T::HERO_QUEST_JOBS};

} // namespace

struct Schedule::Report {
    Value args;
    Value macros = Value::list();
    /// Newest first.
    Value stack = Value::list();
};

Schedule::Schedule(UId uid, std::string initializer, Value id)
    : ExecutionContext(std::move(initializer), std::move(id)), _uid(std::move(uid)),
      _updateTime(toUint32(G::timeMgr->getCurrentTime())) {
    // Without a type or an id _report stays null, which turns every reporting method into a no-op,
    // while push still reaches the data stack.
    if (getInitializer().empty() || getId().textOr().empty())
        return;
    _report = std::make_unique<Report>();
    _report->args = Value::record(
        {{"schedule_uid", _uid.getRaw()}, {"initializer_type", getInitializer()}, {"initializer_id", getId()}});
}

Schedule::~Schedule() = default;

Ref<Schedule> Schedule::restore(const Value& record) {
    auto schedule = make<Schedule>(UId(record["uid"]), record["initializer"].textOr(), record["id"]);
    if (schedule->_report)
        schedule->startNextReport();
    // The stored time replaces the present one set by the constructor. With an update of 1000 and
    // an interval of 60, the wait still ends at 1060, even if the record is loaded at 5000.
    schedule->setUpdate(record["update"].toUint32()).parseDataStack(record["stack"]);
    if (record["target"].isRecord())
        schedule->_target = UId(record["target"]);
    schedule->parseMacroUIdStack(record["macros"]);
    return schedule;
}

void Schedule::parseMacroUIdStack(const Value& uids) {
    for (const Value uid : uids.items())
        _macroStack.push_back(G::macros->getMacro(UId(uid))->setContext(*this));
}

Ref<Schedule> Schedule::of(ExecutionContext& context) {
    return dynamic_cast<Schedule*>(&context);
}

Value Schedule::initializerData(std::string_view initializer, const Value& id) {
    const bool hasRow = std::ranges::count(kInitializerTables, initializer) > 0;
    return hasRow ? G::cnt->getData(initializer, id) : nullptr;
}

// Reporting.

Schedule& Schedule::push(Value name, Value value) {
    // The report takes its copies first, because the call to the base class moves both values
    // away.
    if (_report)
        _report->stack.insert(0, Value::list({name, value}));
    ExecutionContext::push(std::move(name), std::move(value));
    return *this;
}

Schedule& Schedule::setArg(std::string_view name, Value value) {
    if (_report)
        _report->args.set(name, std::move(value));
    return *this;
}

Schedule& Schedule::pushArg(std::string_view name, Value value) {
    if (!_report)
        return *this;
    if (!_report->args.has(name))
        _report->args.set(name, Value::list());
    _report->args[name].push(std::move(value));
    return *this;
}

void Schedule::addMacroData(const Value& record) {
    if (_report)
        _report->macros.push(record);
}

Schedule& Schedule::notifyBackend() {
    if (!_report || G::stateMgr->isInVisitMode())
        return *this;
    // The next report is begun before this one is sent, so anything added during the call goes
    // into the next and is not lost. In visit mode the method returns earlier and the report is
    // kept.
    const Report report = *_report;
    startNextReport();
    if (!report.macros.empty())
        report.args.set("macros", report.macros);
    if (!report.stack.empty())
        report.args.set("stack", report.stack);
    G::c2s->macro_start(report.args);
    return *this;
}

// The first report names the player's action and carries "schedule_uid"; each later one gives the
// schedule itself as its initializer. The assignment also empties the macros and the stack through
// their default values.
void Schedule::startNextReport() {
    *_report = {.args = Value::record({{"initializer_type", "schedule"}, {"initializer_id", _uid.getRaw()}})};
}

// Running.

Schedule& Schedule::execute() {
    announce("start", currentMacro());
    proceed();
    return *this;
}

void Schedule::resume() {
    G::macros->enter(*this);
    const ScopeGuard leave([] { G::macros->leave(); });
    // The call names the base class on purpose: the override in this class would announce the
    // start again and come back here without end.
    ExecutionContext::execute();
}

void Schedule::proceed() {
    resume();
    notifyBackend();
}

void Schedule::markResumePoint() {
    const Ref<Macro> macro = currentMacro();
    // The position is already past the expression that is running, so one is taken off: at
    // position 4 the run is taken up again at 3. The stack is cloned because the expression goes
    // on to change it.
    _resumePoint = {macro, macro->position() - 1, getDataStack().clone()};
}

Ref<Macro> Schedule::createMacro() {
    return G::macros->createMacro(*this);
}

bool Schedule::onPause(Macro& macro) {
    macro.syncMembers();
    return true;
}

bool Schedule::onComplete(Macro& macro) {
    // The announcement reads the macro's members, so it has to precede the cleaning.
    announce("finish", macro);
    G::macros->cleanMacro(macro);
    return ExecutionContext::onComplete(macro);
}

void Schedule::announce(std::string_view stage, const Ref<Macro>& macro) {
    Ref<ITarget> notifier = macro && !macro->getMembers().empty() ? macro->getMembers().front() : nullptr;
    if (!notifier) // Many actions end by destroying their object.
        notifier = make<TargetObject>();
    notification(*notifier, {"initializers", stage, getInitializer(), getId().textOr()}).dispatch();
}

void Schedule::reset() {
    G::eventBus->dispatchEvent(ScheduleEvent(ScheduleEvent::FINISHED, getInitializer(), getId()));
    notifyBackend();
    ExecutionContext::reset();
}

void Schedule::clean() {
    // The timer stops first, so that it can no longer call onTimeout on a cleaned schedule.
    // Dropping the report silences any later notifyBackend, and cleanContext still needs the macro
    // stack, so it precedes the base class.
    endWait();
    _report.reset();
    _resumePoint = {};
    G::macros->cleanContext(*this);
    ExecutionContext::clean();
}

// Waiting.

Schedule& Schedule::setTarget(TargetDescription description) {
    // The first object found stays the target: once there is one, the description is not even
    // looked up. A target without a world object leaves the field unset, and a later call can
    // still fill it.
    const Ref<ITarget> target = _target ? nullptr : getTarget(description);
    if (const auto object = target ? target->worldObject() : nullptr)
        _target = object->getUId();
    return *this;
}

Schedule& Schedule::setUpdate(std::uint32_t unixTime) {
    _updateTime = unixTime;
    return *this;
}

Ref<world::WorldObject> Schedule::targetObject() const {
    return _target ? G::objects->getObject(*_target) : nullptr;
}

void Schedule::createTimeout(std::string_view kind) {
    const Ref<world::WorldObject> object = targetObject();
    Ref<WaitIndicator> indicator;
    if (object && !looseEquals(getDataStack().peek("visible"), false)) {
        indicator = WaitIndicator::showOver(*this, *object);
        _indicator = indicator;
    }
    setTimeout(*make<ScheduledTimeout>(kind, _updateTime, indicator));
    if (object)
        object->markDirty(world::DirtySource::Controllers);
}

void Schedule::setTimeout(ScheduledTimeout& timeout) {
    _timeout = timeout;
    // The signal fires on every frame once the stop time is reached, hence addOnce. No other wait
    // may be in progress, since the timeout replaced above is not cleaned here.
    timeout.complete.addOnce(this, &Schedule::onTimeout);
    timeout.update(getDataStack());
}

void Schedule::onTimeout() {
    const std::uint32_t stop = _timeout->getStopUnixTime();
    // A wait from 1000 to 1060 pushes 60. It goes to the data stack directly and not through
    // Schedule::push, so the report does not contain it.
    getDataStack().push("duration", stop - _timeout->getStartUnixTime());
    // The next wait counts from the planned stop and not from the frame that noticed it. If the
    // stop was 1060 and the frame came at 1063, those 3 seconds are not added to the next wait.
    _updateTime = stop;
    // This must precede proceed, which may start a new wait that endWait would otherwise remove.
    endWait();
    proceed();
    G::eventBus->dispatchEvent(ScheduleEvent(ScheduleEvent::TIMEDOUT, getInitializer(), getId()));
}

void Schedule::endWait() {
    // Each field is emptied before its object is told to stop, so a second call, or one made from
    // within, finds nothing left to do.
    if (const auto timeout = std::exchange(_timeout, nullptr))
        timeout->clean();
    if (const auto indicator = std::exchange(_indicator, nullptr))
        indicator->hide();
}

void Schedule::hasten() {
    action("hasten", *make<Stack>());
    completeIfDue();
}

void Schedule::hastenBoost(const Value& boostId, std::int32_t amount) {
    const auto stack = make<Stack>();
    stack->push("boost", boostId);
    stack->push("boost_amount", amount);
    action("hasten_boost", *stack);
    completeIfDue();
}

void Schedule::interrupt() {
    action("interrupt", *make<Stack>());
    completeIfDue();
}

Result Schedule::action(std::string_view name, Stack& stack) {
    if (name == "hasten")
        return moveWait(_timeout->getRemaining());
    if (name == "hasten_boost") {
        const Value boost = G::cnt->getData(T::SPEEDUP_BOOSTS, stack.pop("boost"));
        // A boost with a time of 300 used twice moves the wait by 600 seconds, even if less
        // remains; the stop then lies in the past and the wait is due.
        return moveWait(toInt32(boost["time"].toNumber() * stack.pop("boost_amount").toUint32()));
    }
    if (name != "interrupt")
        return Result::Failed;
    getDataStack().push("interrupt", true);
    // Only the stop moves, so the duration becomes the time really waited. For a wait from 1000 to
    // 1060 interrupted at 1020, the stop becomes 1020 and the duration 20. Hastening there shifts
    // the start to 960 too, and the duration remains 60.
    _timeout->hasten(_timeout->getRemaining(), false);
    return Result::Ok;
}

Result Schedule::moveWait(std::int32_t seconds) {
    // The update time follows the start of the timeout, so the two stay in step. A wait that did
    // not move counts as failed.
    const std::uint32_t moved = _timeout->hasten(seconds);
    _updateTime -= moved;
    return moved != 0 ? Result::Ok : Result::Failed;
}

void Schedule::completeIfDue() {
    // Ends the wait at once instead of on the next frame. The signal cannot repeat this, as
    // endWait removes its listeners.
    if (_timeout && _timeout->isDue())
        onTimeout();
}

} // namespace zanderly::script
