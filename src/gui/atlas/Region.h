#pragma once

#include "vexlin/scene/Image.h"

namespace zanderly::gui {

/// How far each end of each edge of a picture moves inwards along that edge, as a share of its length. The first word
/// names the edge, the second its end.
struct CropInfo {
    double topLeft = 0;
    double leftTop = 0;
    double topRight = 0;
    double rightTop = 0;
    double bottomLeft = 0;
    double leftBottom = 0;
    double bottomRight = 0;
    double rightBottom = 0;

    /// What is left of the rectangle.
    vexlin::Quad cut(const Rect& whole) const;
};

/// Where a picture lies in its sheet, in texture coordinates.
struct Region {
    static Region fromRectData(double x, double y, double width, double height) {
        return {{x, y}, {x + width, y + height}};
    }

    /// Whether the picture is stored turned a quarter turn clockwise.
    bool rotated() const { return topLeft.x > bottomRight.x; }
    double width() const { return rotated() ? bottomRight.y - topLeft.y : bottomRight.x - topLeft.x; }
    double height() const { return rotated() ? topLeft.x - bottomRight.x : bottomRight.y - topLeft.y; }

    vexlin::Quad getUVsRaw(const CropInfo& crop) const;

    // The picture's own corners, wherever they lie.
    Point topLeft;
    Point bottomRight;
};

} // namespace zanderly::gui
