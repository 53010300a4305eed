#include "shell/input/EdgeScroll.h"

#include "base/Numbers.h"

#include <algorithm>

namespace zanderly::shell {
namespace {

constexpr double EDGE_PERCENTAGE_WIDTH = 0.15;
constexpr double MIN_SPEED = 1;
constexpr double MAX_SPEED = 30;

double whole(double number) {
    return toInt32(number);
}

double speedAt(double depth, double band) {
    return whole(depth / band * (MAX_SPEED - MIN_SPEED) + MIN_SPEED);
}

} // namespace

std::optional<Point> edgeScrollStep(Point pointer, Size stage) {
    // A mouse held outside the window scrolls as fast as at the window's border, not ever faster.
    const Point p{whole(std::clamp(pointer.x, 0.0, stage.width)), whole(std::clamp(pointer.y, 0.0, stage.height))};
    const Size band{whole(stage.width * EDGE_PERCENTAGE_WIDTH), whole(stage.height * EDGE_PERCENTAGE_WIDTH)};
    const Rect noMoveRect = Rect{0, 0, stage.width, stage.height}.inflated(-band.width, -band.height);
    if (noMoveRect.contains(p))
        return std::nullopt;

    // The axis whose border was not crossed follows in the direction from the centre.
    const Point fromCenter{whole(p.x - stage.width / 2), whole(p.y - stage.height / 2)};
    Point depth;
    if (p.x >= noMoveRect.right() || p.x <= noMoveRect.left()) {
        depth.x = p.x - (p.x >= noMoveRect.right() ? noMoveRect.right() : noMoveRect.left());
        depth.y = whole(fromCenter.y * depth.x / fromCenter.x);
    } else {
        depth.y = p.y - (p.y >= noMoveRect.bottom() ? noMoveRect.bottom() : noMoveRect.top());
        depth.x = whole(fromCenter.x * depth.y / fromCenter.y);
    }
    return Point{speedAt(depth.x, band.width), speedAt(depth.y, band.height)};
}

} // namespace zanderly::shell
