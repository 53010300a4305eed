#pragma once

#include "script/UId.h"
#include "shell/managers/ManagerBase.h"

#include <unordered_map>

namespace zanderly::script {

class Macro;
class Schedule;

/// The running actions of the village, `G::macros`. It restores the stored ones whenever the village has been built.
class MacroManager final : public shell::ManagerBase {
public:
    MacroManager();

    /// Makes a schedule, which is the current one from now until its first pause.
    Ref<Schedule> createSchedule(std::string_view initializerType, const Value& initializerId);
    Ref<Macro> createMacro(Schedule& schedule);
    /// Notes that the schedule waits on its target.
    void pause(Schedule& schedule);

    // Each may be empty.
    Ref<Macro> getMacro(const UId& uid) const;
    Ref<Schedule> getSchedule(const UId& uid) const;
    /// The schedule that is running at this moment.
    const Ref<Schedule>& getSchedule() const { return _currentSchedule; }
    /// The action that keeps a world object busy.
    Ref<Schedule> getScheduleForTarget(const UId& objectUid) const;
    Ref<Schedule> getScheduleForMacro(const UId& macroUid) const;
    /// All of them, oldest first.
    std::vector<Ref<Schedule>> getSchedules() const;

    void cleanMacro(Macro& macro);
    /// Forgets the schedule, and cleans its macros.
    void cleanContext(Schedule& schedule);

    // Around each run of a schedule. Leaving makes the enclosing one current again.
    void enter(Schedule& schedule);
    void leave();

private:
    template <class T>
    using ByUId = std::unordered_map<UId, Ref<T>>;

    void abstractInitialize() override;
    void abstractUninitialize() override;
    Ref<Schedule> restoreSchedule(const Value& record);

    Ref<Schedule> _currentSchedule;
    /// Outermost first.
    std::vector<Ref<Schedule>> _running;
    ByUId<Macro> _macroByUId;
    ByUId<Schedule> _scheduleByUId;
    ByUId<Schedule> _scheduleByTargetUId;
    ByUId<Schedule> _scheduleByMacroUId;
};

} // namespace zanderly::script
