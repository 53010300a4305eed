#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::quests {

class TutorialHints;
class TutorialStep;
class TutorialSummary;

/// The overlay of one chain: the dimming blend, the summary of its steps and the hints of the current step. Its origin
/// is the screen's middle and its units are the interface's, and it never takes a touch.
class TutorialHud final : public gui::GUIContainer {
public:
    static constexpr std::string_view BLEND_FULL = "full";
    static constexpr std::string_view BLEND_TOP = "top";
    static constexpr std::string_view BLEND_BOTTOM = "bottom";
    static constexpr std::string_view BLEND_LEFT = "left";
    static constexpr std::string_view BLEND_RIGHT = "right";

    explicit TutorialHud(Value chainRow) : _row(std::move(chainRow)) {}

    /// Throws for a hint that "tutorial_hints" lacks in any step of the chain.
    static void checkHints(const Value& chainRow);

    void setCompleted(std::size_t doneSteps);
    void setActiveStep(TutorialStep& step);
    void show();
    void hide();
    /// Places the blend and the summary for the screen's present width.
    void layout();
    void dispose() override;

private:
    void constructed() override;

    Value _row;
    std::string _blend;
    std::vector<Ref<gui::GUIContainer>> _blendImages;
    Ref<TutorialSummary> _summary;
    std::vector<Ref<TutorialHints>> _hints;
    std::size_t _done = 0;
};

} // namespace zanderly::quests
