/*
 * Buys, moves, stashes and upgrades objects on the map by touch, and checks the map, the stock and
 * the report that reaches the server. A placement begins with a drag from the shop, a long press
 * on an object, the warehouse or an upgrade. It is then carried by a ghost, which can be dragged
 * or sent to a tile by a tap until accept or cancel ends it. Paths go on after an accept with a
 * ghost for the next piece, so a test must cancel to end such a chain. The fixture is a template,
 * so that the same helpers serve plain, screen-sized and real-pixel runs.
 */
#include "interaction/components/Pavement.h"
#include "interaction/placement/PlaceablePositioning.h"
#include "interaction/placement/WorldObjectUpgrade.h"
#include "journeys/BookJourney.h"
#include "journeys/ShopJourney.h"
#include "sandbox/server/LocalServer.h"
#include "script/behaviours/BaseObjectController.h"
#include "script/interfaces/HUDDescriptor.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "shell/GameState.h"
#include "ui/hud/shop/ItemSlot.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/tips/HeroTip.h"
#include "vexlin/clips/Clip.h"
#include "views/Layers.h"
#include "views/ranges/ModifierProgress.h"
#include "world/camera/Camera.h"

namespace zanderly {
namespace {

template <class Base>
class Placing : public Shopping<Base> {
public:
    // Null while nothing is being placed, which the tests use to tell whether a placement is under
    // way.
    static Ref<interaction::Placeable> ghost() { return G::placement->getPlaceable(); }

    // The tile must hold an object with a clip, as neither is tested here.
    static std::string pieceAt(int column, int row) {
        return Placing::objectAt(column, row)->getClip()->animationName();
    }

    /// The animation of the tile's pavement; empty without one.
    static std::string pavementAt(int column, int row) {
        const Ref<vexlin::Node> node = interaction::Pavement::on(*G::getTile(column, row)).getNode();
        // A pavement node that hangs in no parent is not shown, and so counts as no pavement.
        return node->parent() ? node->getRenderable(0).as<vexlin::Clip>()->animationName() : "";
    }

    Value lastAction() {
        // Lets a few frames pass, so that what the last tap set off can reach the server before
        // its latest report is read.
        this->frame(3);
        return this->server().last("macro_start");
    }

    /// Presses an object until it lifts, and drags it by so many tiles.
    void liftAndDrag(world::WorldObject& object, int columns, int rows) {
        constexpr Point kAboveTheGround{0, -6};
        const world::TileCoords from = object.positioning->getTileCoords();
        // Both ends are worked out before the finger goes down and carry the same offset, so the
        // drag spans whole tiles. With 0 columns and 0 rows the object is lifted and stays over
        // its own tiles.
        const Point to = this->onStage(from.column + columns, from.row + rows) + kAboveTheGround;
        this->touchDown(this->onStage(from.column, from.row) + kAboveTheGround);
        // The hold is what lifts the object; a short tap does not. The frame after the move lets
        // the drag take effect before the finger is raised.
        this->wait(1200ms);
        this->touchMove(to);
        this->frame();
        this->touchUp(to);
        this->settle();
    }

