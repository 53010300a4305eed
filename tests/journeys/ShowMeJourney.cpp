/*
 * Asks the game where to get something and checks where the hint leads. A request comes either
 * from the missing-requirements popup, whose "show" control sends it, or as a ShowMeEvent
 * dispatched directly. The answer is an arrow over an object on the map, a mark on an action's
 * button in a panel, a tip, an opened panel or the opened shop. Hints adds the requests to the
 * gestures of shopping and of panels, for journeys with and without pixels, while the free
 * functions read the arrows from the objects in the world.
 */
#include "economy/costs/CostUtil.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "quests/showme/Arrow.h"
#include "quests/showme/ShowMe.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/EventBus.h"
#include "shell/events/ShowMeEvent.h"
#include "ui/ingame_hud/buttons/HintArrow.h"
#include "ui/widgets/tips/HeroTip.h"
#include "vexlin/clips/Clip.h"
#include "world/objects/AdditionalViews.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly::sample {
namespace {

using shell::ShowMeEvent;
using shell::ShowMeKind;

/// Where a tap meets nothing but the map: the left edge, below the quest column.
constexpr Point kAside{20, 520};

constexpr std::string_view kMissing = "missingRequirementsPopup";

// The arrow is no direct part of the object: it is a child of the node of one of the views shown
// over it. A view without a node is passed over.
bool hasArrow(const world::WorldObject& object) {
    for (const Ref<world::IAdditionalView>& view : object.additionalViews.shown()) {
        if (const Ref<vexlin::Node> node = view->getNode()) {
            for (const Ref<vexlin::Node>& child : node->children()) {
                if (child.as<quests::Arrow>())
                    return true;
            }
        }
    }
    return false;
}

/// The templates of the objects with the hint's arrow over them.
std::vector<std::string> pointedAt() {
    // An object adds its template's id, so two fields with arrows would give "field" twice, and a
    // check for exactly one "field" would fail.
    std::vector<std::string> templates;
    for (const Ref<world::WorldObject>& object : G::objects->all()) {
        if (hasArrow(*object))
            templates.push_back(object->getData()["id"].toText());
    }
    return templates;
}

// Gives the first object with an arrow. With none it throws, so that a test ends here with a
// reason and never goes on with an empty reference.
Ref<world::WorldObject> pointedObject() {
    for (const Ref<world::WorldObject>& object : G::objects->all()) {
        if (hasArrow(*object))
            return object;
    }
    throw std::runtime_error("Nothing is pointed at");
}

/// Asks for hints by touch, on a journey with or without pixels.
template <class Base>
class Hints : public Shopping<PanelTouches<Base>> {
protected:
    /// Pays for one more than the player owns, as a building's action would, and so opens the missing-requirements
    /// popup.
    void lack(std::string_view property) {
        // One more than the stock can't be paid whatever the village holds: with 3 owned the cost
        // is 4. The charge must be refused before the popup is awaited.
        const Value cost = Value::list({Value::list({property, Journey::stock(property) + 1})});
        EXPECT_FALSE(economy::CostUtil::checkAndCharge(cost, "test"));
        this->awaitPopup(kMissing);
    }

    /// Asks for what the windmill lacks to grind flour, through the popup that its panel opens.
    void askForWheat() {
        this->start("grown");
        // With no wheat left, dragging in the flour can't be paid and opens the popup instead of
        // starting the production.
        G::property->setValue("wheat", 0);
        this->touch("windmill");
        this->dragIn("grind_flour");
        this->awaitPopup(kMissing);
        this->press(screen::control("show"));
    }

    /// The samples hold no quest for every kind of requirement, so this sends what a quest's show-me square sends.
    void askFor(std::string_view type, std::string_view target) {
        // The tap on the bare map clears what an earlier request left, so that the next check sees
        // only the answer to this one.
        this->tap(kAside);
        this->wait(1s);
        const auto requirement = make<script::RequirementTargetDescriptor>(json::decode(type), json::decode(target));
        // The details are filled in before the event goes out, since its receiver gets this very
        // requirement as a handle. The local reference keeps it alive through the wait below.
        requirement->fillUriDetails();
        G::eventBus->dispatchEvent(ShowMeEvent(ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement)));
        this->wait(2s);
    }

    // Counts marks on the whole screen, not in one panel.
    static std::size_t markedButtons() { return screen::all<ui::HintArrow>().size(); }
};

using ShowMeJourney = Hints<Journey>;

