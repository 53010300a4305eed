/*
 * Plans drawings under a key made from their content and paints them through a cache on that key.
 * A hit is decoded; a miss is painted, checked and then stored.
 */
#include "sandbox/pack/art/Studio.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/paint/Painter.h"

namespace zanderly::pack {

namespace {

constexpr double kLongestSide = 4000;

std::string cachePath(std::string_view key) {
    return text::format("{}/pixels/{}", Output::kCache, key);
}

} // namespace

Drawing Studio::plan(Node layer, double detail, std::optional<Size> frame) {
    const Size size = frame.value_or(kUsualBox);
    // Without a frame only the usual box can be checked here; the real size is known after
    // painting.
    if (detail <= 0 || std::min(size.width, size.height) <= 0 ||
        std::max(size.width, size.height) * detail > kLongestSide)
        layer.refuse(text::format("size times detail must lie between 1 and {} pixels", kLongestSide));
    const std::string print = fingerprint(layer);
    // Whether there is a frame is part of the key, since a loose drawing would otherwise share one
    // with a drawing framed at the usual box.
    std::string key = crypto::md5Hex(asBytes(text::format("{} {} {} {} {} {}", print, _palette.mentionedIn(print),
                                                          detail, frame.has_value(), size.width, size.height)));
    _output.keep(cachePath(key));
    return {std::move(layer), detail, frame, std::move(key)};
}

Raster Studio::paint(const Drawing& drawing) {
    if (const std::optional<Bytes> cached = _output.read(cachePath(drawing.key)))
        return Raster::decode(*cached);
    Raster raster = drawing.frame ? paintFramed(drawing.layer, _palette, drawing.detail, *drawing.frame)
                                  : paintLoose(drawing.layer, _palette, drawing.detail);
    // Checked before writing, so that a refused raster does not enter the cache.
    if (std::max(raster.width, raster.height) > kLongestSide)
        drawing.layer.refuse("the drawing is too large for a texture: lower its detail");
    _output.write(cachePath(drawing.key), raster.encode());
    return raster;
}

} // namespace zanderly::pack
