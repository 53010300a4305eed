#pragma once

#include "sandbox/pack/paint/Formula.h"
#include "sandbox/pack/paint/Palette.h"
#include "sandbox/pack/paint/Raster.h"

namespace zanderly::pack {

/// What a layer asks to have done to its pixels once it is drawn.
class Effects {
public:
    static constexpr std::string_view kFields = "dye tint bevel outline glow shadow blur";

    Effects(const Node& layer, const Formula& formula, const Palette& palette);

    bool any() const { return _dye || _tint || _bevel > 0 || reach() > 0; }
    /// How far the effects spread beyond what was drawn.
    double reach() const;
    Raster apply(const Raster& drawn, double pixelsPerUnit) const;

private:
    /// A colour that spreads around the drawing.
    struct Halo {
        double width = 0;
        Color color;
    };

    /// Reads a width, or a width and a colour.
    static Halo readHalo(const Node* field, Color usual, const Formula& formula, const Palette& palette);

    std::optional<Color> _dye;
    std::optional<Color> _tint;
    double _bevel;
    double _blur;
    Halo _outline;
    Halo _glow;
    Halo _shadow;
};

} // namespace zanderly::pack
