#include "sandbox/pack/art/Sheets.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>

namespace zanderly::pack {

namespace {

constexpr int kBorder = 2;
constexpr int kSmallestSide = 64;
constexpr int kUsualSide = 2048;
constexpr int kLargestSide = 4096;
/// How many widths a sheet that holds everything is tried at, with each measure of growth, since placing each raster
/// where it grows the sheet least can run down one edge into a long strip.
constexpr int kWidthTrials = 8;
constexpr int kBlock = 4;

using Places = std::vector<Sheets::Place>;

/// The positions from 0 to `count`, the tallest thing first.
template <class HeightOf>
std::vector<std::size_t> tallestFirst(std::size_t count, HeightOf heightOf) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), heightOf);
    return order;
}

/// What a place costs: how much it grows the used part's area, or first its longer side, which keeps it square.
enum class Growth { Area, LongerSide };

/// One sheet, with the rectangles that are still free, overlapping. A raster goes wherever it grows the used part
/// least, so that the room beside a tall raster goes to shorter ones instead of being left as a gap in a row.
class Sheet {
public:
    Sheet(int width, int height, Growth growth = Growth::Area) : _free{{0, 0, width, height}}, _growth(growth) {}

    /// Takes all of the group, or none of it.
    std::optional<Places> add(const Sheets::Group& group) {
        Sheet trial = *this;
        Places places(group.size());
        for (const std::size_t i : tallestFirst(group.size(), [&](std::size_t i) { return group[i]->height; })) {
            if (!trial.add(group[i]->width + 2 * kBorder, group[i]->height + 2 * kBorder, places[i]))
                return std::nullopt;
        }
        *this = trial;
        return places;
    }

    /// Only as large as what it holds, since the GPU keeps every texel of it. Whole blocks of four, so that the sheet
    /// could also be block-compressed.
    Raster blank() const { return Raster::blank(0, 0, wholeBlocks(_right), wholeBlocks(_bottom)); }

    long area() const { return static_cast<long>(wholeBlocks(_right)) * wholeBlocks(_bottom); }

private:
    static int wholeBlocks(int used) { return (std::max(used, 1) + kBlock - 1) / kBlock * kBlock; }

    struct Area {
        int x;
        int y;
        int width;
        int height;

        int right() const { return x + width; }
        int bottom() const { return y + height; }
        bool contains(const Area& other) const {
            return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
        }
        bool overlaps(const Area& other) const {
            return other.x < right() && other.right() > x && other.y < bottom() && other.bottom() > y;
        }
    };

    bool add(int width, int height, Sheets::Place& place) {
        // The place that grows the used part of the sheet least, since only that part is kept; then the highest.
        const Area* best = nullptr;
        std::tuple<int, long, int, int> bestFit;
        for (const Area& area : _free) {
            if (area.width < width || area.height < height)
                continue;
            const int right = std::max(_right, area.x + width);
            const int bottom = std::max(_bottom, area.y + height);
            const int longerSide = _growth == Growth::LongerSide ? std::max(right, bottom) : 0;
            const std::tuple fit{longerSide, static_cast<long>(right) * bottom, area.y, area.x};
            if (!best || fit < bestFit) {
                best = &area;
                bestFit = fit;
            }
        }
        if (!best)
            return false;
        const Area used{best->x, best->y, width, height};
        place = {0, used.x + kBorder, used.y + kBorder};
        _right = std::max(_right, used.right());
        _bottom = std::max(_bottom, used.bottom());
        split(used);
        return true;
    }