TEST_F(ShowMeJourney, AMissingResourceLeadsToItsSourceWhosePanelPointsAtTheAction) {
    askForWheat();
    EXPECT_EQ(currentPopup(), "");
    // The arrow is over a single object, the source of the wheat, and not over the windmill that
    // lacks it.
    EXPECT_THAT(pointedAt(), testing::ElementsAre("field"));

    tap(pointedObject());
    wait(1s);
    ASSERT_TRUE(isPanelOpen());
    EXPECT_EQ(markedButtons(), 1u) << "sowing wheat, and not carrots";
    EXPECT_TRUE(screen::has("sow_wheat"));
    // The tap that opened the panel used up the arrow; from here the mark on the button leads on.
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
}

TEST_F(ShowMeJourney, ATapElsewhereTakesTheArrowAndGivesTheObjectItsOwnTapBack) {
    askForWheat();
    const Ref<world::WorldObject> field = pointedObject();
    tap(kAside);
    wait(1s);
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
    // The tap beside the field takes the arrow away without opening the field's panel.
    EXPECT_FALSE(isPanelOpen());

    tap(field);
    wait(1s);
    EXPECT_TRUE(isPanelOpen());
    EXPECT_EQ(markedButtons(), 1u) << "a mark stays until its action is done";
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
}

TEST_F(ShowMeJourney, AReloadTakesAnArrowThatWaitsForItsTap) {
    askForWheat();
    // Without an arrow before the reload, the check after it would prove nothing.
    ASSERT_THAT(pointedAt(), testing::SizeIs(1));
    reload();
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
    tap(kAside);
    wait(1s);
    // The tap that the arrow waited for must not act after the reload either.
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(ShowMeJourney, WhatOnlyTheMarketSellsIsShownAtTheMarket) {
    start("grown");
    lack("sugar_water");
    press(screen::control("show"));
    EXPECT_THAT(pointedAt(), testing::ElementsAre("market"));
}

TEST_F(ShowMeJourney, BerriesLyingOnABushForTheTakingAreWhereBerriesComeFrom) {
    start("grown");
    lack("berries");
    press(screen::control("show"));
    EXPECT_THAT(pointedAt(), testing::ElementsAre("berry_bush"));
    const double berries = stock("berries");
    tap(pointedObject());
    settle();
    // The pointed object's tap does its usual work, here picking 2 berries, so the hint does not
    // swallow it.
    EXPECT_EQ(stock("berries"), berries + 2) << "the tap on the bush picks them";

    // A picked bush holds none until it ripens again.
    lack("berries");
    press(screen::control("show"));
    EXPECT_THAT(pointedAt(), testing::IsEmpty());
    EXPECT_TRUE(screen::shows("Nothing to show yet"));
}

TEST_F(ShowMeJourney, WithoutASourceATipSaysWhereToGetIt) {
    start("grown");
    // Lacking gems opens the gem packs in place of the missing requirements, so the request comes as a quest's
    // show-me square sends it.
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::REWARD, "premium"));
    // The tip has no popup to await here, so a fixed second gives it time to appear.
    wait(1s);
    EXPECT_TRUE(screen::shows("Gems are rare"));
    EXPECT_FALSE(screen::has("SHOW ME"));
}

TEST_F(ShowMeJourney, LackingGemsOpensTheGemPacks) {
    start("grown");
    // The helper lack() does not fit here, as it waits for the missing-requirements popup, and a
    // lack of gems opens another one.
    const Value cost = Value::list({Value::list({"premium", stock("premium") + 1})});
    EXPECT_FALSE(economy::CostUtil::checkAndCharge(cost, "test"));
    awaitPopup("premiumShopPopup");
    EXPECT_TRUE(screen::has("gems_small_pack"));
}

TEST_F(ShowMeJourney, ATipCanLeadOnToTheShop) {
    start();
    lack("honey");
    press(screen::control("show"));
    // Honey has no object to point at, so a tip answers, and its own button sends the next
    // request.
    ASSERT_TRUE(ui::HeroTip::showsTip());
    EXPECT_TRUE(screen::shows("Honey comes from bees"));
    EXPECT_FALSE(shop().isFullyOut()) << "nothing is sent before the button";

    press(screen::text("SHOW ME"));
    EXPECT_FALSE(ui::HeroTip::showsTip());
    EXPECT_TRUE(shop().isFullyOut());
}

