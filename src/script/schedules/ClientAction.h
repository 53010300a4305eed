#pragma once

#include "base/Signal.h"
#include "script/behaviours/Action.h"
#include "script/requirements/RequirementDescription.h"
#include "script/uris/Notification.h"

namespace zanderly::script {

class Schedule;

/// An action that pauses its schedule until a tap or a signal, and then runs the plain action of the same name. Its
/// handler says what to wait for:
///
///     ClientAction::of(action).setInterceptSignal(hero->arrived);
///     return Result::Paused;
class ClientAction : public Action {
public:
    using Action::Action;

    /// For the handler of an action that was declared with `addClient`.
    static ClientAction& of(Action& action) { return dynamic_cast<ClientAction&>(action); }

    /// Waits for a tap on the object, at a time when the requirements are met.
    ClientAction& setInterceptTap(Requirements requirements = {});
    template <class... Args>
    ClientAction& setInterceptSignal(Signal<Args...>& signal) {
        signal.addOnce(this, &ClientAction::resume);
        return *this;
    }
    /// Is called on resuming, after the plain action and before the script goes on.
    ClientAction& setMacroUpdateCallback(std::function<void(ClientAction&)> callback);

    Result exec(ExecutionContext& context) override;
    /// Fails, and goes on waiting, if a requirement is not met. Otherwise answers what the plain action did.
    Result resume();

    /// The schedule that waits, or none.
    Ref<Schedule> getSchedule() const { return _schedule.lock(); }

private:
    Ref<world::WorldObject> object() const;
    bool passRequirements();

    std::function<void(ClientAction&)> _callback;
    Weak<Schedule> _schedule;
    Notification _dispatcher;
    Requirements _requirements;
};

} // namespace zanderly::script
