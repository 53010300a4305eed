#pragma once

#include "base/Signal.h"
#include "script/behaviours/BaseObjectController.h"

namespace zanderly::script {
class ClientAction;
}

namespace zanderly::behaviours {

class Bout;

/// Lets a hero take on an antagonist, in a fight that a script waits for.
class ControllerBout final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_bout";
    /// The "target" of the user actions that lead to a bout.
    static constexpr std::string_view INITIALIZER_TARGET = "challenge";

    enum State { STATE_ANTICIPATION = 1, STATE_BANTER = 2, STATE_FIGHT = 4 };

    using BaseObjectController::BaseObjectController;

    /// The fight is over.
    Signal<> conclusion;

    /// With no rounds, it goes on until somebody is down.
    void start(std::int32_t rounds, world::WorldObject& contender);
    /// Knocks the defeated out, in the schedule that waited.
    void finalize(script::ClientAction& action);
    void destroy() override;

    State getState() const { return _state; }
    Signal<>& getStateChanged() { return _stateChanged; }

private:
    void setState(State state);
    void unregister();

    Ref<Bout> _bout;
    State _state = STATE_ANTICIPATION;
    Signal<> _stateChanged;
};

} // namespace zanderly::behaviours
