/*
 * Keeps the three shader constants of outlined distance field text in step with the material's
 * settings. Width and smoothing go into the parameters through `writeParams`. Both colours carry
 * the shared alpha, so `writeColor` combines the two whenever either changes.
 */
#include "vexlin/text/MaterialDistanceFieldOutline.h"

#include "base/Numbers.h"

#include <algorithm>

namespace zanderly::vexlin {
namespace {

/// The distance value at which the fill begins.
constexpr double kGlyphLowerBound = 0.45;

// The places of the constants, which must agree with what the `DistanceFieldOutline` shader reads.
constexpr std::size_t kParamsConstant = 0;
constexpr std::size_t kFillConstant = 1;
constexpr std::size_t kOutlineConstant = 2;

} // namespace

MaterialDistanceFieldOutline::MaterialDistanceFieldOutline() : Material(ShaderId::DistanceFieldOutline) {
    writeParams();
    setConstant(kFillConstant, 1, 1, 1, 1);
    // All four channels start at zero, alpha included. The outline takes on the material's alpha
    // with the first `setOutlineColor` or change of alpha.
    setConstant(kOutlineConstant, 0, 0, 0, 0);
}

void MaterialDistanceFieldOutline::setColor(std::uint32_t rgb) {
    _colorValue = rgb;
    writeColor(kFillConstant, rgb);
}

void MaterialDistanceFieldOutline::setOutlineColor(std::uint32_t rgb) {
    _outlineColorValue = rgb;
    writeColor(kOutlineConstant, rgb);
}

void MaterialDistanceFieldOutline::setOutlineWidth(double width) {
    _outlineWidth = width;
    writeParams();
}

void MaterialDistanceFieldOutline::setSmoothing(double smoothing) {
    _smoothing = smoothing;
    writeParams();
}

void MaterialDistanceFieldOutline::setAlpha(double alpha) {
    // Stores the value and compares the old one in a single step, so setting the same alpha again
    // writes no constants.
    if (std::exchange(_alpha, alpha) == alpha)
        return;
    writeColor(kFillConstant, _colorValue);
    writeColor(kOutlineConstant, _outlineColorValue);
}

void MaterialDistanceFieldOutline::writeParams() {
    // With smoothing 0.1 and outline width 0.2 this writes 0.45, 0.55, 0.25 and 1: the fill's edge
    // softens upwards and the outline reaches downwards.
    setConstant(kParamsConstant, kGlyphLowerBound, kGlyphLowerBound + _smoothing, kGlyphLowerBound - _outlineWidth, 1);
}

void MaterialDistanceFieldOutline::writeColor(std::size_t constant, std::uint32_t value) {
    // Clamped, because a tween that overshoots would wrap the byte around.
    const std::uint32_t opacity = toUint32(std::clamp(_alpha, 0.0, 1.0) * 255);
    // The opacity goes into the top byte, which `value` must leave zero: 0x336699 at full alpha
    // becomes 0xFF336699.
    const auto channels = Channels::of(value | opacity << 24);
    setConstant(constant, channels.red, channels.green, channels.blue, channels.alpha);
}

} // namespace zanderly::vexlin
