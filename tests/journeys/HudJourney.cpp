/*
 * Drives the running game through its HUD and shop by touches, bus events and property changes,
 * then reads back what the controls on screen show. Amounts live in G::property, while the
 * RewardsEvent messages tell the HUD when goods drop and arrive, so the tests change the two
 * separately and in a deliberate order. The HudJourney tests run once, and the HudScreens tests
 * run for the screens they are instantiated with and take screenshots. Input and time only take
 * effect as frames pass, hence the frame, wait and settle calls between an action and the checks
 * on its result.
 */
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropManager.h"
#include "gui/images/GUIImage.h"
#include "gui/scroll/GUIScrollView.h"
#include "gui/text/GUITextField.h"
#include "journeys/ShopJourney.h"
#include "quests/showme/Arrow.h"
#include "script/properties/PlayerProperties.h"
#include "shell/EventBus.h"
#include "shell/GameState.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/ShowMeEvent.h"
#include "shell/events/WorldEvents.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/hud/HUD.h"
#include "ui/hud/HudWarehouseCapacity.h"
#include "ui/hud/ResourceElement.h"
#include "ui/hud/ShowHeroElement.h"
#include "ui/hud/SmallElements.h"
#include "ui/widgets/alerts/AlertReceivers.h"
#include "ui/widgets/rewards/PriceTag.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObjectManager.h"

#include <gmock/gmock.h>
#include <set>

