/*
 * Reads a layer's effects and applies them to its drawn pixels. `apply` first widens the raster by
 * `reach`, then changes the colours, lays outline, glow and shadow beneath the drawing, and blurs
 * at the end. The order matters, since each step works on the result of the one before: a glow
 * surrounds the outline too, and a shadow falls from both. Pixels hold colours multiplied by their
 * alpha, as Cairo does; `recolor` and `toPixel` convert from and to that form.
 */
#include "sandbox/pack/paint/Effects.h"

#include "base/Numbers.h"
#include "sandbox/pack/paint/Plane.h"

#include <algorithm>
#include <cmath>

namespace zanderly::pack {

namespace {

constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGlow{1, 0.93, 0.55};
constexpr Color kShadow{0.16, 0.09, 0.05, 0.42};
/// How far a shadow falls, as a share of its softness.
constexpr double kShadowDrop = 0.5;
// The blurred plane is doubled and `underlay` stops at 1, so a glow is at its fullest wherever the
// plane reaches 0.5.
constexpr double kGlowStrength = 2;
constexpr double kBevelLight = 0.6;
constexpr double kBevelShade = 0.32;

// Adding 0.5 rounds to the nearest step, so a share of 0.5 becomes 128. The clamp keeps a value
// from spilling into the neighbouring channel.
std::uint32_t channel(double share, int shift) {
    return static_cast<std::uint32_t>(toInt32(std::clamp(share, 0.0, 1.0) * 255 + 0.5)) << shift;
}

// A red of 1 at an alpha of 0.5 is stored as 128 in both channels.
std::uint32_t toPixel(Color color) {
    return channel(color.alpha, 24) | channel(color.red * color.alpha, 16) | channel(color.green * color.alpha, 8) |
           channel(color.blue * color.alpha, 0);
}

/// Gives every pixel that is not transparent the colour that `change` answers for its colour and place.
template <class Change>
void recolor(Raster& raster, Change change) {
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            std::uint32_t& pixel = raster.at(x, y);
            // Transparent pixels have no colour to change, and their alpha would be a divisor of
            // zero.
            if (const double alpha = alphaOf(pixel); alpha > 0) {
                const Color color{(pixel >> 16 & 255) / alpha, (pixel >> 8 & 255) / alpha, (pixel & 255) / alpha,
                                  alpha / 255};
                pixel = toPixel(change(color, x, y));
            }
        }
    }
}

/// Lays a colour beneath the raster, as thickly as `coverage` answers for each place.
template <class Coverage>
void underlay(Raster& raster, Color color, Coverage coverage) {
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            std::uint32_t& pixel = raster.at(x, y);
            // Only the open part of a pixel takes the colour. The alpha that is added fits into
            // what is left of 255, so a plain sum does not carry over into another channel.
            // Coverage may be negative, which adds nothing.
            const double open = 1 - alphaOf(pixel) / 255.0;
            if (const double share = open > 0 ? std::min<double>(coverage(x, y), 1) * open : 0; share > 0)
                pixel += toPixel({color.red, color.green, color.blue, color.alpha * share});
        }
    }
}

double brightness(Color color) {
    return 0.3 * color.red + 0.59 * color.green + 0.11 * color.blue;
}

double meanBrightness(const Raster& raster) {
    Color sum{.alpha = 0};
    for (const std::uint32_t pixel : raster.pixels) {
        sum.red += pixel >> 16 & 255;
        sum.green += pixel >> 8 & 255;
        sum.blue += pixel & 255;
        sum.alpha += alphaOf(pixel);
    }
    // The sums are already weighted by alpha, so faint pixels count for little and transparent
    // ones not at all. The lower bound of 1 gives 0 for an empty drawing.
    return brightness(sum) / std::max(sum.alpha, 1.0);
}

/// What is as bright as the drawing's mean takes on the dye; the rest stays lighter or darker.
void dye(Raster& raster, Color dye) {
    // The mean is taken in the capture, before the first pixel changes. A pixel that is 0.2
    // brighter than the mean gets the dye with a share of 0.2 white.
    recolor(raster, [dye, mean = meanBrightness(raster)](Color color, int, int) {
        const double excess = brightness(color) - mean;
        return color.mixed(dye.mixed(excess > 0 ? kWhite : kBlack, std::abs(excess)), dye.alpha);
    });
}