    void closeShop() {
        // The button toggles the shop, so a tap while it is hidden would bring it out.
        if (this->shop().isFullyOut())
            this->tapShopButton();
    }
};

using PlacementJourney = Placing<Reading<Journey>>;

TEST_F(PlacementJourney, BuysOnceAtAFreePlaceAndKeepsIt) {
    startOnFreeLand();
    const double gold = stock("gold");
    ASSERT_TRUE(buy("lantern", 44, 44));

    dragFromShop("first_cabin", 44, 44);
    // The lantern holds this tile. Accepting here must only show a tip: the 40 gold gone by then
    // are the lantern's price, and the cabin's 100 are not taken.
    EXPECT_TRUE(ghost()->getPositioning().isColliding());
    tapButton("accept");
    EXPECT_TRUE(ui::HeroTip::showsTip());
    EXPECT_EQ(stock("gold"), gold - 40);
    ui::HeroTip::closeCurrent();

    // A tap on the map sends the waiting ghost there, with no second drag from the shop.
    tap(onStage(47, 45));
    tapButton("accept");
    const Value report = lastAction();
    EXPECT_EQ(report["initializer_id"], "buy");
    EXPECT_EQ(report["id"], "first_cabin");
    EXPECT_EQ(report["col"], 47);
    EXPECT_EQ(report["row"], 45);
    // The report names the object under the same id that it bears on the map, and so does the
    // first macro inside the report.
    EXPECT_TRUE(deepEquals(report["object_uid"], objectAt(47, 45)->getUId().getRaw()));
    EXPECT_TRUE(deepEquals(report["macros"][0]["members"][0], report["object_uid"]));
    EXPECT_TRUE(screen::has("more_cabins")) << "the shop is back, and sells the category's next row";
    EXPECT_TRUE(screen::shows("1/3"));

    restart();
    // The lantern's 40 and the cabin's 100 are paid once each, and the restart neither repeats nor
    // loses them.
    EXPECT_EQ(stock("gold"), gold - 140);
    ASSERT_TRUE(objectAt(47, 45));
    tapShopButton();
    EXPECT_TRUE(screen::has("more_cabins"));
}

/// The texts that show in an area around an element, in GUI units from its position, among those of a screen.
std::vector<std::string> textsAround(const gui::GUIContainer& element, Rect area, const gui::GUIContainer& within) {
    // Turns GUI units into stage pixels. At a scale of 0.5 the area {-100, -80, 200, 240} begins
    // 50 pixels left of and 40 above the element's position, and measures 100 by 120 pixels.
    const double scale = G::uiScale->scale();
    const Point at = element.node().derivedPosition();
    return screen::textsUnder({at.x + area.x * scale, at.y + area.y * scale, area.width * scale, area.height * scale},
                              within);
}

using PriceScreens = Placing<ScreenJourney>;
INSTANTIATE_WIDE_SCREENS(PriceScreens);

TEST_P(PriceScreens, ShowThePriceInTheListAndUnderTheConfirmBeforeTakingIt) {
    startOnFreeLand();
    openTab("buildings");
    const Ref<gui::GUIContainer> slot = screen::control("first_cabin");
    EXPECT_THAT(textsAround(*slot, ui::ItemSlot::SLOT_RECTANGLE, *slot), testing::Contains("100"));
    screenshot("shop-prices");

    const double gold = stock("gold");
    dragFromShop("first_cabin", 47, 45);
    constexpr Rect kUnderTheButton{-100, -80, 200, 240};
    const Ref<ui::IngameHud> hud = ui::IngameHud::getCurrentIngameHud();
    EXPECT_THAT(textsAround(*screen::control("accept"), kUnderTheButton, *hud), testing::Contains("100"));
    // The same area around cancel must hold no text at all, so a price there would be noticed even
    // if it were 0.
    EXPECT_THAT(textsAround(*screen::control("cancel"), kUnderTheButton, *hud), testing::IsEmpty())
        << "cancelling is free";
    EXPECT_EQ(stock("gold"), gold) << "nothing is paid before the confirm";
    screenshot("placement-confirm-price");
    tapButton("accept");
    EXPECT_EQ(stock("gold"), gold - 100);
}

TEST_F(PlacementJourney, OffersItsButtonsInOneCentredRowWithCancelLast) {
    startOnFreeLand();
    dragFromShop("first_cabin", 44, 44);
    settle();
    const std::vector<Ref<ui::InitializerButton>> row = screen::all<ui::InitializerButton>();
    ASSERT_GE(row.size(), 2U);
    const double count = static_cast<double>(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The buttons stand 200 units apart around x = 0: two of them at -100 and 100, three at
        // -200, 0 and 200.
        EXPECT_EQ(row[i]->x(), -200 * (count - 1) / 2 + 200 * static_cast<double>(i)) << "button " << i;
        EXPECT_EQ(row[i]->y(), -655) << "button " << i;
    }
    EXPECT_EQ(screen::control("cancel")->node().derivedPosition(), row.back()->node().derivedPosition());
}

TEST_F(PlacementJourney, TurnsABoughtWorkshopIntoASite) {
    startOnFreeLand("starter");
    const Ref<world::WorldObject> bakery = buy("bakery", 45, 45);
    EXPECT_EQ(bakery->getClip()->animationName(), "foundation");
    EXPECT_TRUE(bakery->getController("controller_building"));
    // The first bakery is still a building site, and it already counts towards the limit.
    dragFromShop("bakery", 49, 49);
    EXPECT_FALSE(ghost()) << "only one is allowed";
}

TEST_F(PlacementJourney, StartsTheConstructionThatAShopRowNames) {
    startOnFreeLand();
    const Ref<world::WorldObject> den = buy("ground_animals_shelter_1", 45, 45);
    EXPECT_EQ(den->getClip()->animationName(), "foundation");
    // The row's own id is that of the finished shelter, while the site keeps the id of the
    // construction that leads to it.
    EXPECT_EQ(den->getController("controller_building")->getStoredData()["id"], "build_ground_animals_shelter_1");
}

TEST_F(PlacementJourney, PlacesNothingThatIsCancelledLockedOrTooDear) {
    startOnFreeLand("starter");
    // This row gives no ghost, so there is nothing to cancel before the next drag.
    dragFromShop("fountain", 45, 45);
    EXPECT_FALSE(ghost());

    dragFromShop("tulips", 45, 45);
    tapButton("cancel");
    EXPECT_FALSE(objectAt(45, 45));
    EXPECT_TRUE(G::stateMgr->isInNormalMode());
    EXPECT_EQ(stock("gold"), 500);

    // Sets the gold to 3 from the server's side, less than the tulips cost. The purchase then
    // fails, but the ghost stays for another try.
    runOnServer(R"([{"type": "action", "name": "property", "target": "game",
                     "args": [["gold", 3], ["operator", ["gold", "set"]]]}])");
    EXPECT_FALSE(buy("tulips", 45, 45));
    // Coins cannot be skipped: the coin packs take the missing requirements' place.
    EXPECT_EQ(currentPopup(), "premiumShopPopup");
    EXPECT_TRUE(ghost());
}

