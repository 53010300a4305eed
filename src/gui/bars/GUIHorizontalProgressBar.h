#pragma once

#include "gui/bars/GUIProgressBar.h"
#include "gui/text/Alignment.h"

namespace zanderly::gui {

/// A bar that fills to the right of its origin, and may carry a label.
class GUIHorizontalProgressBar : public GUIProgressBar {
public:
    explicit GUIHorizontalProgressBar(double size, bool dynamicStyle = false, bool allowAlpha = false)
        : GUIProgressBar(size, dynamicStyle, allowAlpha) {}

    GUIHorizontalProgressBar& addTextField(std::string_view textStyle, double height, std::string_view text = {},
                                           HAlign hAlign = HAlign::Center);
    Ref<GUITextField> getLabel() const override { return _label; }

private:
    void orient(GUIImage&) override {}
    void placeAlong(GUIImage& piece, double distance) override { piece.setX(distance); }
    void scaleAlong(GUIImage& piece, double scale) override { piece.setScaleX(scale); }

    Ref<GUITextField> _label;
};

} // namespace zanderly::gui
