#pragma once

#include "base/Geometry.h"
#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// Rasters laid out on as few textures as is easy, each cut down to what it holds.
class Sheets {
public:
    /// Rasters that must share a sheet.
    using Group = std::vector<const Raster*>;

    /// Where a raster went: its corner in pixels.
    struct Place {
        std::size_t sheet = 0;
        int x = 0;
        int y = 0;
    };

    /// Whether a sheet of the largest size can hold the group.
    static bool fits(const Group& group);

    /// Each group must fit.
    explicit Sheets(const std::vector<Group>& groups);

    const std::vector<Raster>& rasters() const { return _rasters; }
    Place place(std::size_t group, std::size_t member) const { return _places[group][member]; }
    /// The same place in texture coordinates.
    Rect region(std::size_t group, std::size_t member) const { return _regions[group][member]; }

private:
    std::vector<Raster> _rasters;
    std::vector<std::vector<Place>> _places;
    std::vector<std::vector<Rect>> _regions;
};

} // namespace zanderly::pack