TEST_F(PlacementJourney, MovesByALongPress) {
    startOnFreeLand();
    const Ref<world::WorldObject> cabin = buy("first_cabin", 45, 45);
    closeShop();
    tap(onStage(45, 45));
    wait(2s);
    EXPECT_FALSE(ghost()) << "a short press lifts nothing";
    // The tap may have opened the cabin's panel, which has to be gone before the long press.
    ui::IngameHud::destroyCurrent();
    settle();

    liftAndDrag(*cabin, 3, 0);
    tapButton("cancel");
    EXPECT_EQ(objectAt(45, 45), cabin);
    // After a cancel the cabin carries only its own picture again, with nothing of the move left
    // on its node.
    EXPECT_EQ(cabin->getNode()->numRenderables(), 1);

    liftAndDrag(*cabin, 1, 0);
    tapButton("accept");
    // The cabin goes from column 45 to 46. Column 45 is then free and column 47 is covered, while
    // column 46 belongs to both its old and its new place.
    EXPECT_FALSE(objectAt(45, 45));
    EXPECT_EQ(objectAt(47, 45), cabin) << "it may overlap its own tiles";
    EXPECT_EQ(lastAction()["initializer_id"], "move");
    EXPECT_EQ(lastAction()["col"], 46);

    liftAndDrag(*cabin, 1, 0);
    // The object vanishes while it is held. The placement must end with it and give the normal
    // mode back, with no button pressed.
    cabin->destroy();
    EXPECT_FALSE(ghost());
    EXPECT_TRUE(G::stateMgr->isInNormalMode());
}