TEST_F(ShowMeJourney, EachKindOfRequirementFindsItsHandler) {
    start("grown");
    // The requests run one after another in one village. They cover an arrow with a mark, an arrow
    // over a building, a tip of its own, the general tip for an unknown kind, a panel and the
    // shop.
    askFor(R"(["initializers", "finish", "productions", "grind_flour"])", "[]");
    EXPECT_THAT(pointedAt(), testing::ElementsAre("windmill"));
    tap(object("windmill"));
    wait(1s);
    EXPECT_EQ(markedButtons(), 1u);

    askFor(R"(["object", "core", "bakery"])", "[]");
    EXPECT_THAT(pointedAt(), testing::ElementsAre("bakery"));

    askFor(R"(["animal_articles", "unlocked"])", R"(["animal_article", "nobody"])");
    EXPECT_TRUE(screen::shows("Stories take time"));

    askFor(R"(["nothing", "known"])", "[]");
    EXPECT_TRUE(screen::shows("Nothing to show yet"));

    askFor(R"(["expansions", "bought"])", R"(["expansion", "exp_1"])");
    EXPECT_TRUE(isPanelOpen());
    // Closes the panel before the next request, which starts with a tap on the map.
    press(screen::control("close"));

    askFor(R"(["place"])", R"(["shop_objects", "field"])");
    EXPECT_TRUE(shop().isFullyOut());
}

// A quest of the starter village asks for bread and planks before there is a bakery or a sawmill.
TEST_F(ShowMeJourney, WhatAWorkshopMakesLeadsToItsPieceInTheShopUntilItIsBought) {
    start("starter");
    for (const auto& [asked, piece] : {std::pair{"bake_bread", "bakery"}, {"saw_planks", "sawmill"}}) {
        askFor(text::format(R"(["initializers", "start", "productions", "{}"])", asked), "[]");
        // The general tip would mean that no source was found, although the shop sells the
        // workshop that makes the goods.
        EXPECT_FALSE(screen::shows("Nothing to show yet")) << asked;
        ASSERT_TRUE(shop().isFullyOut()) << asked;
        EXPECT_TRUE(screen::has(piece)) << asked << ": the shop is open on the piece's tab";
        screenshot("show-me-shop");
        // Closes the shop again, so that the next round finds it open only if its own request
        // opened it.
        tapShopButton();
    }
    lookAtFreeLand();
    const Ref<world::WorldObject> bakery = buy("bakery", 45, 45);
    ASSERT_TRUE(bakery);
    // Placing a piece may leave the shop open or closed, and the button toggles it, so it is
    // tapped only when the shop is out.
    if (shop().isFullyOut())
        tapShopButton();
    askFor(R"(["initializers", "start", "productions", "bake_bread"])", "[]");
    // The same request that opened the shop now points at the map, because the bought piece stands
    // there as a site under its own template.
    EXPECT_THAT(pointedAt(), testing::ElementsAre("new_bakery")) << "the site, which is built first";
}

// What a workshop makes, missing where something is paid, leads the same way from the missing-requirements popup.
TEST_F(ShowMeJourney, WhatAWorkshopMakesLeadsFromTheMissingRequirementsToItsPieceOrItsSite) {
    start("starter");
    for (const auto& [missing, piece] : {std::pair{"bread", "bakery"}, {"plank", "sawmill"}}) {
        lack(missing);
        press(screen::control("show"));
        wait(2s);
        // Nothing on the map makes the goods yet, so there must be no arrow beside the opened
        // shop.
        EXPECT_THAT(pointedAt(), testing::IsEmpty()) << missing;
        EXPECT_FALSE(screen::shows("Nothing to show yet")) << missing;
        ASSERT_TRUE(shop().isFullyOut()) << missing;
        EXPECT_TRUE(screen::has(piece)) << missing << ": the shop is open on the piece's tab";
        screenshot("show-me-missing-shop");
        tapShopButton();
    }
    lookAtFreeLand();
    ASSERT_TRUE(buy("bakery", 45, 45));
    if (shop().isFullyOut())
        tapShopButton();
    lack("bread");
    press(screen::control("show"));
    wait(2s);
    EXPECT_THAT(pointedAt(), testing::ElementsAre("new_bakery")) << "the site, which is built first";
}

