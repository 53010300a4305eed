#pragma once

#include "base/Value.h"
#include "views/indicators/IIndicatorBehaviour.h"

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::views {

/// What is on an animal's mind: a thought cloud with the picture of a mood or condition, or that row's effect clip.
class AnimalMoodIndicator final : public IIndicatorBehaviour {
public:
    /// From a row of "animal_moods" or "animal_conditions".
    explicit AnimalMoodIndicator(Value row) : _row(std::move(row)) {}

    vexlin::Node& setup() override;
    void destroy() override;
    Ref<vexlin::Node> tapArea() const override { return _tapArea; }

private:
    void addCloud();
    void addEffect(std::string_view clipName);

    Value _row;
    Ref<gui::GUIContainer> _container;
    Ref<vexlin::Node> _tapArea;
};

} // namespace zanderly::views