TEST_F(PlacementJourney, AFieldAtWorkIsLiftedAtTheStageItHasReached) {
    start();
    const Ref<world::WorldObject> field = object("field");
    tap(field);
    wait(1s);
    drag(screen::control("sow_wheat"), ui::IngameHud::getCurrentIngameHud()->position());
    settle();
    ASSERT_EQ(lastAction()["initializer_id"], "sow_wheat");
    ui::IngameHud::destroyCurrent();
    // Long enough for the wheat to enter its second stage, so that a ghost showing the first one
    // would be noticed.
    wait(3s);

    lookAt(field);
    liftAndDrag(*field, 0, 0);
    ASSERT_TRUE(ghost());
    const std::string shown = ghost()->getNode()->getRenderable(0).as<vexlin::Clip>()->animationName();
    EXPECT_EQ(shown, "grow_2") << "past half of its wait";
    // The ghost has a clip of its own, which must show the same stage as the field beneath it.
    EXPECT_EQ(shown, field->getClip()->animationName());
    tapButton("cancel");
}

TEST_F(PlacementJourney, APressThatEndsOverAPopupLiftsNothing) {
    startOnFreeLand();
    buy("first_cabin", 45, 45);
    closeShop();
    touchDown(onStage(45, 45));
    // The game brings a popup up while the finger is down, which cannot reach a button of the HUD meanwhile.
    G::popwMgr->addPopup(ui::PopupEnum::SETTINGS_POPUP);
    frame(2);
    touchUp(onStage(45, 45));
    // Longer than a lift takes, so a press still being counted after the popup came would show
    // itself here.
    wait(2s);
    EXPECT_FALSE(ghost());
}

TEST_F(PlacementJourney, TheHiddenShopTakesNoSwipeFromAChainedPlacement) {
    startOnFreeLand();
    // The purchase leaves a ghost for the next piece and the shop hidden. The swipe over the
    // shop's side of the screen must therefore move the map, here by more than 100.
    buy("gravel_path", 44, 45);
    const Point before = G::camera->getCenterPosition();
    drag({90, 200}, {90, 400});
    EXPECT_LT(G::camera->getCenterPosition().y, before.y - 100);
}

TEST_F(PlacementJourney, StashesAndPlacesAgain) {
    startOnFreeLand();
    const Ref<world::WorldObject> scarecrow = buy("scarecrow", 45, 45);
    closeShop();
    liftAndDrag(*scarecrow, 0, 0);
    tapButton("stash");
    EXPECT_FALSE(objectAt(45, 45));
    // Brings its place into view, so that the check below cannot pass merely because the camera
    // looks elsewhere.
    G::camera->centerOnWorldObject(scarecrow);
    EXPECT_FALSE(screen::findPointOn(*scarecrow)) << "nothing of it is left to touch";
    EXPECT_EQ(lastAction()["initializer_id"], "stash");

    tapTab("warehouse");
    tap(bookmark(2));
    awaitTurn();
    tap(screen::text("Place"));
    settle();
    EXPECT_FALSE(openBook());
    tap(onStage(43, 48));
    tapButton("accept");
    // It is the very object that was stashed, not a new one of the same kind.
    EXPECT_EQ(objectAt(43, 48), scarecrow);
    EXPECT_EQ(lastAction()["initializer_id"], "place_from_stash");
    EXPECT_EQ(lastAction()["row"], 48);
}

TEST_F(PlacementJourney, JoinsPathsWhileTheyAreDraggedAndContinuesTheLine) {
    startOnFreeLand();
    buy("gravel_path", 44, 45);
    EXPECT_EQ(pieceAt(44, 45), "start");
    tap(onStage(45, 45));
    // The letters name the sides on which a piece is joined. The placed piece turns towards the
    // ghost as soon as that stands beside it, before any accept.
    EXPECT_EQ(pieceAt(44, 45), "e");
    tapButton("accept");
    // The first accept lays column 45 and the second column 46, after which a ghost waits at
    // column 47. Cancelling removes that one, and column 46 keeps only its western side.
    tapButton("accept");
    EXPECT_EQ(pieceAt(45, 45), "ew");
    EXPECT_EQ(pieceAt(46, 45), "ew") << "the next piece waits beside it";
    tapButton("cancel");
    EXPECT_EQ(pieceAt(46, 45), "w");
    closeShop();

    // The piece is held over column 44, row 46, just south of the line's first piece. That one
    // gains a southern side, and column 45 loses its eastern one, until the cancel puts both back.
    liftAndDrag(*objectAt(46, 45), -2, 1);
    EXPECT_EQ(pieceAt(44, 45), "es");
    EXPECT_EQ(pieceAt(45, 45), "w");
    tapButton("cancel");
    EXPECT_EQ(pieceAt(44, 45), "e");
    EXPECT_EQ(pieceAt(45, 45), "ew");

    objectAt(46, 45)->destroy();
    // The neighbours are joined anew in the next frame and not within destroy().
    frame();
    EXPECT_EQ(pieceAt(45, 45), "w");
}

