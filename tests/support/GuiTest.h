#pragma once

#include "gui/Elements.h"
#include "support/GameTest.h"

namespace zanderly {

/// The fixture for the GUI toolkit on an atlas of the test's own, with touches going down the game's road (the input
/// manager's) to the scene.
///
/// Every font has glyphs 10 wide and 20 high on lines of 40 at size 32, and a tab 30 wide. The styles
/// "title_and_time", "buttons_40", "buttons_grey_40" and "viniette_32" all have that size.
class GuiTest : public GameTest {
public:
    static constexpr std::uint32_t kSheet = 100;
    static constexpr std::uint32_t kOtherSheet = 101;

    /// Enters a picture below "images/", by its offset and size.
    void addImage(const std::string& name, Rect place, std::uint32_t sheet = kSheet);
    void addAsset(const std::string& name, Rect place) { addImage("popups/" + name, place); }
    /// The "_left", "_inside" and "_right" assets of a style, 20 high around the axis.
    void addThreePieces(const std::string& style, double capWidth, double insideWidth);

    /// The corners of an image's quad: top left, top right, bottom left, bottom right.
    static std::vector<Point> cornersOf(const gui::GUIImage& image);

    /// On the GUI layer, at the stage's origin and scale.
    const Ref<gui::GUIContainer> root = make<gui::GUIContainer>();

protected:
    explicit GuiTest(PlatformOptions options = {});

private:
    void installFonts();

    Value _imageMap = Value::record();
};

} // namespace zanderly
