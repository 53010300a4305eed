#pragma once

#include "gui/Elements.h"

namespace zanderly::behaviours {
class AnimalMoodManager;
class ControllerAnimal;
} // namespace zanderly::behaviours
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

/// Lists an animal's moods with their states and what each earns, around its origin. It keeps itself up to date.
class ConditionTooltip final : public gui::GUIContainer {
public:
    explicit ConditionTooltip(const world::WorldObject& animal);

private:
    void constructed() override;
    void addBalloon(double halfHeight);
    void update();
    void addMoodRow(const Value& row, double y);

    Ref<behaviours::ControllerAnimal> _animal;
    /// Empty for an animal without moods.
    Ref<behaviours::AnimalMoodManager> _moods;
    Ref<gui::GUIContainer> _moodRows;
    Ref<gui::GUITextField> _donationRate;
};

} // namespace zanderly::ui
