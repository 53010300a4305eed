/*
 * Takes the wild dog from discovery through care to its release, its capture or its loss, with the
 * badges, coins and signs that come of it. Keeper holds the steps that the cases string together:
 * rescue() brings the dog into the den, careFor() reopens its panel and uses one action, and
 * leaveUntilCaptured() lets enough time pass for the hunter. The order matters, since the mood and
 * trust helpers need a dog that still exists, and conditions move on with game time, which wait()
 * and restart() supply. Results are read from the dog's controllers, the stock, the alerts and the
 * messages to the local server.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "behaviours/animals/CareActions.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "behaviours/animals/ControllerAnimalMoods.h"
#include "economy/Statistics.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropManager.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "sandbox/server/LocalServer.h"
#include "script/UId.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/PlayerProperties.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/IdentityData.h"
#include "support/Journey.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/widgets/rewards/PriceTag.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "views/indicators/IndicatorView.h"
#include "world/objects/AdditionalViews.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly {
namespace {

using behaviours::ControllerAnimal;
using testing::IsSupersetOf;

/// The steps of caring for the wild dog, for journeys with and without pixels.
template <class Fixture>
class Keeper : public Fixture {
protected:
    // The dog is looked up on each call, because a restart builds the objects anew; once it has
    // been released or lost, the lookup throws.
    static Ref<world::WorldObject> dog() { return Fixture::object("wild_dog"); }
    static Ref<ControllerAnimal> animal() { return dog()->template controller<ControllerAnimal>(); }
    static behaviours::AnimalMoodManager& moods() {
        return dog()->template controller<behaviours::ControllerAnimalMoods>()->getManager();
    }
    // The mood must have started: getMood gives nothing for one that is still locked, such as
    // health at the start.
    static std::string stateOf(std::string_view mood) { return moods().getMood(mood)->currentState()->id(); }
    static std::string condition() { return moods().getCondition() ? moods().getCondition()->id() : ""; }
    static std::int32_t releaseTrust() {
        return G::cnt->getData(T::ANIMAL_DETAILS, "wild_dog")["release_trust"].toInt32();
    }

    // Coins still in the air would change the stock later, so they are let land before a case
    // reads it or taps again.
    void closePanel() {
        ui::IngameHud::destroyCurrent();
        this->playUntil([] { return G::dropMgr->numFlying() == 0; });
        this->wait(1s);
    }

    // The old panel is closed first, so that the tap falls on the dog and the panel that opens
    // shows its present state.
    void tapDog() {
        closePanel();
        this->tap(dog());
        this->wait(1s);
    }

    // Finds the panel's button by the id of its initializer. A draggable one is pulled to the
    // middle of the stage, any other is tapped. FAIL is reached when no button matched, and ends
    // this helper but not the case that called it.
    void use(std::string_view action) {
        for (const Ref<ui::InitializerButton>& button : screen::all<ui::InitializerButton>()) {
            if (button->getInitializer()->getId() != action)
                continue;
            if (button->isDraggable())
                this->drag(button, Point{platform::stage().width() / 2.0, platform::stage().height() / 2.0});
            else
                this->tap(button);
            return this->wait(500ms);
        }
        FAIL() << "The panel does not offer " << action;
    }

    void careFor(std::string_view action) {
        tapDog();
        use(action);
    }

    // The first tap shows the new species, and closing that popup leaves the panel on which the
    // rescue is offered.
    void rescue() {
        this->tap(dog());
        this->awaitPopup("discoverAnimalPopup");
        this->screenshot("animal-discovered");
        this->tapBesidePopup();
        this->wait(1s);
        use("rescue_wild_dog");
    }

    // The hunter comes in stages: two absences of an hour lead to neglect, four more hours to
    // abduction. After each restart a few seconds are played, because the moods learn of time away
    // only once the game runs. A failed ASSERT ends this helper, not the case that called it.
    void leaveUntilCaptured() {
        closePanel();
        this->restart(1h);
        this->wait(3s);
        this->restart(1h);
        this->wait(3s);
        ASSERT_EQ(condition(), "neglect");
        this->restart(4h);
        this->wait(3s);
        ASSERT_EQ(condition(), "abduction");
        this->tap(dog());
        this->awaitPopup("animalEscapePopup");
    }
};

using AnimalJourney = Keeper<Journey>;

TEST_F(AnimalJourney, FromDiscoveryToRelease) {
    start();
    rescue();
    EXPECT_TRUE(G::alertsMgr->isValid({"shelters", "wild_canids_shelter", "animals", "wild_dog"}));
    EXPECT_EQ(object("wild_canids_shelter_1")->properties->getValue("free_spots"), 0);
    EXPECT_EQ(stateOf("hunger"), "peckish");
    closePanel();
    tap(object("wild_canids_shelter_1"));
    wait(1s);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*dog())) << "the den answers for the dog that moved in";

    // One portion costs 1 of the 4 feed and lifts the trust from 10 to 20. The second is refused,
    // as the hunger is already stilled, and must cost nothing.
    careFor("feed_animal");
    EXPECT_EQ(stock("feed"), 3);
    EXPECT_EQ(animal()->getCurrentTrust(), 20);
    careFor("feed_animal");
    EXPECT_EQ(stock("feed"), 3) << "it is not hungry";

    careFor("water_animal");
    EXPECT_EQ(condition(), "perfect");
    // The perfect condition wears off within these 125 seconds, and by then the trust has reached
    // the release mark.
    wait(125s);
    EXPECT_EQ(condition(), "");
    // The first meal and drink are all the care that the first animal needs before it may go free.
    EXPECT_GE(animal()->getCurrentTrust(), releaseTrust());

    tapDog();
    // The donation is added before the tap, because claiming sets it back to 0.
    const double gold = stock("gold") + animal()->getCurrentDonation();
    ASSERT_GT(animal()->getCurrentDonation(), 0);
    tap(screen::text(TextIds::COLLECT_REWARD));
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_EQ(animal()->getCurrentDonation(), 0);

    tapDog();
    tap(screen::control("release"));
    awaitPopup("animalReleasePopup");
    // The uid must be taken while the dog exists; the release message is compared with it after
    // the object has gone.
    const Value uid = dog()->getUId().getRaw();
    tapBesidePopup();
    playUntil([] { return screen::shows("x0"); });
    // The count under the meter climbs as the units land, before the popup closes by itself.
    playUntil([] { return std::ranges::count(screen::texts(), "3") > 0 || currentPopup().empty(); });
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"3", "/20"}));
    playUntil([] { return currentPopup().empty(); });
    EXPECT_THROW(dog(), std::exception);
    // One dog let go adds 3 to the species' saved count, out of the 20 shown under the meter, but
    // 1 to the release statistic.
    EXPECT_EQ(stock("saved_wild_dog"), 3);
    EXPECT_EQ(G::statistics->getValue("animals_released", "wild_dog"), 1);
    EXPECT_TRUE(G::alertsMgr->isValid({"shelters", "wild_canids_shelter", "animals", "wild_dog", "badges", "bronze"}));
    EXPECT_EQ(object("wild_canids_shelter_1")->properties->getValue("free_spots"), 1);
    EXPECT_TRUE(deepEquals(server().last("macro_start")["uid"], uid));
}

TEST_F(AnimalJourney, AReleasePaysTheCoinsThatTheAnimalHasEarned) {
    start();
    rescue();
    careFor("feed_animal");
    careFor("water_animal");
    wait(125s);
    tapDog();
    const std::int32_t earned = animal()->getCurrentDonation();
    ASSERT_GT(earned, 0);
    // The donation must be under the capacity, since a full one is claimed by the tap on the dog
    // and would leave the release nothing to claim.
    ASSERT_LT(earned, G::cnt->getData(T::ANIMAL_DETAILS, "wild_dog")["donation_capacity"].toInt32());
    const int macros = server().heardCounts()["macro_start"];
    const double gold = stock("gold");
    tap(screen::control("release"));
    // What it holds flies out of it first, so that the popup's "x60" is all that the release itself pays.
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "claim_donation");
    EXPECT_EQ(animal()->getCurrentDonation(), 0);
    EXPECT_GT(G::dropMgr->numFlying(), 0);
    awaitPopup("animalReleasePopup");
    EXPECT_EQ(stock("gold"), gold + earned);
    EXPECT_THAT(screen::texts(), testing::Contains("x60"));
    // The player takes a while to decide, as long as the animal takes to earn more than it had.
    wait(3min);
    tapBesidePopup();
    playUntil([] { return currentPopup().empty(); });
    closePopups();
    settle();
    // Starting from 500 with 8 earned, the total is 568; coins that came up during the three
    // minutes are not paid on top.
    EXPECT_EQ(stock("gold"), gold + earned + 60) << "what it had earned, and the popup's 60, and nothing unannounced";
    EXPECT_EQ(server().heardCounts()["macro_start"], macros + 2) << "the claim and the release, each once";
}

// The den's Collect is always offered, 0/20 included; a tap then runs the claim, which has nothing to pay.
TEST_F(AnimalJourney, TheClaimIsOfferedBeforeTheAnimalHasCollectedAnything) {
    start();
    rescue();
    wait(20s);
    tapDog();
    ASSERT_EQ(animal()->getCurrentDonation(), 0);
    // The button is found by its label, in the words of the present language, and looked up afresh
    // for each use.
    const auto claim = [] {
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>())
            if (button->label() && button->label()->getText() == G::cnt->getLockit(TextIds::COLLECT_REWARD))
                return button;
        throw std::runtime_error("The panel offers no claim");
    };
    EXPECT_TRUE(claim()->visible());
    EXPECT_TRUE(claim()->mouseEnabled());
    const double gold = stock("gold");
    tap(claim());
    settle();
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "claim_donation");
    EXPECT_EQ(G::dropMgr->numFlying(), 0) << "no coins fly";
    EXPECT_EQ(stock("gold"), gold);
    EXPECT_EQ(animal()->getCurrentDonation(), 0);
    EXPECT_TRUE(screen::shows("0/20"));
}

/// Rescues the wild dog, cares for it until it trusts the player and lets it go.
class AnimalBadgeJourney : public Reading<Keeper<Journey>> {
protected:
    // The donation is collected before the release is tapped, which otherwise would claim it
    // first. The dog is tapped again in between, which closes the panel and opens it anew.
    void releaseTheDog() {
        rescue();
        careFor("feed_animal");
        careFor("water_animal");
        wait(125s);
        tapDog();
        tap(screen::text(TextIds::COLLECT_REWARD));
        tapDog();
        tap(screen::control("release"));
        awaitPopup("animalReleasePopup");
        tapBesidePopup();
        playUntil([] { return currentPopup().empty(); });
        closePanel();
    }

    /// Raises a book by its tab, which the first tap after the release's walk-off does not reach yet.
    void raise(std::string_view book) {
        wait(10s);
        ASSERT_EQ(currentPopup(), "");
        tapTab(book);
        if (!openBook())
            tapTab(book);
        ASSERT_TRUE(openBook());
    }
};

TEST_F(AnimalBadgeJourney, AReleaseReadiesTheFirstBadgeWhichTheBookPaysOnce) {
    start();
    releaseTheDog();
    ASSERT_TRUE(G::alertsMgr->isValid({"shelters", "wild_canids_shelter", "animals", "wild_dog", "badges", "bronze"}));

    // The tab is tapped directly and not through raise(), whose second try would hide a tap that
    // went astray.
    wait(10s);
    ASSERT_EQ(currentPopup(), "");
    tapTab("animal");
    ASSERT_TRUE(openBook()) << "the release popup closed on its own, and took no tap with it";
    const Point bronze = onBook({430 - 145, 95 + 365});
    wait(1s);
    const double premium = stock("premium");
    // The first tap pays the badge and moves its alert from the shelter's path to the profile's;
    // the second must find nothing to pay.
    tap(bronze);
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    EXPECT_EQ(stock("premium"), premium + 1) << "the tier's gems";
    EXPECT_FALSE(G::alertsMgr->isValid({"shelters", "wild_canids_shelter", "animals", "wild_dog", "badges", "bronze"}));
    EXPECT_TRUE(G::alertsMgr->isValid({"profile", "badges", "wild_dog", "bronze"})) << "for the profile's picker";
    tap(bronze);
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    EXPECT_EQ(stock("premium"), premium + 1) << "once";
}

TEST_F(AnimalBadgeJourney, ACollectedBadgeIsNewOnceInTheProfileAndThePlayerWearsIt) {
    start();
    releaseTheDog();
    raise("animal");
    tap(onBook({430 - 145, 95 + 365}));
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    tap(dim());
    settle();

    raise("user_profile");
    // The profile's badge, at the lower right of the avatar; the first row of the picker is the wild dog's.
    const Point worn = onBook({-430 - 185 + 65 * 1.1, 95 - 340 + 80 * 1.1});
    const Point bronze = onBook({430 - 145 * 0.86, 95 - 385});
    const Point silver = onBook({430, 95 - 385});
    const Value newBadge = Value::list({"profile", "badges", "wild_dog", "bronze"});
    EXPECT_TRUE(G::alertsMgr->isValid({"profile", "badges", "wild_dog", "bronze"}));
    // Counts the messages about this badge alone, over the whole journey: after the restart
    // further down it must still be 1.
    const auto triggered = [&] {
        return std::ranges::count_if(server().heard("alert_triggered"),
                                     [&](const Value& data) { return deepEquals(data["path"], newBadge); });
    };
    tap(worn);
    settle();
    EXPECT_TRUE(screen::shows("Badges for releasing"));
    EXPECT_EQ(triggered(), 1) << "the picker has shown the new badge";
    EXPECT_FALSE(G::alertsMgr->isValid({"profile", "badges", "wild_dog", "bronze"}));
    screenshot("profile-badge-new");

    tap(silver);
    settle();
    // The emptiness is tested first, as there may be no set message whose key could be read.
    EXPECT_TRUE(server().heard("set").empty() || server().last("set")["changes"]["key"][1] != "badge")
        << "a badge not yet earned cannot be worn";
    tap(bronze);
    settle();
    EXPECT_TRUE(deepEquals(server().last("set")["changes"]["key"], Value::list({"properties", "badge"})));
    EXPECT_EQ(json::encode(server().last("set")["changes"]["value"]), R"({"id":"bronze","animal_id":"wild_dog"})");
    EXPECT_TRUE(screen::shows("Log in")) << "the login page is back";
    const social::IdentityBadgeData badge(G::identity->getProperties().obtain("badge"));
    EXPECT_EQ(badge.getId(), "bronze");

    tap(dim());
    settle();
    restart();
    raise("user_profile");
    tap(worn);
    settle();
    EXPECT_EQ(triggered(), 1) << "no longer new";
    EXPECT_EQ(social::IdentityBadgeData(G::identity->getProperties().obtain("badge")).getAnimalId(), "wild_dog")
        << "the server kept it";
}

TEST_F(AnimalJourney, AShelterAnswersATapForTheAnimalInIt) {
    start("grown");
    tap(object("ground_animals_shelter_2"));
    wait(1s);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*object("sheltered_hedgehog")));
    closePanel();
    tap(object("reptile_shelter_1"));
    wait(1s);
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud()) << "an empty shelter offers nothing";
}

TEST_F(AnimalJourney, AMealAndADrinkKeepTheTrustThroughHalfAnHourOfPlay) {
    start();
    rescue();
    careFor("feed_animal");
    careFor("water_animal");
    closePanel();
    // The trust is read once the meal and the drink are in, so what is gained by the end comes on
    // top of them.
    const double trust = animal()->getCurrentTrust();
    wait(30min);
    EXPECT_EQ(stateOf("hunger"), "peckish");
    EXPECT_EQ(stateOf("thirst"), "thirsty");
    EXPECT_GT(animal()->getCurrentTrust(), trust) << "what the bliss earned";
}

TEST_F(AnimalJourney, TimeAwayGivesWhatTheRatesGive) {
    start();
    rescue();
    closePanel();
    // Two moods earn a coin a minute each, and are not told that they have run out until the game is back.
    restart(8h);
    // Two coins a minute for 8 hours would be 960, but the donation stops at its capacity of 20.
    EXPECT_EQ(animal()->getCurrentDonation(), 20);
    wait(3s);
    EXPECT_EQ(stateOf("hunger"), "starving");
    EXPECT_EQ(stateOf("thirst"), "parched");
    EXPECT_EQ(animal()->getCurrentTrust(), 10);

    // 135 seconds are 2.25 minutes, which take 4.5 from the 10 and leave 5.5, shown as 6. Any loss
    // from 4 to just under 5 gives the same, so the seconds of play around the restart do not
    // matter.
    restart(135s);
    EXPECT_EQ(animal()->getCurrentTrust(), 6) << "10 - 2.3 minutes at 2 a minute, rounded up";
    tapDog();
    // The 20 coins land on the 500 of the start, and no panel opens, since the tap was spent on
    // the claim.
    EXPECT_EQ(stock("gold"), 520) << "a full donation is claimed by the tap";
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
}

TEST_F(AnimalJourney, AMoodStartsWhenItsLockOpens) {
    start();
    rescue();
    EXPECT_FALSE(moods().getMood("health"));
    // The mood is there as soon as the level is set, while the message about it is looked for a
    // second later.
    G::property->setValue("level", 3);
    EXPECT_EQ(stateOf("health"), "well");
    wait(1s);
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "unlock_mood");
}

TEST_F(AnimalJourney, ACapturedAnimalCanBeBoughtBack) {
    start();
    rescue();
    leaveUntilCaptured();
    // This popup cannot be brushed aside by a tap beside it; the player has to choose.
    tapBesidePopup();
    ASSERT_EQ(currentPopup(), "animalEscapePopup");
    tap(screen::text(TextIds::PAY));
    EXPECT_EQ(currentPopup(), "");
    // Buying the dog back takes 120 of the 500 coins.
    EXPECT_EQ(stock("gold"), 380);
    EXPECT_EQ(condition(), "");
    EXPECT_EQ(animal()->getCurrentTrust(), 10);
}

TEST_F(AnimalJourney, AnAnimalThatIsLetGoCostsItsSpecies) {
    start();
    // The 2 already saved give the loss something to take away, which leaves 1.
    G::property->setValue("saved_wild_dog", 2);
    rescue();
    leaveUntilCaptured();
    tap(screen::text(TextIds::LET_IT_GO));
    EXPECT_THROW(dog(), std::exception);
    EXPECT_EQ(stock("gold"), 500);
    EXPECT_EQ(stock("saved_wild_dog"), 1);
    EXPECT_EQ(object("wild_canids_shelter_1")->properties->getValue("free_spots"), 1);
}

TEST_F(AnimalJourney, MissingFeedIsBoughtAndThenFedOnce) {
    start();
    rescue();
    G::property->setValue("feed", 0);
    careFor("feed_animal");
    awaitPopup("missingRequirementsPopup");
    EXPECT_EQ(animal()->getTrust(), 10);

    tap(screen::control("skip"));
    wait(1s);
    // One gem of 20 buys one portion, which is fed at once: the stock is back at 0, and the dog's
    // feed_amount of 1 shows a single meal.
    EXPECT_EQ(stock("premium"), 19);
    EXPECT_EQ(stock("feed"), 0);
    EXPECT_EQ(dog()->properties->getValue("feed_amount"), 1);
    EXPECT_TRUE(ui::IngameHud::isAtObject(*dog()));
}

TEST_F(AnimalJourney, TheHuntersPriceCanBeBoughtAfterHisPopupHasGone) {
    start();
    rescue();
    leaveUntilCaptured();
    G::popwMgr->removeCurrentPopup();
    // Five feed against the 4 in stock makes the price fall short by one, so paying leads through
    // the shortfall popup and ends with none left.
    animal()->details().set("prevent_escape_costs", json::decode(R"([["feed", 5]])"));
    tapDog();
    tap(screen::text(TextIds::PAY));
    awaitPopup("missingRequirementsPopup");
    EXPECT_EQ(condition(), "abduction");

    tap(screen::control("skip"));
    wait(1s);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(condition(), "");
    EXPECT_EQ(stock("feed"), 0);
    EXPECT_EQ(server().last("macro_start")["initializer_id"], "prevent_escape");
}

TEST_F(AnimalJourney, AFreshGainFillsTheBarBeforeTheReleaseIsOffered) {
    start();
    rescue();
    closePanel();
    // The gain is cut off at the release mark, however much is added, so the income is that mark
    // less the 10 the dog had.
    animal()->addTrust(50);
    EXPECT_EQ(animal()->getTrustIncome(), releaseTrust() - 10) << "from 10 up to what a release takes";
    // The panel is opened directly, because tapDog() waits a second and the bar would have moved
    // on.
    dog()->getInterfaceDescriptor()->perform();
    playUntil([] { return screen::shows(text::format("22/{}", releaseTrust())); });
    EXPECT_EQ(animal()->getTrustIncome(), 0);
    EXPECT_FALSE(screen::has("release"));

    wait(2s);
    tap(screen::control("release"));
    awaitPopup("animalReleasePopup");
    tap(screen::control("close"));
    EXPECT_EQ(currentPopup(), "");
    EXPECT_EQ(animal()->getTrust(), releaseTrust()) << "closing the popup releases nothing";
}

TEST_F(AnimalJourney, CareThatEarnsExtraTrustIsMarked) {
    start();
    rescue();
    // The modifier's record is rewritten in place to add to the trust of care actions on sheltered
    // animals. It marks nothing until the dog's own bustle property is set below.
    const Value bustle = G::cnt->getData(T::MODIFIERS, "bustle");
    bustle.set("macros", Value::list({"care"}));
    bustle.set("affects", Value::list({"sheltered_animal"}));
    bustle.set("actions", json::decode(R"([{"type": "action", "name": "+", "target": "stack",
                                            "args": [["key", ["trust", "trust", "bustle"]]]}])"));
    const auto marked = [] {
        return std::ranges::count_if(behaviours::careActionsFor(*dog()), &script::Initializer::getMark);
    };
    EXPECT_EQ(marked(), 0);
    dog()->properties->setValue("bustle", 2);
    EXPECT_GE(marked(), 2);
}

TEST_F(AnimalJourney, CloudsAndCoinsComeBackAfterARestartAndGoWithTheirReason) {
    const auto signs = [] { return dog()->additionalViews.shown().size(); };
    start();
    rescue();
    closePanel();
    // What hangs on the dog anyway is the measure, so the later counts tell of one sign more or
    // none.
    const std::size_t usual = signs();
    restart(8h);
    wait(3s);
    // A second restart right away shows that the sign comes back from the saved state, not only
    // when the moods run out.
    restart();
    wait(1s);
    EXPECT_EQ(signs(), usual + 1) << "the coin";
    tapDog();
    EXPECT_EQ(signs(), usual + 1) << "a cloud that waited behind it";
    careFor("feed_animal");
    careFor("water_animal");
    closePanel();
    wait(125s);
    EXPECT_EQ(signs(), usual);
}

TEST_F(AnimalJourney, MoodsListedAfterTheirAnimalAreAContentErrorThatNamesTheObject) {
    start();
    const Value record = dog()->getData().clone();
    // The copy needs a uid of its own, as the dog it was taken from is still in the world.
    record.set("uid", script::UId::newFree().getRaw());
    const Value moods = json::decode(R"({"_type_": "controller_animal_moods", "moods": {}})");
    // Pushed to the end of the list, the moods stand after the animal's own entry, which is the
    // wrong order on trial.
    record["controllers"].push(moods);
    const Ref<world::WorldObject> misordered = world::WorldObject::createWorldObject(record);
    // ElementsAre with one matcher asks for exactly one problem, which must name the species, the
    // object and the controller.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::AllOf(
                                    testing::HasSubstr("wild_dog"), testing::HasSubstr(misordered->toString()),
                                    testing::HasSubstr("\"controller_animal_moods\" entry must stand before"))));
    EXPECT_TRUE(misordered->controller<behaviours::ControllerAnimalMoods>()) << "the object is made all the same";
    misordered->destroy();
}

using AnimalScreens = Reading<Keeper<ScreenJourney>>;
INSTANTIATE_WIDE_SCREENS(AnimalScreens);

TEST_P(AnimalScreens, PanelAndRelease) {
    start("grown");
    lookAt(object("reptile_shelter_1"));
    screenshot("animal-shelters");
    tap(object("ground_animals_shelter_2"));
    wait(1s);
    screenshot("animal-shelter-tapped");
    closePanel();
    rescue();
    careFor("feed_animal");
    careFor("water_animal");
    tapDog();
    const Point bar = screen::pointOn(*screen::control("animal_trust"));
    // What each care costs shows on its cell, not only while it is pressed.
    for (const auto& [care, price] : {std::pair{"feed_animal", "1"}, {"water_animal", "2"}, {"examine_animal", "40"}}) {
        // The price is looked for within the cell's touch area, so one printed elsewhere on the
        // panel does not count.
        const Ref<gui::GUIContainer> cell = screen::control(care);
        EXPECT_THAT(screen::textsUnder(screen::touchArea(*cell), *cell), testing::Contains(price)) << care;
    }
    // The prices over the cells keep a little room from the claim's button above them.
    Rect collect;
    // If no button bears the label, the rectangle stays empty and the ASSERT stops the case, since
    // no price could be seen to touch it.
    for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>())
        if (button->label() && button->label()->getText() == G::cnt->getLockit(TextIds::COLLECT_REWARD))
            collect = *button->getBounds();
    ASSERT_GT(collect.width, 0);
    const std::vector<Ref<ui::PriceTag>> tags = screen::all<ui::PriceTag>();
    EXPECT_GE(tags.size(), 3U);
    for (const Ref<ui::PriceTag>& tag : tags)
        EXPECT_FALSE(tag->getBounds()->inflated(4, 4).intersects(collect))
            << "a price touches Collect: " << *tag->getBounds() << " and " << collect;
    screenshot("animal-panel");
    touchDown(bar);
    frame(2);
    EXPECT_THAT(screen::texts(), IsSupersetOf({"Well fed", "2 \t", "6 a minute"}));
    screenshot("animal-moods");
    touchUp(bar);

    const Point lockedRelease = screen::pointOn(*screen::control("release_locked"));
    touchDown(lockedRelease);
    wait(500ms);
    EXPECT_THAT(screen::texts(), IsSupersetOf({G::cnt->getLockit(TextIds::RELEASE_REWARDS), std::string("x60")}));
    screenshot("animal-release-rewards");
    touchUp(lockedRelease);
    EXPECT_FALSE(ui::Tooltip::current());

    // Trust is set directly to spare the waiting; the two seconds let the bar fill, after which
    // the release is offered.
    dog()->properties->setValue("trust", 40);
    wait(2s);
    screenshot("animal-ready");
    tap(screen::control("release"));
    awaitPopup("animalReleasePopup");
    {
        // The dog stands on the grass, which grows along the bottom as wide as the screen but no higher.
        const double unit = platform::stage().height() / 1536.0;
        const Point middle{platform::stage().width() / 2.0, platform::stage().height() / 2.0};
        const auto popup = G::popwMgr->currentPopup();
        // The grass is whatever picture lies 2 pixels above the lower edge, the dog the one 160
        // units above the middle. As y grows downwards, a grass top greater than the dog's centre
        // lies below it.
        const Ref<gui::GUIImage> grass = screen::pictureAt(*popup, {middle.x, platform::stage().height() - 2.0});
        const Ref<gui::GUIImage> animal = screen::pictureAt(*popup, middle + Point{0, -160} * unit);
        ASSERT_TRUE(grass && animal);
        EXPECT_GT(grass->getBounds()->top(), animal->getBounds()->center().y) << "the grass hides the dog";
    }
    screenshot("animal-release");
    tapBesidePopup();
    playUntil([] { return screen::shows("x0"); });
    screenshot("animal-released");
}

// A full donation's coin bubble stands over the dog in its den, beside the den's painted sign.
TEST_P(AnimalScreens, AFullDonationsBubbleStandsOverTheDogInItsDen) {
    start();
    rescue();
    closePanel();
    restart(8h);
    wait(3s);
    ASSERT_EQ(animal()->getCurrentDonation(), 20);
    // The day's reward opens the calendar first; the dim beside the book lowers it.
    tap(dim());
    settle();
    lookAt(dog());
    wait(1s);
    screenshot("animal-donation-full");
    // The den's board hangs on the right of its gable: the dog stands left of the den's foot and in front of it, so
    // that the bubble over its head leaves the board in sight.
    const std::vector<Ref<world::IAdditionalView>> shown = dog()->additionalViews.shown();
    // The bubble is the indicator among the dog's extra views; the optional stays empty if there
    // is none, which the ASSERT reports before it is read.
    std::optional<Point> bubble;
    for (const Ref<world::IAdditionalView>& view : shown)
        if (view.as<views::IndicatorView>())
            bubble = view->getNode()->derivedPosition();
    ASSERT_TRUE(bubble) << "no coin bubble";
    // Both places are brought from world to stage coordinates, so that they can be compared with
    // the bubble; a greater y stands further to the front.
    const Point den = world::TransformationUtil::worldToStage(object("wild_canids_shelter_1")->getPosition());
    const Point foot = world::TransformationUtil::worldToStage(dog()->getPosition());
    EXPECT_LT(bubble->x, den.x - 20) << "the bubble stands over the den's middle, beside its board";
    EXPECT_GT(foot.y, den.y) << "the dog stands behind the den";
}

// The new species' "Tap to continue" stands at the bottom, above the HUD's row of books rather than on it.
TEST_P(AnimalScreens, TheNewSpeciesHintStandsAboveTheRowOfBooks) {
    start();
    tap(dog());
    awaitPopup("discoverAnimalPopup");
    const Rect hint = screen::inkOf(*screen::text(TextIds::TAP_TO_CONTINUE));
    const std::vector<Ref<ui::BookIndexSlot>> tabs = screen::all<ui::BookIndexSlot>();
    // Without tabs the loop would compare nothing and pass.
    ASSERT_FALSE(tabs.empty());
    for (const Ref<ui::BookIndexSlot>& tab : tabs)
        EXPECT_LT(hint.bottom(), tab->getBounds()->top()) << "on the tab " << tab->index;
    // Lying above the tabs is not enough: the hint's top must also be in the lowest quarter of the
    // stage, below 1152 on one 1536 high.
    EXPECT_GT(hint.top(), platform::stage().height() * 0.75) << "at the bottom";
    screenshot("animal-discovered-hint");
}

TEST_P(AnimalScreens, APresentTellsOfANewLevelAndDropsItsRewardsOnClosing) {
    start("grown");
    const double gold = stock("gold");
    const Ref<world::WorldObject> present = object("hedgehog_present");
    tap(present);
    awaitPopup("animalLevelUpPopup");
    EXPECT_THAT(screen::texts(), IsSupersetOf({"Hedgehog", "2", "x45"}));
    screenshot("animal-level-up");
    // Opening the popup pays nothing yet; the 45 coins drop when it closes.
    EXPECT_EQ(stock("gold"), gold);
    tapBesidePopup();
    playUntil([] { return G::dropMgr->numFlying() == 0; });
    wait(1s);
    EXPECT_EQ(stock("gold"), gold + 45);
    EXPECT_TRUE(present->isDestroyed());
    // Loading the game again must neither pay a second time nor bring the present back.
    restart();
    EXPECT_EQ(stock("gold"), gold + 45);
    EXPECT_ANY_THROW(object("hedgehog_present"));

    // The game brings it up when an animal runs off; here it asks after the present is gone.
    G::popwMgr->addPopup("animalEscapePopup", dog());
    awaitPopup("animalEscapePopup");
    screenshot("animal-escape");
}

} // namespace
} // namespace zanderly
