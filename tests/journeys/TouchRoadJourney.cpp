#include "base/Json.h"
#include "economy/drops/DropManager.h"
#include "gui/MobileUIScale.h"
#include "journeys/BookJourney.h"
#include "shell/Enums.h"
#include "shell/Screens.h"
#include "shell/input/UserInputManager.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/widgets/tips/HeroTip.h"
#include "views/Layers.h"
#include "world/camera/Camera.h"
#include "world/expansions/Expansion.h"
#include "world/expansions/ExpansionManager.h"
#include "world/tiles/TransformationUtil.h"

#include <array>
#include <map>

namespace zanderly {
namespace {

using namespace std::chrono_literals;
using shell::TouchStop;

constexpr std::array kStops{TouchStop::Lock, TouchStop::Fixed, TouchStop::Flying, TouchStop::Objects, TouchStop::Map};

/// Where the road took a touch: at a stop, nowhere on its way down, or not at all, as a tap that the input manager
/// swallowed since its gesture was something else.
enum class Taken { Lock, Fixed, Flying, Objects, Map, Nowhere, Swallowed };

std::ostream& operator<<(std::ostream& out, Taken taken) {
    constexpr std::array kNames{"Lock", "Fixed", "Flying", "Objects", "Map", "nowhere", "swallowed"};
    return out << kNames[static_cast<std::size_t>(taken)];
}

/// Stands last at every stop, and notes how far each kind of touch came down the road.
class Probe final : public Object {
public:
    void install() {
        // Above the input manager's own, which clears the mark.
        G::inputMgr->registerForInputAction(this, &Probe::onTap, shell::UserInputManager::PRIORITY_HIGH);
        for (const TouchStop stop : kStops) {
            G::inputMgr->road().add(stop, *this, [this, stop](const platform::TouchEvent& touch) {
                _reached[std::string(touch.type())] = stop;
                return false;
            });
        }
    }

    void forget() {
        _reached.clear();
        _swallowed = false;
    }

    /// The stop after the last that the touch passed untaken; a touch that passed none was taken by a lock.
    Taken taken(std::string_view type) const {
        if (type == platform::TouchEvent::kTap && _swallowed)
            return Taken::Swallowed;
        const auto reached = _reached.find(std::string(type));
        return reached == _reached.end() ? Taken::Lock : static_cast<Taken>(static_cast<int>(reached->second) + 1);
    }

private:
    void onTap() { _swallowed = G::inputMgr->deleteClick(); }

    std::map<std::string, TouchStop> _reached;
    bool _swallowed = false;
};

class TouchRoadJourney;

constexpr std::string_view kMarket = ui::PopupEnum::SUPPLY_CENTER_POPUP;

/// One tap of the player: what stands on the screen, where the finger comes down, and what the road must do with it.
struct RoadCase {
    const char* name;
    platform::WindowSize screen;
    /// Sets the screen up and answers where to tap.
    Point (*setUp)(TouchRoadJourney& journey);
    /// Where the finger coming down and the tap are taken.
    Taken begin;
    Taken tap;
    /// What the player sees afterwards.
    void (*check)(TouchRoadJourney& journey);
};

class TouchRoadJourney : public Reading<Journey>, public testing::WithParamInterface<RoadCase> {
public:
    TouchRoadJourney() : Reading<Journey>({.size = GetParam().screen}) {}

    static Point wildPlot() { return G::expansions->getExpansion("exp_10")->getIngameHudCameraPosition(); }

    /// A hero's tip that any touch ends, over whatever the screen shows.
    void showTip() {
        G::screens->showTip(shell::HeroesEnum::JEFF, "Jeff", "Tap anywhere to go on.");
        frame(2);
        EXPECT_TRUE(ui::HeroTip::showsTip());
    }

    /// The supply centre open, and a point in its trader's tap area.
    Point openMarket() {
        start("grown");
        tap(object("market"));
        awaitPopup(kMarket);
        settle();
        const double scale = G::uiScale->scale();
        const Ref<ui::PopupWindow> popup = G::popwMgr->currentPopup();
        return {popup->derivedX() + 760 * scale, popup->derivedY() + 380 * scale};
    }

    /// The trader answers a tap with his hire view.
    static void expectHireView(TouchRoadJourney& journey, bool shown) {
        journey.settle();
        EXPECT_EQ(screen::has("hire_86400"), shown) << "the trader's hire view";
    }

    /// Drops a piece of wheat on a wild plot, whose sign a tap on the land opens.
    void dropWheatOnAWildPlot() {
        start();
        closePopups();
        G::camera->setCenterPosition(wildPlot());
        frame(2);
        G::dropMgr->drop(wildPlot(), json::decode(R"([["wheat", 1]])"));
    }

    /// Where the piece of wheat is just gone from the map, still where it rested.
    Point wheatJustGone() {
        dropWheatOnAWildPlot();
        playUntil([] { return G::layers->fxLayer->numChildren() == 1; });
        const Ref<gui::GUIContainer> piece = gui::GUIContainer::of(*G::layers->fxLayer->children().front());
        EXPECT_TRUE(piece && piece->getBounds());
        return piece->getBounds()->center();
    }

    static void expectNoPanel(TouchRoadJourney& journey) {
        journey.wait(2s);
        EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    }