    /// Keeps, of every free rectangle, what lies beside the used one, and then only the rectangles that no other holds.
    void split(const Area& used) {
        std::vector<Area> free;
        for (const Area& area : _free) {
            if (!area.overlaps(used)) {
                free.push_back(area);
                continue;
            }
            if (used.x > area.x)
                free.push_back({area.x, area.y, used.x - area.x, area.height});
            if (used.right() < area.right())
                free.push_back({used.right(), area.y, area.right() - used.right(), area.height});
            if (used.y > area.y)
                free.push_back({area.x, area.y, area.width, used.y - area.y});
            if (used.bottom() < area.bottom())
                free.push_back({area.x, used.bottom(), area.width, area.bottom() - used.bottom()});
        }
        _free.clear();
        for (std::size_t i = 0; i < free.size(); ++i) {
            const auto heldElsewhere = [&](std::size_t j) {
                return j != i && free[j].contains(free[i]) && (!free[i].contains(free[j]) || j < i);
            };
            bool held = false;
            for (std::size_t j = 0; j < free.size() && !held; ++j)
                held = heldElsewhere(j);
            if (!held)
                _free.push_back(free[i]);
        }
    }

    std::vector<Area> _free;
    Growth _growth;
    int _right = 0;
    int _bottom = 0;
};

/// The smallest sheet that holds everything, or else the usual one.
int sideFor(const std::vector<Sheets::Group>& groups) {
    Sheets::Group all;
    for (const Sheets::Group& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    int side = kSmallestSide;
    while (side < kUsualSide && !Sheet(side, side).add(all))
        side *= 2;
    return side;
}

struct Bounds {
    int width;
    int height;
    Growth growth;
};

Places addToAny(std::vector<Sheet>& sheets, const Sheets::Group& group, const Bounds& bounds) {
    for (std::size_t sheet = 0;; ++sheet) {
        if (sheet == sheets.size()) {
            if (Sheet(bounds.width, bounds.height).add(group))
                sheets.emplace_back(bounds.width, bounds.height, bounds.growth);
            else
                sheets.emplace_back(kLargestSide, kLargestSide, bounds.growth);
        }
        if (std::optional<Places> places = sheets[sheet].add(group)) {
            for (Sheets::Place& place : *places)
                place.sheet = sheet;
            return *places;
        }
    }
}

struct Packing {
    std::vector<Sheet> sheets;
    std::vector<Places> places;
};

Packing pack(const std::vector<Sheets::Group>& groups, const std::vector<std::size_t>& order, const Bounds& bounds) {
    Packing packing{{}, std::vector<Places>(groups.size())};
    for (const std::size_t group : order)
        packing.places[group] = addToAny(packing.sheets, groups[group], bounds);
    return packing;
}

} // namespace

bool Sheets::fits(const Group& group) {
    return Sheet(kLargestSide, kLargestSide).add(group).has_value();
}

Sheets::Sheets(const std::vector<Group>& groups) : _places(groups.size()), _regions(groups.size()) {
    const auto heightOf = [&](std::size_t group) {
        return groups[group].empty() ? 0 : std::ranges::max(groups[group], {}, &Raster::height)->height;
    };
    const int side = sideFor(groups);
    const std::vector<std::size_t> order = tallestFirst(groups.size(), heightOf);
    Packing best = pack(groups, order, {side, side, Growth::Area});
    for (const Growth growth : {Growth::Area, Growth::LongerSide}) {
        for (int trial = 1; trial <= kWidthTrials && best.sheets.size() == 1; ++trial) {
            Packing other = pack(groups, order, {side * trial / kWidthTrials, side, growth});
            if (other.sheets.size() == 1 && other.sheets[0].area() < best.sheets[0].area())
                best = std::move(other);
        }
    }
    _places = std::move(best.places);
    for (const Sheet& sheet : best.sheets)
        _rasters.push_back(sheet.blank());

    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t member = 0; const Raster* raster : groups[group]) {
            const Place at = _places[group][member++];
            Raster& sheet = _rasters[at.sheet];
            sheet.stamp(*raster, at.x, at.y, kBorder);
            const double width = sheet.width, height = sheet.height;
            _regions[group].push_back({at.x / width, at.y / height, raster->width / width, raster->height / height});
        }
    }
}

} // namespace zanderly::pack
