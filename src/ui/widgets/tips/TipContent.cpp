/*
 * Lets a tip's content build itself and makes sure that it is answered at most once. Buttons
 * register callbacks by index; a tap runs one of them and then dispatches finished, on which the
 * tip disposes of the content. Closing without an answer runs the exit callback instead.
 */
#include "ui/widgets/tips/TipContent.h"

#include "gui/Elements.h"
#include "shell/TextIds.h"

namespace zanderly::ui {
namespace {

constexpr int kButtonWidth = 308;
constexpr double kButtonAside = 175;

constexpr Size kTitleBox{696, 64};
constexpr double kTitleTop = -220;
constexpr Size kTextBox{593, 280};
constexpr Size kShortTextBox{593, 221};
constexpr double kTextTop = -130;

} // namespace

Ref<gui::GUIContainer> TipContent::getContainer() {
    build();
    return this;
}

void TipContent::addText(std::string_view text, std::string_view style, Size box, double y, bool middle) {
    // Labels are placed by their left edge, so a box 696 wide starts at -348.
    add(gui::label(text, style, box), {-box.width / 2, y})->setVAlign(middle ? gui::VAlign::Middle : gui::VAlign::Top);
}

void TipContent::addSpeech(std::string_view title, std::string_view text, bool aboveButtons) {
    addText(title, "vignette_container_brown_50", kTitleBox, kTitleTop);
    addText(text, "describe_black_36", aboveButtons ? kShortTextBox : kTextBox, kTextTop, true);
}

Ref<gui::GUITrigger> TipContent::okButton() {
    return gui::button("button_green", kButtonWidth, TextIds::TIP_OK, "buttons_30");
}

void TipContent::addYesAndNo(double y, Callback yes, Callback no) {
    addAnswer(okButton(), {-kButtonAside, y}, std::move(yes));
    addAnswer(gui::button("button_red", kButtonWidth, TextIds::CANCEL, "buttons_30"), {kButtonAside, y}, std::move(no));
}

void TipContent::addAnswer(const Ref<gui::GUITrigger>& button, Point at, Callback callback) {
    // The index is taken before the callback is appended, so it is the callback's own place.
    add(button, at)->tapped.add(this, [this, index = _answers.size()] { answer(index); });
    _answers.push_back(std::move(callback));
}

void TipContent::answer(std::size_t index) {
    // Emptying the list first makes a second tap find nothing, and the local copy keeps the
    // callback alive while it runs.
    const std::vector<Callback> answers = std::exchange(_answers, {});
    // Dropped before finished leads to dispose(), which would otherwise run it after an answer.
    _exitCallback = {};
    if (index < answers.size() && answers[index])
        answers[index]();
    finished.dispatch();
}

void TipContent::dispose() {
    GUIContainer::dispose();
    _answers.clear();
    if (const Callback callback = std::exchange(_exitCallback, {}))
        callback();
}

} // namespace zanderly::ui