    static void expectPanel(TouchRoadJourney& journey) {
        journey.wait(2s);
        EXPECT_TRUE(ui::IngameHud::getCurrentIngameHud());
    }

    const Ref<Probe> probe = make<Probe>();
};

constexpr platform::WindowSize kScreen{1024, 768};
constexpr platform::WindowSize kWideScreen{2560, 1080};
constexpr std::string_view kMap = ui::PopupEnum::EXPANSIONS_MAP_POPUP;

Point mapIcon() {
    return screen::control("expansions_map")->getBounds()->center();
}

const RoadCase kCases[] = {
    {"ThroughAPieceLeavingTheMap", kScreen, [](TouchRoadJourney& journey) { return journey.wheatJustGone(); },
     Taken::Flying, Taken::Flying, TouchRoadJourney::expectNoPanel},
    {"AgainWhereAPieceSetOffHome", kScreen,
     [](TouchRoadJourney& journey) {
         const Point spot = journey.wheatJustGone();
         journey.tap(spot);
         journey.wait(150ms);
         // Still on its way, and no longer over the spot: this tap begins on nothing but the land.
         EXPECT_EQ(G::dropMgr->numFlying(), 1u);
         return spot;
     },
     Taken::Flying, Taken::Flying, TouchRoadJourney::expectNoPanel},
    {"OnAPieceAtRestSendsItHomeAndGoesOn", kScreen,
     [](TouchRoadJourney& journey) {
         journey.dropWheatOnAWildPlot();
         journey.wait(1200ms);
         return world::TransformationUtil::worldToStage(TouchRoadJourney::wildPlot());
     },
     Taken::Objects, Taken::Objects, TouchRoadJourney::expectPanel},
    {"OnTheLandWhereNothingFlies", kScreen,
     [](TouchRoadJourney& journey) {
         journey.dropWheatOnAWildPlot();
         journey.playUntil([] { return G::dropMgr->numFlying() == 0; });
         return world::TransformationUtil::worldToStage(TouchRoadJourney::wildPlot());
     },
     Taken::Objects, Taken::Objects, TouchRoadJourney::expectPanel},
    // The tap that a tip takes as it closes is nobody else's: the land beneath opens nothing, and the idle hint does
    // not count it as the player's.
    {"OnTheLandUnderAHeroTip", kScreen,
     [](TouchRoadJourney& journey) {
         journey.dropWheatOnAWildPlot();
         journey.playUntil([] { return G::dropMgr->numFlying() == 0; });
         journey.showTip();
         return world::TransformationUtil::worldToStage(TouchRoadJourney::wildPlot());
     },
     Taken::Fixed, Taken::Swallowed, TouchRoadJourney::expectNoPanel},
    {"OnTheSupplyTraderUnderAHeroTip", kScreen,
     [](TouchRoadJourney& journey) {
         const Point trader = journey.openMarket();
         journey.showTip();
         return trader;
     },
     Taken::Fixed, Taken::Swallowed,
     [](TouchRoadJourney& journey) { TouchRoadJourney::expectHireView(journey, false); }},
    {"OnTheSupplyTrader", kScreen, [](TouchRoadJourney& journey) { return journey.openMarket(); }, Taken::Fixed,
     Taken::Fixed, [](TouchRoadJourney& journey) { TouchRoadJourney::expectHireView(journey, true); }},
    {"BesideTheMapOnAWideScreen", kWideScreen,
     [](TouchRoadJourney& journey) {
         journey.start("grown");
         const Point icon = mapIcon();
         journey.tap(icon);
         journey.awaitPopup(kMap);
         journey.settle();
         return icon;
     },
     Taken::Fixed, Taken::Fixed,
     [](TouchRoadJourney& journey) {
         journey.settle();
         EXPECT_FALSE(G::popwMgr->isPopupQueued(kMap)) << "the HUD's icon asked for a second map";
         EXPECT_EQ(Journey::currentPopup(), kMap);
     }},
    {"OnABookmarkUnderAModalBoxOverABook", kScreen,
     [](TouchRoadJourney& journey) {
         journey.start("grown");
         journey.tapTab("warehouse");
         journey.openSale("carrot");
         return TouchRoadJourney::bookmark(1);
     },
     // The box closes as the finger comes down, and its tap with it.
     Taken::Fixed, Taken::Swallowed,
     [](TouchRoadJourney& journey) {
         journey.settle();
         const Ref<ui::Book> book = TouchRoadJourney::openBook();
         ASSERT_TRUE(book);
         EXPECT_EQ(book->getId(), "warehouse");
         EXPECT_EQ(book->getCurrentPageIndex(), 0) << "the bookmark beneath the box turned the book";
     }},
};

TEST_P(TouchRoadJourney, TakesEachTapWhereItShouldAndNowhereElse) {
    const Point at = GetParam().setUp(*this);
    probe->install();
    probe->forget();
    tap(at);
    EXPECT_EQ(probe->taken(platform::TouchEvent::kBegin), GetParam().begin) << "the finger coming down";
    EXPECT_EQ(probe->taken(platform::TouchEvent::kTap), GetParam().tap) << "the tap";
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Taps, TouchRoadJourney, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zanderly
