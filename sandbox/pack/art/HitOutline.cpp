/*
 * Finds the polygon in which a clip's animation can be hit. A "hit" setting decides it outright;
 * otherwise the ends of each sprite row's solid pixels are collected at the first frame and
 * reduced to the outermost points around a ring. Those come out in angular order, which suits the
 * triangle fan made from them.
 */
#include "sandbox/pack/art/HitOutline.h"

#include "base/Numbers.h"
#include "sandbox/pack/paint/Formula.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

constexpr int kDirections = 24;
/// Shadows and glows are fainter than this.
constexpr std::uint32_t kSolidAlpha = 128;

/// Adds both ends of each row's solid stretch.
void appendSolidEnds(std::vector<Point>& points, const Sprite& sprite, const Matrix& pose) {
    const Raster& raster = sprite.raster;
    const double pixel = sprite.area.width / raster.width;
    for (int y = 0; y < raster.height; ++y) {
        int first = 0;
        int end = raster.width;
        while (first < end && alphaOf(raster.at(first, y)) < kSolidAlpha)
            ++first;
        while (first < end && alphaOf(raster.at(end - 1, y)) < kSolidAlpha)
            --end;
        // A row without a solid pixel adds nothing.
        if (first == end)
            continue;
        // With pixels 3 to 6 solid, the ends are 3 and 7, so the last pixel is covered to its far
        // edge. The height is the row's middle.
        for (const double x : {first, end})
            points.push_back(pose.transformPoint(sprite.area.topLeft() + Point{x, y + 0.5} * pixel));
    }
}

/// The outermost point in each of a ring of directions.
std::vector<Point> outermost(const std::vector<Point>& points) {
    std::vector<Point> outline;
    for (int i = 0; i < kDirections && !points.empty(); ++i) {
        // The half step keeps the directions off the axes, where all points of a straight edge
        // would tie. A rectangle thus gives just its four corners, each found six times and kept
        // once.
        const double angle = 2 * kPi * (i + 0.5) / kDirections;
        const Point along{std::cos(angle), std::sin(angle)};
        const Point found = std::ranges::max(points, {}, [along](Point p) { return p.x * along.x + p.y * along.y; });
        if (std::ranges::find(outline, found) == outline.end())
            outline.push_back(found);
    }
    return outline;
}

} // namespace

std::vector<Point> hitOutline(const ClipAnimation& animation, const std::vector<Sprite>& sprites) {
    std::vector<Point> points;
    if (const Node* hit = animation.settings.find("hit")) {
        // "none" has no children, so it passes and returns an empty outline.
        if (hit->scalar != "none" && hit->children.size() < 3)
            hit->refuse("none, or a list of three or more points, is expected");
        for (const Node& corner : hit->children)
            points.push_back(Formula().point(corner));
        return points;
    }
    // Something that pops up has no size at its first frame.
    for (const ClipPart& part : animation.parts) {
        const Matrix pose = animation.poseOf(part, 0).matrix;
        // A part scaled to 0.5 both ways has a determinant of 0.25 and is measured unposed; at 0.8
        // it has 0.64 and keeps its pose. The absolute value lets mirrored parts keep theirs.
        appendSolidEnds(points, sprites[part.drawing], std::abs(pose.determinant()) < 0.5 ? Matrix() : pose);
    }
    return outermost(points);
}

} // namespace zanderly::pack
