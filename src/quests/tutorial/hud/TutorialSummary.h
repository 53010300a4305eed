#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::quests {

class StepSlot;

/// The panel that lists a chain's steps, with a tick on each that is done.
class TutorialSummary final : public gui::GUIContainer {
public:
    static constexpr int VERTICAL = 0;
    static constexpr int HORIZONTAL = 1;

    TutorialSummary(Value chainRow, int orientation) : _row(std::move(chainRow)), _orientation(orientation) {}

    void setCompleted(std::size_t doneSteps);
    /// In the order of the chain.
    const std::vector<Ref<StepSlot>>& slots() const { return _slots; }

private:
    void constructed() override;
    void buildHorizontal();
    void buildVertical();

    Value _row;
    int _orientation;
    std::vector<Ref<StepSlot>> _slots;
};

/// One step of the summary: its number, label and picture, or its tick once it is done.
class StepSlot final : public gui::GUIContainer {
public:
    StepSlot(const Value& stepId, int number, int orientation);

    void setCompleted(bool completed);
    bool completed() const { return _done->visible(); }

private:
    void constructed() override;

    Value _stepRow;
    int _number;
    int _orientation;
    Ref<gui::GUIContainer> _picture;
    Ref<gui::GUIContainer> _done;
};

} // namespace zanderly::quests
