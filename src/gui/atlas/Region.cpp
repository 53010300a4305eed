/*
 * Turns a crop, given as shares of the edges, into four corner points and carries them into the
 * texture coordinates of the sheet.
 */
#include "gui/atlas/Region.h"

namespace zanderly::gui {

vexlin::Quad CropInfo::cut(const Rect& whole) const {
    const double w = whole.width;
    const double h = whole.height;
    return {.topLeft = {whole.left() + topLeft * w, whole.top() + leftTop * h},
            .topRight = {whole.right() - topRight * w, whole.top() + rightTop * h},
            .bottomLeft = {whole.left() + bottomLeft * w, whole.bottom() - leftBottom * h},
            .bottomRight = {whole.right() - bottomRight * w, whole.bottom() - rightBottom * h}};
}

vexlin::Quad Region::getUVsRaw(const CropInfo& crop) const {
    const vexlin::Quad kept = crop.cut({0, 0, width(), height()});
    // A turned picture's x axis runs down the sheet and its y axis runs left, so (3, 1) lands at
    // topLeft + (-1, 3).
    const auto inSheet = [this](Point p) { return topLeft + (rotated() ? Point{-p.y, p.x} : p); };
    return {inSheet(kept.topLeft), inSheet(kept.topRight), inSheet(kept.bottomLeft), inSheet(kept.bottomRight)};
}

} // namespace zanderly::gui
