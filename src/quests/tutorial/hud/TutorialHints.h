#pragma once

#include "base/Value.h"
#include "gui/ControlIds.h"
#include "gui/GUIContainer.h"

namespace zanderly::quests {

class TutorialStep;

/// One pointing hand or speech cloud of a step, placed each frame from its row's `position`.
class TutorialHint : public gui::GUIContainer {
public:
    static constexpr std::string_view CENTER = ControlIds::ANCHOR_CENTER;
    static constexpr std::string_view TARGET = ControlIds::ANCHOR_TARGET;

    TutorialHint(TutorialStep& step, Value row) : _step(step), _row(std::move(row)) {}

    void updatePosition();

protected:
    const Value& row() const { return _row; }
    /// Called at each new position, in the hints' reference units.
    virtual void placed() {}

private:
    Weak<TutorialStep> _step;
    Value _row;
    Weak<gui::GUIContainer> _anchor;
};

/// The hints of one step, which follow their anchors while they are shown.
class TutorialHints final : public gui::GUIContainer {
public:
    explicit TutorialHints(TutorialStep& step) : _step(step) {}

    void show();
    void hide();
    void dispose() override;
    const std::vector<Ref<TutorialHint>>& hints() const { return _hints; }
    bool isFor(const TutorialStep& step) const { return _step.get() == &step; }

private:
    void constructed() override;
    void update();

    Weak<TutorialStep> _step;
    std::vector<Ref<TutorialHint>> _hints;
};

/// Makes a hand or a cloud for a row of "tutorial_hints".
Ref<TutorialHint> makeHint(TutorialStep& step, const Value& row);

} // namespace zanderly::quests
