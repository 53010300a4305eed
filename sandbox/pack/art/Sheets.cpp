#include "sandbox/pack/art/Sheets.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace zanderly::pack {

namespace {

constexpr int kBorder = 2;
constexpr int kSmallestSide = 64;
constexpr int kUsualSide = 2048;
constexpr int kLargestSide = 4096;

using Places = std::vector<Sheets::Place>;

/// The positions from 0 to `count`, the tallest thing first.
template <class HeightOf>
std::vector<std::size_t> tallestFirst(std::size_t count, HeightOf heightOf) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), heightOf);
    return order;
}

/// One square sheet that fills up in rows.
class Shelves {
public:
    explicit Shelves(int side) : _side(side) {}

    /// Takes all of the group, or none of it.
    std::optional<Places> add(const Sheets::Group& group) {
        Shelves trial = *this;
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
    Raster blank() const {
        constexpr int kBlock = 4;
        const auto side = [](int used) { return (std::max(used, 1) + kBlock - 1) / kBlock * kBlock; };
        return Raster::blank(0, 0, side(_right), side(_bottom));
    }

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    bool add(int width, int height, Sheets::Place& place) {
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves) {
            if (shelf.height >= height && shelf.used + width <= _side && (!best || shelf.height < best->height))
                best = &shelf;
        }
        if (!best) {
            if (width > _side || _bottom + height > _side)
                return false;
            best = &_shelves.emplace_back(Shelf{_bottom, height, 0});
            _bottom += height;
        }
        place = {0, best->used + kBorder, best->top + kBorder};
        best->used += width;
        _right = std::max(_right, best->used);
        return true;
    }

    int _side;
    int _right = 0;
    int _bottom = 0;
    std::vector<Shelf> _shelves;
};

/// The smallest sheet that holds everything, or else the usual one.
int sideFor(const std::vector<Sheets::Group>& groups) {
    Sheets::Group all;
    for (const Sheets::Group& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    int side = kSmallestSide;
    while (side < kUsualSide && !Shelves(side).add(all))
        side *= 2;
    return side;
}

Places addToAny(std::vector<Shelves>& sheets, const Sheets::Group& group, int side) {
    for (std::size_t sheet = 0;; ++sheet) {
        if (sheet == sheets.size())
            sheets.emplace_back(Shelves(side).add(group) ? side : kLargestSide);
        if (std::optional<Places> places = sheets[sheet].add(group)) {
            for (Sheets::Place& place : *places)
                place.sheet = sheet;
            return *places;
        }
    }
}

} // namespace

bool Sheets::fits(const Group& group) {
    return Shelves(kLargestSide).add(group).has_value();
}

Sheets::Sheets(const std::vector<Group>& groups) : _places(groups.size()), _regions(groups.size()) {
    const auto heightOf = [&](std::size_t group) {
        return groups[group].empty() ? 0 : std::ranges::max(groups[group], {}, &Raster::height)->height;
    };
    const int side = sideFor(groups);
    std::vector<Shelves> sheets;
    for (const std::size_t group : tallestFirst(groups.size(), heightOf))
        _places[group] = addToAny(sheets, groups[group], side);
    for (const Shelves& shelves : sheets)
        _rasters.push_back(shelves.blank());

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
