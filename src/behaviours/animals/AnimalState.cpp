/*
 * Runs the scripts of a content row with the animal as their target, and keeps the id of the one
 * indicator that the state shows, so that leaving the state can take it down again.
 */
#include "behaviours/animals/AnimalState.h"

#include "script/language/ReusableContext.h"
#include "script/language/Stack.h"
#include "script/targets/TargetObject.h"
#include "views/indicators/AnimalMoodIndicator.h"
#include "views/indicators/IndicatorView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

AnimalState::AnimalState(Value row, world::WorldObject& animal) : _animal(animal), _data(std::move(row)) {}

void AnimalState::leave() {
    run("leave");
    hideIndicator();
}

Ref<script::Stack> AnimalState::run(std::string_view field) const {
    return script::ReusableContext::of(_data[field])->executeTargets({make<script::TargetObject>(*_animal)});
}

void AnimalState::showIndicator(const Value& row, world::AdditionalViewPriority priority) {
    _viewId =
        _animal->showAdditionalView(views::IndicatorView::request(*make<views::AnimalMoodIndicator>(row), priority));
}

void AnimalState::hideIndicator() {
    // The exchange empties the id, so hiding a second time, or without having shown anything, does
    // nothing.
    if (_viewId)
        _animal->hideAdditionalViews(world::INDICATOR_VIEW, std::exchange(_viewId, {}));
}

} // namespace zanderly::behaviours
