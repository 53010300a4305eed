#pragma once

#include "shell/G.h"
#include "support/PlatformTest.h"
#include "support/Screen.h"
#include "support/TestGame.h"

namespace zanderly::platform {
class Bitmap;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly {

/// The fixture for playing the real game against the local server, on a manual clock and a GPU that draws nothing. A
/// content error or missing file that the test did not take with `takeProblems` fails it.
class Journey : public PlatformTest, public TestGame {
public:
    /// How much of a property the player has.
    static double stock(std::string_view property);
    /// Has the server send a script, written as JSON, and waits until it has run.
    void runOnServer(std::string_view script);

    using PlatformTest::drag;
    using PlatformTest::tap;
    /// Touches an element where it can be hit: `tap(screen::control("close"))`, `tap(screen::text("Collect"))`.
    void tap(const Ref<gui::GUIContainer>& element) { tap(screen::pointOn(*element)); }
    void drag(const Ref<gui::GUIContainer>& element, Point to) { drag(screen::pointOn(*element), to); }
    /// Touches the stage where nothing of the element is, as beside a tooltip or a panel to close it.
    void tapBeside(const Ref<gui::GUIContainer>& element) { tap(screen::pointBeside(*element)); }
    /// Gives a row of the running game's content the fields of a JSON record, and adds it if its id is new.
    static Value putRow(std::string_view table, std::string_view json);
    /// The first world object that was made from that template; throws if there is none.
    static Ref<world::WorldObject> object(std::string_view templateId);
    /// Brings an object to the middle of the screen, and answers a point of the stage at which it can be hit.
    Point lookAt(const Ref<world::WorldObject>& object);
    void tap(const Ref<world::WorldObject>& object) { tap(lookAt(object)); }

    /// The name of the current popup; empty without one.
    static std::string currentPopup();
    /// Runs frames until that popup is current and has finished opening.
    void awaitPopup(std::string_view name);
    /// The backdrop that dims the game around the current popup; throws if none shows.
    static Ref<gui::GUIContainer> popupBackdrop();
    /// Taps the backdrop where nothing of the current popup stands, as a player closes one by a touch beside it.
    void tapBesidePopup() { tap(popupBackdrop()); }
    /// The button that a popup's entry puts on the HUD, if the HUD shows it.
    static Ref<gui::GUIContainer> hudButtonOf(std::string_view popup);
    /// Opens a popup by the HUD's button that its entry puts there, as the player does; fails if the HUD shows none.
    void openFromHud(std::string_view popup);
    /// Opens the questline from the HUD's quest column, and then the quest's page, as the player does.
    void readQuest(std::string_view questline, std::string_view quest);
    /// Closes, as the player would, every popup that news of a finished task or a new level brought up.
    void closePopups();

    /// Saves the screen as build/<preset>/screenshots/<name>-<width>x<height>.png. Does nothing without real pixels.
    void screenshot(std::string_view name);
    /// What the screen shows after one more frame. Only the frames that these two look at fill the real pixels: the
    /// others make the same calls, which keeps the tests fast on a software renderer.
    platform::Bitmap picture();

protected:
    explicit Journey(PlatformOptions options = {});
    ~Journey() override;

    /// Closes the current popup, for `closePopups`: by its close button, or else by collecting.
    virtual void closePopup();

private:
    bool _hasPixels;
};

/// A journey with real pixels, run at 4:3 and at 16:9; a popup that only a live object opens is also shot at 21:9,
/// so that every screen of the game is seen at all three.
///
///     using ShopScreens = ScreenJourney;
///     INSTANTIATE_SCREENS(ShopScreens);         // or INSTANTIATE_WIDE_SCREENS
///     TEST_P(ShopScreens, Opens) { ... screenshot("shop"); }
class ScreenJourney : public Journey, public testing::WithParamInterface<int> {
public:
    static constexpr platform::WindowSize kSizes[] = {{1024, 768}, {1920, 1080}, {2560, 1080}};

protected:
    ScreenJourney() : Journey({.size = kSizes[GetParam()], .realPixels = true}) {}
};

#define INSTANTIATE_SCREENS(Suite) INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::Values(0, 1))
#define INSTANTIATE_WIDE_SCREENS(Suite) INSTANTIATE_TEST_SUITE_P(Screens, Suite, testing::Values(0, 1, 2))

} // namespace zanderly
