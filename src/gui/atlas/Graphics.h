#pragma once

#include "gui/atlas/Region.h"

#include <optional>

namespace zanderly {
class Value;
}

namespace zanderly::gui {

/// One picture of the image map.
struct Graphics {
    static Graphics fromEntry(const Value& entry);

    /// The texture id of its sheet; 0 for none.
    std::uint32_t spritesheet = 0;
    std::optional<Region> region;
    /// Its top left corner, seen from the image's origin.
    Point offset;
    int width = 0;
    int height = 0;
};

} // namespace zanderly::gui
