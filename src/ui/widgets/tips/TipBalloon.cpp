/*
 * Assembles a balloon from one corner picture used four times, edge pieces for the gaps and a
 * centre piece over the seams. The layout picks a scale and a spread, and the measured corners
 * then give the size that HeroTip uses to place things around the balloon.
 */
#include "ui/widgets/tips/TipBalloon.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"

namespace zanderly::ui {
namespace {

struct Shape {
    double scale;
    /// How far each corner piece stands from the middle.
    Point spread;
};

constexpr Shape shapeOf(TipLayout layout) {
    switch (layout) {
    case TipLayout::SMALL_LAYOUT: return {0.66, {}};
    case TipLayout::MEDIUM_LAYOUT: return {0.825, {}};
    case TipLayout::BIG_LAYOUT_WIDE: return {0.825, {70, 0}};
    case TipLayout::HUGE_LAYOUT: return {1, {70, 50}};
    default: return {1, {}};
    }
}

/// The centre piece reaches to that far from the edge, and so closes the seams between the others.
constexpr double kCentreInset = 30;
/// An edge piece reaches under the corners beside it.
constexpr double kOverlap = 4;
constexpr double kPointerInset = 2;

} // namespace

TipBalloon::TipBalloon(TipLayout layout) {
    const auto [scale, spread] = shapeOf(layout);
    Point corner;
    for (const double x : {-1, 1}) {
        for (const double y : {-1, 1}) {
            const auto quarter = gui::asset("gui_txt_baloon_big_qtr");
            // The signs of x and y mirror the picture, so that each copy grows outwards from the
            // middle.
            gui::GUIUtil::addTo(*this, *quarter, x * spread.x, y * spread.y, x * scale, y * scale);
            corner = Point{quarter->originalImageWidth, quarter->originalImageHeight} * scale;
        }
    }
    // Corners of 400 by 300 with a spread of 70 and 50 make a balloon of 940 by 700.
    const Point half = spread + corner;
    _size = {2 * half.x, 2 * half.y};

    const Point gap = spread + Point{kOverlap, kOverlap};
    for (const double side : {-1, 1}) {
        // Without a spread the corners meet and there is no gap to fill. A spread of 70 gives a
        // piece from -74 to 74.
        if (spread.x > 0)
            addStretched("gui_txt_baloon_big_side", 0, {-gap.x, side * spread.y}, {2 * gap.x, side * corner.y});
        // Turned by -90 degrees, the picture runs upwards from its origin, so it starts at the
        // lower end of the gap.
        if (spread.y > 0)
            addStretched("gui_txt_baloon_big_side", -90, {side * (half.x - corner.y), gap.y},
                         {side * corner.y, 2 * gap.y});
    }
    const Point centre = half - Point{kCentreInset, kCentreInset};
    addStretched("gui_txt_baloon_big_inside", 0, -centre, centre * 2);
    add(gui::asset("gui_txt_baloon_arrow"), {kPointerInset - half.x, 0})->setRotation(90);
}

void TipBalloon::addStretched(std::string_view name, double degrees, Point at, Point span) {
    const auto piece = gui::asset(name);
    piece->setRotation(degrees);
    Size picture{piece->originalImageWidth, piece->originalImageHeight};
    // The span is measured after turning: a picture of 50 by 200 counts as 200 by 50. This holds
    // for quarter turns only.
    if (degrees != 0)
        std::swap(picture.width, picture.height);
    gui::GUIUtil::addTo(*this, *piece, at.x, at.y, span.x / picture.width, span.y / picture.height);
}

} // namespace zanderly::ui
