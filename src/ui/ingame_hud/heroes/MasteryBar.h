#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// How well a job is mastered, and will be once the running one is done, with the bonus that each step brings. It
/// reaches to the right of its origin.
class MasteryBar final : public gui::GUIContainer {
public:
    static constexpr double kWidth = 548;

    MasteryBar(double count, double pending, double mastery) : _count(count), _pending(pending), _mastery(mastery) {}

private:
    void constructed() override;
    void addSteps();

    double _count;
    double _pending;
    double _mastery;
};

} // namespace zanderly::ui