TEST_F(PlacementJourney, PavesUnderAMasterAndOverToItFromASlave) {
    startOnFreeLand();
    const Ref<world::WorldObject> monument = buy("monument", 44, 44);
    EXPECT_EQ(pavementAt(44, 44), "courtyard_neesswwn");
    buy("garden_chair", 48, 44);
    // Column 47 lies between the two objects and holds neither, yet it is paved to link the chair
    // to the monument.
    EXPECT_EQ(pavementAt(47, 44), "ew");
    EXPECT_EQ(pavementAt(48, 44), "w");
    closeShop();

    liftAndDrag(*monument, 0, 4);
    tapButton("cancel");
    EXPECT_EQ(pavementAt(44, 44), "courtyard_neesswwn");
    EXPECT_EQ(pavementAt(47, 44), "ew");

    liftAndDrag(*monument, 0, 4);
    // The courtyard is already drawn under the ghost before the accept. The accept then clears the
    // old courtyard and the link to it, and leaves the chair's own tile as a lone piece.
    EXPECT_EQ(pavementAt(44, 48), "courtyard_neesswwn");
    tapButton("accept");
    EXPECT_EQ(pavementAt(44, 44), "");
    EXPECT_EQ(pavementAt(47, 44), "");
    EXPECT_EQ(pavementAt(48, 44), "start");
}

TEST_F(PlacementJourney, MovesAnObjectWhoseUpgradeDoesNotFit) {
    startOnFreeLand();
    buy("lantern", 47, 45);
    closeShop();
    // Cloned, so that the upgrade is written into this record alone.
    const Value record = G::cnt->getData("template_objects", "barn").clone();
    record["controllers"][0].set("upgrades", Value::list({"barn_wing"}));
    G::placement->startPlace(record, nullptr, 1, G::getTile(45, 45)->transformedCenter);
    tapButton("accept");
    const Ref<world::WorldObject> barn = objectAt(45, 45);
    const auto pair = barn->getInterfaceDescriptor().as<script::HUDPairDescriptor>();
    // Held before the upgrade starts, because the upgrade turns this half into the main one.
    const Ref<script::HUDDescriptor> upgradeHalf = pair->getSecondaryDescriptor();

    make<interaction::WorldObjectUpgrade>(*barn, "barn_wing")->startUpgrade(*pair);
    settle();
    // The barn fits beside the lantern in column 47, but the wing does not. The upgrade therefore
    // waits as a ghost that can be dragged two rows on.
    EXPECT_TRUE(ghost()->getPositioning().isColliding());
    drag(onStage(45, 45), onStage(45, 47));
    tapButton("accept");
    EXPECT_EQ(objectAt(45, 48), barn);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*barn));
    EXPECT_EQ(pair->getMainDescriptor(), upgradeHalf);
}

TEST_F(PlacementJourney, AReloadEndsThePlacementAndItsChain) {
    startOnFreeLand();
    dragFromShop("gravel_path", 45, 45);
    // Places the piece without the button, so that the reload meets the chain while it goes on.
    ghost()->place();
    reload();
    settle();
    EXPECT_FALSE(ghost());
    EXPECT_TRUE(G::stateMgr->isInNormalMode());
    lookAtFreeLand();
    // A new purchase works only if the reload has left no placement behind.
    EXPECT_TRUE(buy("tulips", 45, 45));
}

using PlacementScreens = Placing<ScreenJourney>;
INSTANTIATE_SCREENS(PlacementScreens);

