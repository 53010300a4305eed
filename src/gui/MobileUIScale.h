#pragma once

#include "base/Object.h"

#include <cstdint>

namespace zanderly::gui {

/// Fits the interface to the stage as that is resized. Screens are laid out in a space that is always `kGuiHeight`
/// units high, with the origin in its middle.
class MobileUIScale : public virtual Object {
public:
    static constexpr double kGuiWidth = 2048;
    static constexpr double kGuiHeight = 1536;
    /// The scale hears the stage's resizing with this priority, so that it is right by the time anyone else hears.
    static constexpr std::int32_t kScalePriority = INT32_MAX;

    /// Stage pixels to a unit.
    double scale() const { return _scale; }
    /// The screen's width in units.
    double effectiveWidth() const { return _effectiveWidth; }

private:
    void constructed() override;
    void calculateScales();

    double _scale = 1;
    double _effectiveWidth = kGuiWidth;
};

} // namespace zanderly::gui