TEST_F(ShowMeJourney, TheObjectsThatCouldMeetARequirementAreThoseOfferingAnActionThatAnnouncesIt) {
    start("grown");
    // The first two types match an action on one object. The third has a word too many, and the
    // fourth asks for a value on the stack that no action carries, so neither may find an object.
    const struct {
        std::string_view type;
        std::vector<std::string> objects;
    } cases[] = {
        {R"(["initializers", "finish", "productions", "grind_flour"])", {"windmill"}},
        {R"(["initializers", "finish", "productions", "bake_bread"])", {"bakery"}},
        {R"(["initializers", "finish", "productions", "grind_flour", "twice"])", {}},
        {R"(["initializers", "finish", "productions", "grind_flour", ["stack", "nobody", "holds"]])", {}},
    };
    for (const auto& each : cases) {
        const auto requirement = make<script::RequirementTargetDescriptor>(json::decode(each.type), Value::list());
        requirement->fillUriDetails();
        // The tutorial picks its target among these; its chains in the samples ask for none of these requirements.
        const auto applicable = quests::ShowMe::current()->getApplicableObjects(*requirement);
        std::vector<std::string> templates;
        // No answer at all counts as an empty list here; the last check tells the two apart, since
        // a list that is given must not be empty.
        for (const Ref<world::WorldObject>& object : applicable.value_or(std::vector<Ref<world::WorldObject>>()))
            templates.push_back(object->getData()["id"].toText());
        EXPECT_EQ(templates, each.objects) << each.type;
        EXPECT_TRUE(!applicable || !applicable->empty()) << "none is no list at all";
    }
}

TEST_F(ShowMeJourney, AChoreTellsItsPictureAlsoWhenItIsOnlyImagined) {
    start("starter");
    // The first quest of the village's walk asks for a bush cleared by the chore that shows this picture.
    const auto requirement = make<script::RequirementTargetDescriptor>(
        json::decode(R"(["object", "action", "destroy", ["stack", "img", "icons/chore_clear"]])"), Value::list());
    requirement->fillUriDetails();
    // No chore is started: the objects are found by what their actions would announce, picture
    // included.
    const auto applicable = quests::ShowMe::current()->getApplicableObjects(*requirement);
    ASSERT_TRUE(applicable);
    ASSERT_FALSE(applicable->empty());
    for (const Ref<world::WorldObject>& object : *applicable)
        EXPECT_EQ(object->getData()["properties"]["core"], "bush") << object->getData()["id"].toText();
}

TEST_F(ShowMeJourney, TheArrowOverAHeroesHutTouchesItsRoof) {
    start("starter");
    // Both jobs belong to the same hut, so the arrow has to fit it whichever job is asked for.
    for (const char* job : {R"(["id", "go_fishing"])", R"(["id", "gather_firewood"])"}) {
        askFor(R"(["hero_jobs", "finished"])", job);
        const Ref<world::WorldObject> hut = pointedObject();
        ASSERT_EQ(hut->getData()["id"], "jeffs_hut") << job;
        // The arrow's tip stands at the hut's anchor for what is shown over it: on its picture, not above it.
        const Rect picture = hut->getClip()->getBounds();
        // Taking the hut's position from its anchor gives the point in the hut's own coordinates,
        // in which the picture's bounds are compared. An anchor at 510 on a hut at 500 lies at 10.
        const Point at{hut->getGuiX() - hut->getPosition().x, hut->getGuiY() - hut->getPosition().y};
        EXPECT_TRUE(picture.contains(at)) << job << ": the tip at " << at.x << ", " << at.y << " of a picture from "
                                          << picture.x << ", " << picture.y;
        // Takes the arrow away, so that the next job's hint is found by itself.
        tap(kAside);
        wait(1s);
    }
}

using ShowMeScreens = Hints<ScreenJourney>;
INSTANTIATE_SCREENS(ShowMeScreens);

// Pictures both stages of one hint: the arrow over the field, then the mark in the panel that the
// tap opens.
TEST_P(ShowMeScreens, TheArrowOverTheSourceAndOnItsButton) {
    askForWheat();
    screenshot("showme-arrow");
    tap(pointedObject());
    wait(1s);
    screenshot("showme-marked");
}

TEST_P(ShowMeScreens, ATipThatLeadsOn) {
    start();
    lack("honey");
    press(screen::control("show"));
    ASSERT_TRUE(ui::HeroTip::showsTip());
    // One close button in the corner: the tip's lies on the popup's below it.
    const double unit = platform::stage().height() / 1536.0;
    const Ref<gui::GUIContainer> close = screen::control("close");
    // Offsets are given for a stage 1536 units high and scaled to the real one. At a height of 768
    // the unit is 0.5, so the button lies 59.5 from the right edge and 336 above the middle.
    EXPECT_NEAR(close->derivedX(), platform::stage().width() - 119 * unit, 1.5);
    EXPECT_NEAR(close->derivedY(), platform::stage().height() / 2.0 - 672 * unit, 1.5);
    screenshot("showme-tip");
}

} // namespace
} // namespace zanderly::sample