TEST_P(PlacementScreens, ShowsPavingAndGreenAndRedTiles) {
    startOnFreeLand();
    buy("monument", 43, 44);
    buy("garden_chair", 43, 48);
    buy("gravel_path", 46, 43);
    // Each tap moves the waiting piece of the chain and each accept lays it. The cancel after the
    // loop drops the piece that would come next.
    for (const auto& [column, row] : {std::pair{46, 44}, {46, 45}, {47, 44}}) {
        tap(onStage(column, row));
        tapButton("accept");
    }
    tapButton("cancel");
    dragFromShop("first_cabin", 48, 47);
    screenshot("placement-free");
    tap(onStage(45, 44));
    settle();
    screenshot("placement-blocked");
    tapButton("cancel");

    const Ref<world::WorldObject> scarecrow = buy("scarecrow", 48, 47);
    closeShop();
    liftAndDrag(*scarecrow, 0, 0);
    screenshot("placement-move");
    EXPECT_TRUE(screen::control("stash"));
    const std::vector<Ref<views::ModifierProgress>> gauges = screen::all<views::ModifierProgress>();
    ASSERT_FALSE(gauges.empty());
    // Compares each pair once. Three gauges give the pairs 0 and 1, 0 and 2, 1 and 2.
    for (std::size_t one = 0; one < gauges.size(); ++one)
        for (std::size_t other = one + 1; other < gauges.size(); ++other)
            EXPECT_FALSE(screen::touchArea(*gauges[one]).intersects(screen::touchArea(*gauges[other])))
                << "gauges " << one << " and " << other << " of " << gauges.size() << " lie on each other";
}

class WideJourney : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    WideJourney() : Journey({.size = GetParam(), .realPixels = true}) {}
};

using EdgeScreens = Placing<WideJourney>;
INSTANTIATE_TEST_SUITE_P(Screens, EdgeScreens,
                         testing::Values(platform::WindowSize{1024, 768}, platform::WindowSize{1920, 1080},
                                         platform::WindowSize{2520, 1080}));

TEST_P(EdgeScreens, AnObjectHeldBeyondTheEdgeScrollsOnlyWhileHeldAndACancelLeavesNothing) {
    start("grown");
    const Ref<world::WorldObject> scarecrow = object("scarecrow");
    const world::TileCoords home = scarecrow->positioning->getTileCoords();
    const Point from = lookAt(scarecrow);
    touchDown(from);
    wait(1200ms);
    ASSERT_TRUE(ghost());
    // Far outside the window, to show that the distance beyond the edge does not add to the speed.
    // With a stage 1024 wide this is x = 1424, and the later point within the border is x = 984.
    const Point beyond{platform::stage().width() + 400.0, platform::stage().height() / 2.0};
    touchMove(from + Point{40, 0});
    frame();
    touchMove(beyond);
    for (int step = 0; step < 10; ++step) {
        const Point before = G::camera->getCenterPosition();
        frame();
        // Measured frame by frame, since a total over all ten would hide a single leap.
        EXPECT_LE(distance(before, G::camera->getCenterPosition()), 31) << "no faster than at the window's border";
    }
    const Point inBand{platform::stage().width() - 40.0, platform::stage().height() / 2.0};
    touchMove(inBand);
    frame(3);
    screenshot("move-held-at-edge");
    touchUp(inBand);
    // Taken right at the release. The camera must still be here a second later, though the
    // placement is not yet ended and the ghost still stands near the edge.
    const Point released = G::camera->getCenterPosition();
    wait(1s);
    EXPECT_EQ(G::camera->getCenterPosition(), released);

    tapButton("cancel");
    EXPECT_FALSE(ghost());
    EXPECT_EQ(scarecrow->positioning->getTileCoords(), home);
    // Neither the ghost nor its footprint may outlive the cancel. The single child left on the
    // grid layer is the outline of the tiles.
    EXPECT_EQ(G::layers->move->numChildren(), 0) << "the ghost and its footprint";
    EXPECT_EQ(G::layers->grid->numChildren(), 1) << "the tiles' outlines";
    screenshot("move-cancelled-at-edge");
}

} // namespace
} // namespace zanderly
