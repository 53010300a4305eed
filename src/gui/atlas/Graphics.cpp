/*
 * Converts one entry of the image map into a picture's sheet, offset, size and region, with
 * missing offsets read as 0.
 */
#include "gui/atlas/Graphics.h"

#include "base/Value.h"

namespace zanderly::gui {

Graphics Graphics::fromEntry(const Value& entry) {
    const Value offset = entry["offset"];
    Graphics graphics{.spritesheet = entry["spritesheet"].toUint32(),
                      .offset = {offset["x"].orElse(0).toNumber(), offset["y"].orElse(0).toNumber()},
                      .width = entry["size"]["width"].toInt32(),
                      .height = entry["size"]["height"].toInt32()};
    // Without a list the region stays unset; otherwise numbers one and two form its first point,
    // three and four its second.
    if (const Value uv = entry["uv"]; uv.isList())
        graphics.region = Region{{uv[0].toNumber(), uv[1].toNumber()}, {uv[2].toNumber(), uv[3].toNumber()}};
    return graphics;
}

} // namespace zanderly::gui
