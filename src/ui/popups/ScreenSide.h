#pragma once

#include "gui/GUIContainer.h"
#include "gui/MobileUIScale.h"

namespace zanderly::ui {

/// A container at the middle of the screen's left or right edge, or at its middle, inside a popup whose origin is the
/// screen's middle. It follows that place when the screen is resized, so that what stands against an edge stays there;
/// while the popup grows open it stands at its final place and size, so that no cut edge of its pictures shows.
class ScreenSide final : public gui::GUIContainer {
public:
    enum class Side { Left = -1, Middle = 0, Right = 1 };
    /// How far out its edge lies. Ornaments go to the screen's own edges; what a popup says goes no further out than
    /// on the widest screen that its layout was made for, so that on a wider one it keeps its place beside the middle.
    enum class Reach { Screen, Layout };

    /// The widest layout: a screen of 16:9.
    static constexpr double kLayoutWidth = gui::MobileUIScale::kGuiHeight * 16 / 9;

    /// Whether it grows and shrinks with the screen's width, measured against the reference width: a picture that
    /// fills the screen grows `Whole`, a strip along an edge only `Across`.
    enum class Stretch { None, Whole, Across };

    explicit ScreenSide(Side side, Stretch stretch = Stretch::None, Reach reach = Reach::Screen)
        : _side(side), _stretch(stretch), _reach(reach) {}

    /// A new one added to `popup`.
    static Ref<ScreenSide> addTo(gui::GUIContainer& popup, Side side, Stretch stretch = Stretch::None,
                                 Reach reach = Reach::Screen);

private:
    void constructed() override;
    void follow();
    void followOpening(double growth);

    Side _side;
    Stretch _stretch;
    Reach _reach;
    /// How much larger the popup is yet to grow.
    double _growth = 1;
};

} // namespace zanderly::ui
