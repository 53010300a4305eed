#pragma once

#include "ui/widgets/tips/IHeroTipContent.h"

#include <functional>

namespace zanderly::gui {
class GUITrigger;
}

namespace zanderly::ui {

/// The base of a hero tip's content that is its own container.
class TipContent : public gui::GUIContainer, public IHeroTipContent {
public:
    /// May be empty. It is let go when the tip closes.
    using Callback = std::function<void()>;

    Ref<gui::GUIContainer> getContainer() final;
    TipLayout getLayout() const override { return TipLayout::SMALL_LAYOUT; }
    bool handlesClosing() const override { return true; }

    void dispose() override;

protected:
    virtual void build() = 0;

    /// A text whose box is centred across the balloon, with its top at `y`.
    void addText(std::string_view text, std::string_view style, Size box, double y, bool middle = false);
    /// The title and text of a small balloon, with or without room for buttons below.
    void addSpeech(std::string_view title, std::string_view text, bool aboveButtons);
    /// A tap on the button is the content's one answer: it runs the callback and closes the tip.
    void addAnswer(const Ref<gui::GUITrigger>& button, Point at, Callback callback);
    /// The green and the red button, side by side.
    void addYesAndNo(double y, Callback yes, Callback no);
    /// For a tip that closes without an answer.
    void setExitCallback(Callback callback) { _exitCallback = std::move(callback); }

    static Ref<gui::GUITrigger> okButton();

    /// Where the buttons of a small balloon stand.
    static constexpr double kButtonsY = 170;

private:
    void answer(std::size_t index);

    std::vector<Callback> _answers;
    Callback _exitCallback;
};

} // namespace zanderly::ui
