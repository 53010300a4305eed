#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// A container at the middle of the screen's left or right edge, or at its middle, inside a popup whose origin is the
/// screen's middle. It follows that place when the screen is resized, so that what stands against an edge stays there;
/// while the popup grows open it stands at its final place and size, so that no cut edge of its pictures shows.
class ScreenSide final : public gui::GUIContainer {
public:
    enum class Side { Left = -1, Middle = 0, Right = 1 };
    /// Whether it grows and shrinks with the screen's width, measured against the reference width: a picture that
    /// fills the screen grows `Whole`, a strip along an edge only `Across`.
    enum class Stretch { None, Whole, Across };

    explicit ScreenSide(Side side, Stretch stretch = Stretch::None) : _side(side), _stretch(stretch) {}

    /// A new one added to `popup`.
    static Ref<ScreenSide> addTo(gui::GUIContainer& popup, Side side, Stretch stretch = Stretch::None);

private:
    void constructed() override;
    void follow();
    void followOpening(double growth);

    Side _side;
    Stretch _stretch;
    /// How much larger the popup is yet to grow.
    double _growth = 1;
};

} // namespace zanderly::ui
