#pragma once

#include "base/Geometry.h"

#include <optional>

namespace zanderly::vexlin {
class Clip;
}
namespace zanderly::world {
class ObjectMask;
}

namespace zanderly::script {

/// Where the in-game HUD attaches to a thing, as an offset from it in world space. A plain value.
class HudAttachment {
public:
    HudAttachment() = default;
    explicit HudAttachment(Point offset) : _offset(offset) {}

    /// A tile beyond the footprint's right edge.
    static HudAttachment fromMask(const world::ObjectMask& mask);
    /// For a thing without a footprint.
    static HudAttachment fromPoint();
    /// At the clip's last "gui_anchor", or else at its top.
    static HudAttachment fromClip(vexlin::Clip& clip);

    void setOffset(Point offset) { _offset = offset; }
    const std::optional<Point>& getOffset() const { return _offset; }

private:
    std::optional<Point> _offset;
};

} // namespace zanderly::script
