/*
 * Finds out what donation modifier a state gives by running its "enter" script in a simulation and
 * reading the result from the dummy that takes the animal's place.
 */
#include "behaviours/animals/AnimalMoodState.h"

#include "behaviours/animals/ControllerAnimal.h"
#include "link/Content.h"
#include "script/simulation/DummyObject.h"
#include "script/simulation/Simulation.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

AnimalMoodState::AnimalMoodState(const Value& id, world::WorldObject& animal)
    : AnimalState(G::cnt->getData(T::ANIMAL_MOODS_STATES, id), animal) {}

std::int32_t AnimalMoodState::donation() {
    // The optional also remembers a result of 0, so the simulation runs once per state object.
    if (!_donation) {
        const script::Simulation whatIf;
        whatIf->initSequence(make<script::Sequence>()->parseExpressions(data()["enter"]),
                             {make<script::TargetObject>(*_animal)});
        script::Properties& properties = whatIf->getDummies().front()->properties();
        // Without this, a modifier already among the dummy's properties would be taken for one
        // that the script had set.
        properties.deleteKey(ControllerAnimal::DONATION_MODIFIER);
        whatIf->execute();
        _donation = properties.getValue(ControllerAnimal::DONATION_MODIFIER).wholeOrZero();
    }
    return *_donation;
}

} // namespace zanderly::behaviours
