/*
 * Runs a fight between a hero and an antagonist while the script that asked for it waits. The
 * "confront" action ties its client action to the conclusion signal and then calls start(), which
 * creates a Bout and passes its progress on as states: banter first, then fight. When the Bout
 * concludes, the waiting action calls finalize(), which knocks out the defeated and returns the
 * controller to anticipation. _bout is set just while a bout is in hand, and start(), finalize()
 * and destroy() all rely on that.
 */
#include "behaviours/heroes/ControllerBout.h"

#include "behaviours/heroes/Bout.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/properties/Properties.h"
#include "script/schedules/ClientAction.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "vexlin/clips/Clip.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ClientAction;
using script::ExecutionContext;
using script::Result;

constexpr std::string_view ROUNDS = "rounds";

// Lowers health to a reduced maximum and never raises it: with health 5 and health_max 3 it
// becomes 3, while health 2 stays 2.
Result updateHealth(Action& action, ExecutionContext&) {
    script::Properties& properties = *action.getProperties();
    if (const std::int32_t most = properties.getValue("health_max").toInt32();
        most < properties.getValue("health").toInt32())
        properties.setValue("health", most);
    return Result::Ok;
}

Result confront(Action& action, ExecutionContext& context) {
    // Both arguments are popped before the first return, so they are off the stack whichever way
    // the action ends.
    const std::int32_t rounds = context.getDataStack().pop(ROUNDS).toInt32();
    const Ref<script::ITarget> antagonist = context.getDataStack().popTarget("identity");
    const auto bout = action.behaviour<ControllerBout>();
    if (!bout) {
        G::behaviours->action(Ref(context.getCurrentTarget()), "KO", context);
        G::behaviours->action(antagonist, "KO", context);
        return Result::Paused;
    }
    // Both sides need a clip for the bout. This is checked before anything is subscribed, so a
    // failure leaves the controller as it was.
    const Ref<world::WorldObject> contender = antagonist ? antagonist->worldObject() : nullptr;
    if (!contender || !contender->getClip() || !bout->getOwner()->getClip())
        return Result::Failed;
    // The signal and the callback are set before start(), so that even a bout that ended at once
    // would find the action listening. The callback holds the controller weakly and so doesn't
    // keep it alive.
    ClientAction::of(action)
        .setInterceptSignal(bout->conclusion)
        .setMacroUpdateCallback(
            [bout = Weak<ControllerBout>(bout)](ClientAction& waiting) { bout->finalize(waiting); });
    bout->start(rounds, *contender);
    return Result::Paused;
}

struct ControllerBoutDescriptor final : script::DescriptorOf<ControllerBout> {
    ControllerBoutDescriptor() {
        addAction("update_health", updateHealth);
        addClient("confront", confront);
    }
};

const script::KindRegistration<ControllerBoutDescriptor> kRegistration;

} // namespace

// A bout that is still running is stopped and replaced. The listeners are added before the new one
// starts. STATE_BANTER is set last, so fightStarted has to come after Bout::start() has returned
// for the state to move on to STATE_FIGHT.
void ControllerBout::start(std::int32_t rounds, world::WorldObject& contender) {
    if (_bout)
        _bout->stop();
    _bout = make<Bout>(*_owner, contender, rounds);
    _bout->fightStarted.add(this, [this] { setState(STATE_FIGHT); });
    _bout->concluded.add(this, [this] { conclusion.dispatch(); });
    _bout->start();
    setState(STATE_BANTER);
}

void ControllerBout::finalize(ClientAction& action) {
    for (const Ref<world::WorldObject>& loser : _bout->defeated()) {
        // The knock-out runs in the schedule of the action that waited, so its effects belong to
        // that same run.
        G::behaviours->action(make<script::TargetObject>(*loser), "KO", *action.getSchedule());
        if (G::screens->panelIsAt(*loser))
            G::screens->closePanel();
    }
    unregister();
}

void ControllerBout::destroy() {
    unregister();
    BaseObjectController::destroy();
}

// Taking _bout out first makes this safe to repeat: a call from within stop(), or from destroy()
// after finalize(), finds null and returns. removeAll() drops all listeners of conclusion,
// including any that other code has added.
void ControllerBout::unregister() {
    const Ref<Bout> bout = std::exchange(_bout, nullptr);
    if (!bout)
        return;
    bout->stop();
    conclusion.removeAll();
    setState(STATE_ANTICIPATION);
}

void ControllerBout::setState(State state) {
    _state = state;
    _stateChanged.dispatch();
}

} // namespace zanderly::behaviours
