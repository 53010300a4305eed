/*
 * Carries out the `IText` calls on one native text. A new style name or box is stored first, and
 * the private `applyStyle` and `applyBox` then bring the native text in line with it.
 */
#pragma once

#include "gui/text/IText.h"

namespace zanderly::vexlin {
class NativeText;
}

namespace zanderly::gui {

/// A text drawn by the device's text engine, for characters that the atlas fonts lack. It shows no icons.
class GUIUnicodeTextField : public IText {
public:
    GUIUnicodeTextField(std::string_view style, double width, double height, std::string_view text = {},
                        const TextParameters& parameters = {});

    void setText(std::string_view text, const TextParameters& parameters = {}) override;
    void setLiteralText(std::string_view text) override;
    std::string getText() const override;
    void setStyle(std::string_view style) override;

    void setTextBehaviour(std::string_view justify) override;
    void setHAlign(HAlign align) override;
    void setVAlign(VAlign align) override;
    void setMultiline(bool multiline) override;
    void updateDimensions(int width, int height) override;

    double getProperTextWidth() const override;
    int getNumLines() const override { return 1; }

    void dispose() override;

private:
    void applyStyle();
    // Also part of `applyStyle`, so a new style updates the bounds as well.
    void applyBox();
    // Kept apart from the virtual `setText` so that the constructor can use it too.
    void show(std::string_view text, const TextParameters& parameters);

    Ref<vexlin::NativeText> _nativeText;
};

} // namespace zanderly::gui
