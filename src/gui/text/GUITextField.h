#pragma once

#include "gui/text/IText.h"

#include <functional>

namespace zanderly::vexlin {
class MaterialDistanceFieldOutline;
class Text;
} // namespace zanderly::vexlin

namespace zanderly::gui {

/// A text in the atlas fonts, with inline icons. It starts centred at the top of its box, and takes no touches.
class GUITextField : public IText {
public:
    GUITextField(std::string_view style, double width, double height, std::string_view text = {},
                 TextParameters parameters = {});

    /// Has every live field take its style again, after a change of language or a loss of the GPU context.
    static void revalidateAll();

    void setText(std::string_view text, const TextParameters& parameters = {}) override;
    void setLiteralText(std::string_view text) override;
    std::string getText() const override;
    /// Also turns word wrap on again.
    void setStyle(std::string_view style) override;

    void setTextBehaviour(std::string_view justify) override;
    void setHAlign(HAlign align) override;
    void setVAlign(VAlign align) override;
    bool multiline() const;
    void setMultiline(bool multiline) override;
    void updateDimensions(int width, int height) override;

    /// The index counts UTF-16 units.
    Rect getCharBoundaries(int index) const;
    // From the first character to the last.
    double getProperTextWidth() const override;
    double getProperTextHeight() const;
    int getNumLines() const override;
    /// Calls back once the text is laid out in its font: at once if the font is there, else when it arrives. A layout
    /// by the text's measures waits for it.
    void whenLaidOut(Object& owner, std::function<void()> callback);

    void strikeThrough(std::uint32_t color = 0xFF0000);
    void clearStrikeThrough();

    void dispose() override;

protected:
    void constructed() override;

private:
    std::optional<Rect> characterSpan() const;
    void show(std::string marked, std::vector<std::string> icons);
    void applyFont();
    void updateDecorations();
    void updateIcons();
    void placeIcons();
    void updateStrikeThrough();

    Ref<vexlin::MaterialDistanceFieldOutline> _cutoutTextColor;
    Ref<vexlin::Text> _textFront;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Top;

    /// After the markup, with a marker for each of `_inlineImages`.
    std::string _markedText;
    TextParameters _firstParameters;
    bool _wrapChanged = false;

    std::vector<std::string> _inlineImages;
    std::vector<Ref<GUIImage>> _graphicsList;
    std::optional<std::uint32_t> _strikeThroughColor;
    Ref<GUIImage> _strikeThroughImg;
};

} // namespace zanderly::gui
