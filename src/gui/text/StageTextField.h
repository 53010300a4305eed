#pragma once

#include "gui/text/TextMarkup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zanderly::gui {

/// The look of a text style on the display list. An unknown name gives "title_and_time".
platform::TextFormat getTextFormat(std::string_view style);

/// A styled text on the display list, for the screens that show before the renderer does. It shrinks to fit its box,
/// and what stands between two "%b" is set off. It takes no touches unless it is told to.
class StageTextField : public platform::TextField {
public:
    StageTextField(std::string_view style, Size box, std::string_view text = {}, const TextParameters& parameters = {});

    /// After every text that is set.
    Signal<> updated;
    /// The player has pressed Enter or left the field, in input mode.
    Signal<> edited;

    void setText(std::string_view text, const TextParameters& parameters = {});
    void setStyle(std::string_view style);
    /// Aligns by "left", "center" or "right".
    void setTextBehaviour(std::string_view justify);
    void updateDimensions(Size box);

    /// Makes it one editable line, until Enter, Escape or `switchToDisplayMode`.
    void switchToInputMode();
    void switchToDisplayMode();
    void forceFocus();

private:
    void scaleText();
    void onKeyPressed(const platform::KeyboardEvent& key);

    std::string _style;
};

} // namespace zanderly::gui
