/*
 * Assembles a tooltip balloon from a near piece, a far piece and a fill stretched between them.
 * Positions are distances from the anchor along the direction that outwards() gives, so one layout
 * serves all orientations. The standard style also tells where the type marker goes, and that
 * point has to agree with the way its art is turned and mirrored.
 */
#include "ui/widgets/tooltip/TooltipStyles.h"

#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "ui/widgets/tooltip/Tooltip.h"

#include <stdexcept>

namespace zanderly::ui {
namespace {

/// Where the pieces of a balloon lie along its axis, to suit its art.
struct Pieces {
    double nearReach;
    /// The far piece starts that much short of the size.
    double farInset;
    /// The part of the size that the fill does not cover.
    double unfilled;
    double fillLength;
    double breadth;

    // The factor that makes the fill cover the rest of the size: for the standard pieces a size of
    // 351 gives (351 - 131) / 11 = 20. The size must exceed the unfilled part, or the factor is
    // zero or negative.
    double stretch(int size) const { return (size - unfilled) / fillLength; }
};

// In both sets the unfilled part is nearReach + farInset - 1: 55 + 77 - 1 = 131 and 86 + 1 - 1 =
// 86. The fill therefore runs one unit past the near piece's reach and leaves no gap. Change the
// three values together.
constexpr Pieces kStandard{.nearReach = 55, .farInset = 77, .unfilled = 131, .fillLength = 11, .breadth = 522};
constexpr Pieces kSmall{.nearReach = 86, .farInset = 1, .unfilled = 86, .fillLength = 26, .breadth = 180};
constexpr double kStandardScale = 0.5;
/// The small pieces are drawn lying down.
constexpr double kSmallTurn = 90;
constexpr double kCircleAside = 196;

bool isSideways(int orientation) {
    return orientation == Tooltip::HORIZONTAL_TOOLTIP_LEFT || orientation == Tooltip::HORIZONTAL_TOOLTIP_RIGHT;
}

// Y grows downwards. A value that is not listed counts as pointing up.
Point outwards(int orientation) {
    switch (orientation) {
    case Tooltip::VERTICAL_TOOLTIP_BOTTOM: return {0, 1};
    case Tooltip::HORIZONTAL_TOOLTIP_LEFT: return {-1, 0};
    case Tooltip::HORIZONTAL_TOOLTIP_RIGHT: return {1, 0};
    default: return {0, -1};
    }
}

} // namespace

void ITooltipStyle::addPiece(gui::GUIContainer& balloon, std::string_view name, double turn, double reach, double along,
                             double across) const {
    const auto piece = gui::asset(name);
    // The orientation doubles as an angle, so the constants in Tooltip cannot be renumbered
    // freely: their values turn the art.
    piece->setRotation(_orientation + turn);
    const Point at = outwards(_orientation) * reach;
    // The last two arguments are the stretches in x and y of the balloon. The axis lies along x
    // only when the balloon is sideways, hence the swap.
    if (isSideways(_orientation))
        gui::GUIUtil::addTo(balloon, *piece, at.x, at.y, along, across);
    else
        gui::GUIUtil::addTo(balloon, *piece, at.x, at.y, across, along);
}

Ref<gui::GUIContainer> StandardTooltipStyle::getBackground() const {
    // Turned to the left, the circle would be at the bottom. Mirroring brings it to the top.
    const double across = _orientation == Tooltip::HORIZONTAL_TOOLTIP_LEFT ? -kStandardScale : kStandardScale;
    const double farReach = _size - kStandard.farInset;
    auto balloon = make<gui::GUIContainer>();
    // The fill length is given at the standard scale, so the stretch is multiplied by that scale
    // once more. At size 351 the factor of 20 becomes 10.
    addPiece(*balloon, "tooltip_fill", 0, farReach, kStandard.stretch(_size) * kStandardScale, across);
    addPiece(*balloon, getTopStyle(), 0, farReach, kStandardScale, across);
    addPiece(*balloon, "tooltip_bottom_no_arrow", 0, kStandard.nearReach, kStandardScale, across);
    return balloon;
}

// At size 400 without an offset, a balloon pointing up has its marker at {-196, -400} and one
// pointing down at {196, 400}, since the art is turned around. Both sideways ones have it at y
// -196, which for the left one relies on the mirroring in getBackground.
Point StandardTooltipStyle::getTypeChildPosition(Point offset) const {
    const Point farEnd = outwards(_orientation) * _size + offset;
    if (isSideways(_orientation))
        return farEnd + Point{0, -kCircleAside};
    return farEnd + Point{_orientation == Tooltip::VERTICAL_TOOLTIP_BOTTOM ? kCircleAside : -kCircleAside, 0};
}

double StandardTooltipStyle::getGraphicWidth() const {
    return kStandard.breadth;
}

Ref<gui::GUIContainer> SmallTooltipStyle::getBackground() const {
    const double farReach = _size - kSmall.farInset;
    auto balloon = make<gui::GUIContainer>();
    addPiece(*balloon, "tooltip_small_fill", kSmallTurn, farReach, kSmall.stretch(_size), 1);
    addPiece(*balloon, "tooltip_top_small_no_icon", kSmallTurn, farReach, 1, 1);
    addPiece(*balloon, "tooltip_bottom_small_no_arrow", kSmallTurn, kSmall.nearReach, 1, 1);
    return balloon;
}

Point SmallTooltipStyle::getTypeChildPosition(Point) const {
    throw std::logic_error("Not supported by this style!");
}

double SmallTooltipStyle::getGraphicWidth() const {
    return kSmall.breadth;
}

} // namespace zanderly::ui
