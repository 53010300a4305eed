#pragma once

#include "script/Result.h"
#include "script/language/ExecutionContext.h"

namespace zanderly::script {

class ScheduledTimeout;
class WaitIndicator;

/// The run of one player action. It survives waits and restarts, and reports each stretch that it has run to the
/// server. `G::macros` makes and owns schedules.
class Schedule final : public ExecutionContext {
public:
    /// Without an initializer's type and id it reports nothing.
    explicit Schedule(UId uid, std::string initializer = {}, Value id = nullptr);
    /// From a stored record {uid, stack, initializer, id, update, target, macros}, whose macros `G::macros` must hold.
    static Ref<Schedule> restore(const Value& record);
    /// The context as a schedule, or none: `if (const auto schedule = Schedule::of(context)) schedule->setArg(...)`.
    static Ref<Schedule> of(ExecutionContext& context);

    Schedule& push(Value name, Value value) override;
    /// Sets a field of the next report.
    Schedule& setArg(std::string_view name, Value value);
    /// Appends to a list in the next report.
    Schedule& pushArg(std::string_view name, Value value);
    /// Names the object on which it waits, unless it has one already.
    Schedule& setTarget(TargetDescription description);
    /// Sets the moment from which the next wait counts.
    Schedule& setUpdate(std::uint32_t unixTime);
    /// Adds a macro's record to the next report.
    void addMacroData(const Value& record);

    /// Announces the start of the action, and proceeds.
    Schedule& execute() override;
    /// Runs until the next pause or the end, as the current schedule.
    void resume();
    /// Resumes and reports.
    void proceed();
    Schedule& notifyBackend();
    void clean() override;

    /// Starts a wait of the kind "interval" or "time", with an indicator over the target.
    void createTimeout(std::string_view kind);
    /// Starts a wait on a timeout that the caller has made.
    void setTimeout(ScheduledTimeout& timeout);

    // These need a wait in progress, and end it if it is then due. The caller charges and tells the server first.
    void hasten();
    void hastenBoost(const Value& boostId, std::int32_t amount);
    void interrupt();
    /// Moves the wait without ending it: "hasten", "hasten_boost" or "interrupt".
    Result action(std::string_view name, Stack& stack);

    const UId& getUId() const { return _uid; }
    std::uint32_t getUpdate() const { return _updateTime; }
    std::uint32_t getStartTime() const { return _updateTime; }
    /// The wait in progress, or none.
    const Ref<ScheduledTimeout>& getTimeout() const { return _timeout; }
    const std::optional<UId>& getTargetUId() const { return _target; }
    /// The row of its user action, production or job; null for any other initializer.
    Value getInitializerData() const { return initializerData(getInitializer(), getId()); }
    /// The row of that user action, production or job, also for a what-if run that has no schedule.
    static Value initializerData(std::string_view initializer, const Value& id);

    /// Where a restart must take a paused run up again: the wait or client action, and the data stack before it.
    struct ResumePoint {
        Weak<Macro> macro;
        std::size_t position = 0;
        Ref<Stack> stack;
    };
    const ResumePoint& getResumePoint() const { return _resumePoint; }
    /// Called by an expression that may pause, before it pushes its arguments.
    void markResumePoint();

private:
    struct Report;

    ~Schedule() override;

    Ref<Macro> createMacro() override;
    bool onPause(Macro& macro) override;
    bool onComplete(Macro& macro) override;
    void reset() override;

    void parseMacroUIdStack(const Value& uids);
    void announce(std::string_view stage, const Ref<Macro>& macro);
    void startNextReport();
    Ref<world::WorldObject> targetObject() const;
    Result moveWait(std::int32_t seconds);
    void completeIfDue();
    void onTimeout();
    void endWait();

    UId _uid;
    std::uint32_t _updateTime;
    std::optional<UId> _target;
    Ref<ScheduledTimeout> _timeout;
    /// What shows the wait over the target, if anything does.
    Ref<WaitIndicator> _indicator;
    /// What the next "macro_start" will say; none for a schedule that does not report.
    std::unique_ptr<Report> _report;
    ResumePoint _resumePoint;
};

} // namespace zanderly::script
