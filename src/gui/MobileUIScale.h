#pragma once

#include "base/Geometry.h"
#include "base/Numbers.h"
#include "base/Object.h"

namespace zanderly::gui {

/// Fits the interface to the screen. Screens are laid out in a space that is always `kGuiHeight` units high, with the
/// origin in its middle.
class MobileUIScale : public virtual Object {
public:
    static constexpr double kGuiWidth = 2048;
    static constexpr double kGuiHeight = 1536;

    void calculateScales(Size stage) {
        _scale = stage.height / kGuiHeight;
        _effectiveWidth = stage.width / _scale;
    }

    /// Stage pixels to a unit.
    double scale() const { return _scale; }
    /// The screen's width in units.
    double effectiveWidth() const { return _effectiveWidth; }

private:
    double _scale = kNaN;
    double _effectiveWidth = kNaN;
};

} // namespace zanderly::gui
