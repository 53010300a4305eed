/*
 * Runs a listener's enter or leave script on two dummies, one for the owner and one for the
 * subject, and reports the first modifier that came out new or higher. The dummies get copies of
 * the given properties, and the originals serve as the state to compare with afterwards.
 */
#include "views/modifiers/MapListenerSim.h"

#include "base/Numbers.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/simulation/DummyObject.h"
#include "script/simulation/Simulation.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::views {

namespace {

using Target = ModifierData::Target;

// Each property that some modifier lists for simulation is set to 1; a name listed twice is simply
// set again.
Value defaultSubject() {
    Value properties = Value::record();
    for (const Value modifier : G::cnt->getTable(T::MODIFIERS).items()) {
        for (const Value name : modifier["visuals"]["simulation_properties"].items())
            properties.set(name, 1);
    }
    return properties;
}

Ref<script::ITarget> dummyWith(const Value& properties) {
    const auto dummy = make<script::DummyObject>();
    // The clone keeps the script's changes out of the caller's record, which `findRise` needs
    // unchanged. Missing properties become an empty record.
    dummy->properties().setup(properties.orElse(Value::record()).clone());
    return dummy;
}

/// The first modifier among the dummy's properties that is new or has grown.
std::optional<ModifierData> findRise(const script::DummyObject& dummy, const Value& initial, Target target) {
    for (const auto [name, value] : dummy.properties().getRaw().fields()) {
        const double change = value.toNumber() - initial[name].orElse(0).toNumber();
        // A name that was absent before counts whatever its value, one that was present only if it
        // grew: 3 to 5 gives a change of 2. Properties without a row in the modifiers table are
        // passed over.
        if ((!initial.has(name) || change > 0) && !G::cnt->getData(T::MODIFIERS, name).isNullish())
            return ModifierData{name.toText(), target, toInt32(change)};
    }
    return std::nullopt;
}

ModifierData simulate(const Value& script, const Value& owner, const Value& subject) {
    const script::Simulation simulation;
    // The order matters: the owner is dummy 0 and the subject dummy 1 below.
    simulation->initSequence(G::behaviours->contentScript(script), {dummyWith(owner), dummyWith(subject)}).execute();
    std::optional<ModifierData> found;
    simulation->explore([&](script::DummyContext& run) {
        // The first find is kept through all further runs, and within a run the subject goes
        // before the owner.
        if (!found)
            found = findRise(*run.getDummies()[1], subject, Target::Subject);
        if (!found)
            found = findRise(*run.getDummies()[0], owner, Target::Owner);
    });
    return found.value_or(ModifierData());
}

} // namespace

MapListenerSim::MapListenerSim(const Value& listenerId) : _listenerData(G::cnt->getData(T::LISTENERS, listenerId)) {}

ModifierData MapListenerSim::getModifierData(const Value& owner, const Value& subject) const {
    return simulate(_listenerData["enter"], owner, subject.isNullish() ? defaultSubject() : subject);
}

std::int32_t MapListenerSim::getEnterModifierValue(const Value& owner, const Value& subject) const {
    return getModifierData(owner, subject).valueChange;
}

std::int32_t MapListenerSim::getExitModifierValue(const Value& owner, const Value& subject) const {
    // The subject is taken as given here; the default one stands in only on entering.
    return simulate(_listenerData["leave"], owner, subject).valueChange;
}

} // namespace zanderly::views