void bevel(Raster& raster, double depth) {
    const Plane soft = Plane::of(raster).blurred(depth);
    const int step = std::max(1, toInt32(depth * 0.6));
    recolor(raster, [&](Color color, int x, int y) {
        // The slope is positive where the plane rises downwards, which gets light; where it falls
        // there is shade. The plane is a separate copy, so recoloured pixels do not influence
        // later ones.
        const double slope = soft.at(x, y + step) - soft.at(x, y - step);
        return slope > 0 ? color.mixed(kWhite, slope * kBevelLight) : color.mixed(kShadow, -slope * kBevelShade);
    });
}

void blur(Raster& raster, double reach) {
    Raster result = Raster::blank(raster.left, raster.top, raster.width, raster.height);
    for (const int shift : {24, 16, 8, 0}) {
        // Each channel is blurred while still multiplied by alpha, so transparent surroundings
        // lend no colour to the edges. The result starts blank, which lets the four channels be
        // joined by "or".
        const Plane soft = Plane::of(raster, shift).blurred(reach);
        for (std::size_t i = 0; i < soft.values.size(); ++i)
            result.pixels[i] |= channel(soft.values[i], shift);
    }
    raster = std::move(result);
}

} // namespace

Effects::Effects(const Node& layer, const Formula& formula, const Palette& palette)
    : _bevel(formula.number(layer, "bevel", 0)), _blur(formula.number(layer, "blur", 0)),
      _outline(readHalo(layer.find("outline"), kWhite, formula, palette)),
      _glow(readHalo(layer.find("glow"), kGlow, formula, palette)),
      _shadow(readHalo(layer.find("shadow"), kShadow, formula, palette)) {
    if (const Node* field = layer.find("dye"))
        _dye = palette.color(*field);
    if (const Node* field = layer.find("tint"))
        _tint = palette.color(*field);
}

Effects::Halo Effects::readHalo(const Node* field, Color usual, const Formula& formula, const Palette& palette) {
    // The width of 0 in an empty halo is what makes `apply` skip it.
    if (!field)
        return {};
    if (field->isScalar())
        return {formula.number(*field), usual};
    if (field->children.size() != 2)
        field->refuse("a width, or [width, colour], is expected");
    return {formula.number(field->children[0]), palette.color(field->children[1])};
}

double Effects::reach() const {
    // The widths add up because each effect spreads from the one before. Outline 2, glow 4, shadow
    // 6 and blur 1 give 2 + 4 + 9 + 1 = 16.
    return std::ceil(_outline.width + _glow.width + _shadow.width * (1 + kShadowDrop) + _blur);
}

Raster Effects::apply(const Raster& drawn, double pixelsPerUnit) const {
    Raster raster = drawn.grown(toInt32(reach() * pixelsPerUnit) + 2);
    if (_dye)
        dye(raster, *_dye);
    if (_tint)
        recolor(raster, [this](Color color, int, int) { return color.mixed(*_tint, _tint->alpha); });
    if (_bevel > 0)
        bevel(raster, _bevel * pixelsPerUnit);
    if (_outline.width > 0) {
        const Plane distances = Plane::of(raster).distances();
        // The extra 1 makes a soft rim: at a width of 3 pixels, a distance of 3 is fully covered,
        // 3.5 half and 4 not at all.
        const double edge = _outline.width * pixelsPerUnit + 1;
        underlay(raster, _outline.color, [&](int x, int y) { return edge - distances.at(x, y); });
    }
    if (_glow.width > 0) {
        const Plane soft = Plane::of(raster).blurred(_glow.width * pixelsPerUnit);
        underlay(raster, _glow.color, [&](int x, int y) { return soft.at(x, y) * kGlowStrength; });
    }
    if (_shadow.width > 0) {
        const Plane soft = Plane::of(raster).blurred(_shadow.width * pixelsPerUnit);
        const int drop = toInt32(roundHalfUp(_shadow.width * pixelsPerUnit * kShadowDrop));
        // Reading from `drop` pixels higher up moves the shadow down by as much.
        underlay(raster, _shadow.color, [&](int x, int y) { return soft.at(x, y - drop); });
    }
    if (_blur > 0)
        blur(raster, _blur * pixelsPerUnit);
    return raster;
}

} // namespace zanderly::pack