namespace zanderly {
namespace {

using shell::RewardsEvent;
using testing::ElementsAre;

using HudJourney = Shopping<Journey>;

// Reads the text on the element itself, not the stock in G::property, because the two may differ
// until a pickup is announced. The control must be a ResourceElement, since the cast is
// dereferenced unchecked.
std::string counter(std::string_view id) {
    return screen::control(id).as<ui::ResourceElement>()->label()->getText();
}

template <class Element>
bool isShown() {
    return !screen::all<Element>().empty();
}

// Only sends the message and leaves the stock alone, so a test that wants a counter to rise has to
// call G::property->add as well. Rewards are a list of name and amount pairs, such as [["gold",
// 30]].
void announce(std::string_view type, const Value& rewards) {
    G::eventBus->dispatchEvent(RewardsEvent(type, rewards));
}

TEST_F(HudJourney, ShowsASpendingAtOnceAndAGainWhenItArrives) {
    start();
    // A loss needs no event to show: 500 gold less 100 reads 400 on the next line, without a frame
    // in between.
    G::property->subtract("gold", 100);
    G::property->subtract("premium", 20);
    EXPECT_EQ(counter("gold"), "400");
    EXPECT_EQ(counter("premium"), "0");

    G::property->add("gold", 30);
    G::property->add("premium", 3);
    // A pickup that names no rewards must not release the gains, so the counter stays at 400
    // although the stock already holds 430.
    announce(RewardsEvent::REWARDS_PICKED_UP, nullptr);
    EXPECT_EQ(counter("gold"), "400");
    announce(RewardsEvent::REWARDS_PICKED_UP, Value::list({Value::list({"premium", 3}), Value::list({"gold", 30})}));
    EXPECT_EQ(counter("gold"), "430");
    EXPECT_EQ(counter("premium"), "3");
}

TEST_F(HudJourney, FollowsTheGameModeAResizeAndAReload) {
    start();
    EXPECT_FALSE(isShown<ui::HudGift>()) << "its lock is closed";
    EXPECT_FALSE(isShown<ui::HudGoHome>());

    resize(2520, 1080);
    // The new layout is read only after a frame has run at the new size.
    frame();
    const Point gold = screen::control("gold")->node().derivedPosition();
    // The margin from the right edge scales with the height: 65 * 1080 / 1536 is about 45.7, so
    // gold stands near x = 2474.3. The tolerance of 1.5 leaves room for rounding.
    EXPECT_NEAR(gold.x, 2520 - 65 * 1080.0 / 1536, 1.5);
    EXPECT_NEAR(G::gui->getDropDestination("gold")->y, gold.y, 1.5);
    // A resource without an element of its own flies to the default destination.
    EXPECT_EQ(G::gui->getDropDestination("clover"), G::gui->getDropDestination(ui::HUD::DEFAULT_DROP_DESTINATION));

    reload();
    // Spending after the reload shows that the rebuilt HUD still follows the property: 500 less 1.
    G::property->subtract("gold", 1);
    EXPECT_EQ(counter("gold"), "499");
    EXPECT_TRUE(isShown<ui::HudSettings>());
    G::stateMgr->activateMoveMode();
    EXPECT_FALSE(isShown<ui::HudSettings>());
}

TEST_F(HudJourney, StacksItsElementsFromTheBlendAtTheBottomToTheBooksOnTop) {
    start();
    std::vector<std::string> stacking;
    // The order of the children is the stacking order, lowest first. Children that are not
    // HudElements are skipped, so others may stand between them without upsetting the list.
    for (const Ref<gui::GUIContainer>& child : G::gui->children()) {
        if (const Ref<ui::HudElement> element = child.as<ui::HudElement>())
            stacking.push_back(element->type);
    }
    EXPECT_THAT(stacking, ElementsAre("blend", "resources", "gift", "actions", "friend_avatar", "home", "quests",
                                      "shop", "warehouse", "settings", "collections", "books"));
}

TEST_F(HudJourney, ShowsTheWarehouseOnlyWhileItsGoodsFly) {
    start();
    // Gold has its own counter and must not bring up the warehouse; the lantern below does.
    announce(RewardsEvent::REWARDS_DROPPED, Value::list({Value::list({"gold", 5})}));
    EXPECT_FALSE(isShown<ui::HudWarehouseCapacity>());

    const Value goods = Value::list({Value::list({"lantern", 1})});
    announce(RewardsEvent::REWARDS_DROPPED, goods);
    announce(RewardsEvent::REWARDS_PICKED_UP, goods);
    // Shorter than the time that hiding takes, which is over by 2100 ms at the end of this test.
    // The next drop therefore falls into the countdown, and the 5 s after it would be ample for an
    // uncancelled one to run out.
    wait(1500ms);
    announce(RewardsEvent::REWARDS_DROPPED, goods);
    wait(5s);
    EXPECT_TRUE(isShown<ui::HudWarehouseCapacity>()) << "another drop cancels the hiding";
    announce(RewardsEvent::REWARDS_PICKED_UP, goods);
    wait(2100ms);
    EXPECT_FALSE(isShown<ui::HudWarehouseCapacity>());
}

TEST_F(HudJourney, TakesTheCameraFromHeroToHero) {
    startOnFreeLand();
    const auto heroes = G::categories->getObjectsFromCategories({"hero"});
    ASSERT_GT(heroes.size(), 1u);
    const Ref<ui::ShowHeroElement> button = screen::all<ui::ShowHeroElement>().at(0);
    // Both places of the format take the same number, so three heroes read "3/3".
    EXPECT_EQ(button->label()->getText(), text::format("{0}/{0}", heroes.size()));

    std::set<std::string> visited;
    // There are as many taps as heroes, so the set reaches full size only if no hero is visited
    // twice. The wait lets the camera arrive before the hero nearest its centre is looked up.
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        tap(button);
        wait(2s);
        visited.insert(G::objects->getClosestObject("hero", G::camera->getCenterPosition())->toString());
    }
    EXPECT_EQ(visited.size(), heroes.size());
}

TEST_F(HudJourney, OpensAndClosesTheShop) {
    startOnFreeLand();
    std::vector<std::string> heard;
    for (const std::string_view type : {"OE.hud", "OdE.hud", "CE.hud", "CdE.hud"})
        G::eventBus->addEventListener(type, owner.get(),
                                      [&heard](const Event& event) { heard.push_back(event.type()); });

    openTab("plants");
    // Dragging from one slot to another scrolls the list, which moves its selected index off zero.
    drag(slot("oak"), slot("roses"));
    settle();
    EXPECT_GT(shop().list().getSelectedChildIndex(), 0);
    openTab("paths");
    EXPECT_TRUE(screen::has("gravel_path"));

    tap(onStage(48, 44));
    settle();
    EXPECT_FALSE(screen::has("gravel_path"));
    // An exact match, so an event that is repeated, missing or out of order fails it.
    EXPECT_THAT(heard, ElementsAre("OE.hud", "OdE.hud", "CE.hud", "CdE.hud"));
    tapShopButton();
    EXPECT_TRUE(screen::has("gravel_path")) << "it opens where it was left";
}

/// What a slot of the shop says of how many of its kind stand in the village, out of how many may.
std::string countOf(std::string_view shopRowId) {
    // Finds the count by its slash among the slot's direct children and returns the first match.
    // The fallback text makes a failed comparison say what was wrong.
    for (const Ref<gui::GUIContainer>& child : screen::control(shopRowId)->children()) {
        const auto text = child.as<gui::GUITextField>();
        if (text && text->getText().find('/') != std::string::npos)
            return text->getText();
    }
    return "no count";
}

TEST_F(HudJourney, CountsWhatTheVillageHoldsAgainstEachLimit) {
    startOnFreeLand();
    openTab("buildings");
    EXPECT_EQ(countOf("field"), "3/6");
    EXPECT_EQ(countOf("sawmill"), "1/1");
    EXPECT_EQ(countOf("bakery"), "1/1");
    openTab("shelters");
    EXPECT_EQ(countOf("wild_canids_shelter_2"), "1/3") << "the first level stands, so the second is on sale";
    EXPECT_EQ(countOf("ground_animals_shelter_1"), "1/3");
}

TEST_F(HudJourney, OpensTheShopOnWhatIsNewAndConsumesTheAlert) {
    startOnFreeLand();
    const economy::AlertPath path{"constructions", "plants", "blossom_trees"};
    G::alertsMgr->registerAlert(path);
    tapShopButton();
    // No tab is opened by hand: the alert's path alone has to bring the plants into view.
    EXPECT_TRUE(screen::has("blossom_tree"));
    EXPECT_FALSE(G::alertsMgr->isValid(path));
}

TEST_F(HudJourney, PointsAtTheSlotOfAHintedObject) {
    startOnFreeLand();
    // The hint names a different id from the slot it leads to, first_cabin, where the arrow has to
    // appear as a direct child.
    const shell::ShowMeEvent hint(shell::ShowMeKind::SHOP, "more_cabins");
    G::eventBus->dispatchEvent(hint);
    settle();
    EXPECT_TRUE(hint.isStopped());
    const auto isArrow = [](const Ref<vexlin::Node>& node) { return static_cast<bool>(node.as<quests::Arrow>()); };
    EXPECT_TRUE(std::ranges::any_of(screen::control("first_cabin")->node().children(), isArrow));

    // An id the shop cannot show must leave the event unstopped, which tells the sender that
    // nobody took it.
    const shell::ShowMeEvent unknown(shell::ShowMeKind::SHOP, "castle");
    G::eventBus->dispatchEvent(unknown);
    EXPECT_FALSE(unknown.isStopped());
}

using HudScreens = Shopping<ScreenJourney>;
INSTANTIATE_SCREENS(HudScreens);

TEST_P(HudScreens, ShowsTheLevelTheWarehouseAndTheShop) {
    start();
    // The stock is raised before the pickup is announced, as the counters wait for that message to
    // show a gain.
    G::property->add("xp", 12);
    announce(RewardsEvent::REWARDS_PICKED_UP, Value::list({Value::list({"xp", 12})}));
    announce(RewardsEvent::REWARDS_DROPPED, Value::list({Value::list({"lantern", 1})}));
    G::alertsMgr->registerAlert({"constructions", "paths", "bricks"});
    settle();
    const Point level = screen::pointOn(*screen::all<ui::LevelElement>().at(0));
    // The touch is held over the next frames because the tooltip with "12/20" lasts only as long
    // as the finger is down.
    touchDown(level);
    frame(5);
    EXPECT_TRUE(screen::shows("12/20"));
    screenshot("hud");
    touchUp(level);
    frame();
    EXPECT_FALSE(ui::Tooltip::current());

    G::alertsMgr->registerAlert({"constructions", "buildings", "cabins"});
    tapShopButton();
    touchDown(slot("first_cabin"));
    frame(10);
    screenshot("shop");
}

TEST_P(HudScreens, KeepsTheNewMarkOfAShopSlotOffItsName) {
    start("grown");
    settle();
    G::alertsMgr->registerAlert({"constructions", "shelters", "ground_animals_shelter"});
    openTab("shelters");
    // Measures the drawn letters instead of the text field, whose box may be larger than its
    // words.
    const Rect name = screen::inkOf(*screen::text("Hedgehog garden").as<gui::GUITextField>());
    const auto slot = screen::control("ground_animals_shelter_1").as<ui::AlertPassiveReceiver>();
    ASSERT_TRUE(slot);
    std::optional<Rect> price;
    for (const Ref<gui::GUIContainer>& child : slot->children())
        if (child.as<ui::PriceTag>())
            price = child->getBounds();
    ASSERT_TRUE(price) << "the slot shows its price";
    int marks = 0;
    for (const Ref<gui::GUIContainer>& child : slot->children()) {
        // Every image with bounds directly in the slot counts as a mark, so adding another such
        // picture to the slot's layout would break the count of one below. That count also keeps
        // the loop from passing with nothing checked.
        const auto mark = child.as<gui::GUIImage>();
        if (mark && mark->getBounds()) {
            ++marks;
            EXPECT_FALSE(mark->getBounds()->intersects(name)) << "the new mark lies on the slot's name";
            EXPECT_FALSE(mark->getBounds()->intersects(*price)) << "the new mark lies on the slot's price";
        }
    }
    EXPECT_EQ(marks, 1) << "the new shelter is marked";
    screenshot("shop-new-mark");
}

TEST_P(HudScreens, KeepsTheBookTabsClearOfTheSettingsButton) {
    start();
    settle();
    // Compares the areas that take touches, since overlapping ones would let a tap meant for a tab
    // reach the settings.
    const Rect settings = screen::touchArea(*screen::all<ui::HudSettings>().at(0));
    const std::vector<Ref<ui::BookIndexSlot>> tabs = screen::all<ui::BookIndexSlot>();
    ASSERT_FALSE(tabs.empty());
    for (const Ref<ui::BookIndexSlot>& tab : tabs)
        EXPECT_FALSE(screen::touchArea(*tab).intersects(settings)) << "tab " << tab->index;
}

TEST_P(HudScreens, LaysTheBookTabsOnTheirLeatherBand) {
    start();
    settle();
    const std::vector<Ref<ui::BookIndexSlot>> tabs = screen::all<ui::BookIndexSlot>();
    // Needed before tabs.front() below, which must not be called on an empty vector.
    ASSERT_FALSE(tabs.empty());
    Rect row;
    for (const Ref<ui::BookIndexSlot>& tab : tabs)
        row = row.united(screen::touchArea(*tab));
    const double button = screen::touchArea(*tabs.front()).width;
    // Each tab draws the band; each runs from under the first button to under the last one, and no further.
    for (const Ref<ui::BookIndexSlot>& tab : tabs) {
        // The band is the first child of the tab's decoration, so its place there matters to this
        // test.
        const std::optional<Rect> band = tab->decoration()->getChildAt(0)->getBounds();
        ASSERT_TRUE(band) << "tab " << tab->index;
        // With tabs 100 wide in a row from 200 to 700, a band may start between 200 and 250 and
        // must end between 600 and 700.
        EXPECT_GE(band->x, row.x) << "tab " << tab->index << "'s band juts out left of the tabs";
        EXPECT_LE(band->x, row.x + button / 2) << "tab " << tab->index;
        EXPECT_GE(band->right(), row.right() - button) << "tab " << tab->index << "'s band stops short of the last tab";
        EXPECT_LE(band->right(), row.right()) << "tab " << tab->index;
    }
}

} // namespace
} // namespace zanderly
