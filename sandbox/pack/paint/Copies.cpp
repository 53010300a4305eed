/*
 * Turns recipes into lists of placements, one `Matrix` for each copy. `repeated` goes in regular
 * steps, while `scattered` and `planted` draw from `Dice` and then sort their copies by `ty`. The
 * order of the draws is part of the result: one more draw in between would move the copies that
 * follow.
 */
#include "sandbox/pack/paint/Copies.h"

#include "base/Numbers.h"

#include <algorithm>
#include <random>

namespace zanderly::pack {

namespace {

// Columns lead right and down, rows left and down: column 3, row 1 lies 2 half tiles across and 4
// down.
constexpr Matrix kTilesToMap{kHalfTile.x, kHalfTile.y, -kHalfTile.x, kHalfTile.y};

/// Numbers from -0.5 to 0.5 that follow from a recipe's `seed`.
class Dice {
public:
    // The standard fixes the sequence of `std::minstd_rand`, so a seed gives the same numbers with
    // every library.
    explicit Dice(const Node& recipe) : _random(toUint32(Formula().number(recipe, "seed", 1)) * 7919 + 104729) {}

    double operator()() { return static_cast<double>(_random()) / std::minstd_rand::max() - 0.5; }

private:
    std::minstd_rand _random;
};

Point pairOf(const Node& record, std::string_view field) {
    const Node* node = record.find(field);
    return node ? Formula().pair(*node) : Point{};
}

} // namespace

std::vector<Matrix> repeated(const Node& repeat, const Matrix& first, const Formula& outer) {
    allowFields(repeat, "count step turn");
    const Point step = outer.point(repeat, "step");
    const double turn = toRadians(outer.number(repeat, "turn", 0));
    std::vector<Matrix> copies;
    // A count of 2.5 gives three copies, for i = 0, 1 and 2, and the first of them is not moved.
    for (int i = 0; i < outer.number(repeat, "count", 1); ++i)
        // NOLINTNEXTLINE(performance-inefficient-vector-operation): the count need not be whole
        copies.push_back(Matrix(first).rotate(turn * i).translate(step.x * i, step.y * i));
    return copies;
}

std::vector<Matrix> scattered(const Node& scatter, const Matrix& first, const Formula& outer) {
    allowFields(scatter, "count over tiles seed");
    Dice draw(scatter);
    const Node* tiles = scatter.find("tiles");
    // `tiles` goes before `over`. Either is the full extent, so 40 reaches 20 to each side.
    const Node* over = tiles ? tiles : scatter.find("over");
    const Point area = over ? outer.pair(*over) : Point{outer.box().width, outer.box().height};
    const Matrix toBox = tiles ? kTilesToMap : Matrix{};

    std::vector<Matrix> copies;
    for (int i = 0; i < outer.number(scatter, "count", 1); ++i) {
        // Braces fix the order of the two draws, which the arguments of a call would not.
        const Point offset = toBox.transformOffset({draw() * area.x, draw() * area.y});
        copies.push_back(Matrix(first).translate(offset.x, offset.y));
    }
    std::ranges::stable_sort(copies, {}, &Matrix::ty);
    return copies;
}

std::vector<Matrix> planted(const Node& lattice) {
    allowFields(lattice, "cols rows every astray seed x y");
    const Point columns = pairOf(lattice, "cols");
    const Point rows = pairOf(lattice, "rows");
    const double every = Formula().number(lattice, "every", 1);
    const double astray = Formula().number(lattice, "astray", 0);
    // A step of zero or less would keep the loops below from ending.
    if (every <= 0)
        lattice.refuse("the copies must stand apart");
    const auto isWithin = [&lattice](std::string_view axis, double place) {
        return !lattice.find(axis) || (place >= pairOf(lattice, axis).x && place <= pairOf(lattice, axis).y);
    };

    Dice draw(lattice);
    std::vector<Matrix> copies;
    for (double column = columns.x; column <= columns.y; column += every) {
        for (double row = rows.x; row <= rows.y; row += every) {
            const Point at = kTilesToMap.transformPoint({column + draw() * astray, row + draw() * astray});
            // The draw for mirroring is made only for a copy that is kept, so a change to `x` or
            // `y` also changes the copies after it. With `astray` at 0 none is mirrored.
            if (isWithin("x", at.x) && isWithin("y", at.y))
                copies.push_back({.a = draw() * astray < 0 ? -1.0 : 1.0, .tx = at.x, .ty = at.y});
        }
    }
    std::ranges::stable_sort(copies, {}, &Matrix::ty);
    return copies;
}

} // namespace zanderly::pack
