#pragma once

#include "gui/images/GUIImage.h"
#include "gui/text/TextMarkup.h"

namespace zanderly::gui {

/// A text in a box, whose top left corner is the element's position. It shrinks to fit, and has no bounds.
class IText : public GUIImage {
public:
    virtual void setText(std::string_view text, const TextParameters& parameters = {}) = 0;
    /// Shows the text letter for letter, without reading markers or escapes in it.
    virtual void setLiteralText(std::string_view text) = 0;
    /// The text as it is shown.
    virtual std::string getText() const = 0;
    virtual void setStyle(std::string_view style) = 0;

    /// Aligns by "left", "center" or "right", until the style is next applied.
    virtual void setTextBehaviour(std::string_view justify) = 0;
    virtual void setHAlign(HAlign align) = 0;
    virtual void setVAlign(VAlign align) = 0;
    /// Takes effect with the next text or other change of layout.
    virtual void setMultiline(bool multiline) = 0;

    virtual void updateDimensions(int width, int height) = 0;
    double getTextWidth() const { return _box.width; }
    double getTextHeight() const { return _box.height; }

    const std::string& styleName() const { return _styleName; }

    /// How wide the text itself is.
    virtual double getProperTextWidth() const = 0;
    virtual int getNumLines() const = 0;

protected:
    IText(std::string_view style, Size box) : _styleName(style), _box(box) {}

    std::string _styleName;
    Size _box;
};

} // namespace zanderly::gui
