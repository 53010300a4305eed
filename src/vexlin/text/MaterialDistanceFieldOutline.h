#pragma once

#include "vexlin/materials/Material.h"

namespace zanderly::vexlin {

/// Turns the distances in a font's atlas into a sharp fill and an outline, at any scale. It starts as white without an
/// outline, but both colours count as black from the first change of alpha until they are set.
class MaterialDistanceFieldOutline final : public Material {
public:
    MaterialDistanceFieldOutline();

    // As 0xRRGGBB.
    std::uint32_t color() const { return _colorValue; }
    void setColor(std::uint32_t rgb);
    std::uint32_t outlineColor() const { return _outlineColorValue; }
    void setOutlineColor(std::uint32_t rgb);

    /// How far outside the fill the outline begins, in distance values; -1 switches it off.
    void setOutlineWidth(double width);
    /// The width of the soft edges, in distance values.
    void setSmoothing(double smoothing);
    /// The text renderer sets this from the node.
    void setAlpha(double alpha);

private:
    void writeParams();
    void writeColor(std::size_t constant, std::uint32_t value);

    double _outlineWidth = 0.2;
    double _smoothing = 0.08;
    double _alpha = 1;
    std::uint32_t _colorValue = 0;
    std::uint32_t _outlineColorValue = 0;
};

} // namespace zanderly::vexlin
