/*
 * Points the straight bar upwards: a distance of 30 along it becomes a y of -30, since y grows
 * downwards.
 */
#pragma once

#include "gui/bars/GUIProgressBar.h"

namespace zanderly::gui {

/// A bar that fills upwards from its origin.
class GUIVerticalProgressBar : public GUIProgressBar {
public:
    explicit GUIVerticalProgressBar(double size, bool dynamicStyle = false, bool allowAlpha = false)
        : GUIProgressBar(size, dynamicStyle, allowAlpha) {}

private:
    // `create` calls this once for each piece, before it places the first one.
    void orient(GUIImage& piece) override { piece.setRotation(-90); }
    void placeAlong(GUIImage& piece, double distance) override { piece.setY(-distance); }
    void scaleAlong(GUIImage& piece, double scale) override { piece.setScaleY(scale); }
};

} // namespace zanderly::gui
