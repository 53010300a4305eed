#include "behaviours/animals/ControllerAnimal.h"
#include "interaction/locks/LockManager.h"
#include "journeys/BookJourney.h"
#include "journeys/PanelJourney.h"
#include "journeys/ShopJourney.h"
#include "journeys/TutorialJourney.h"
#include "link/Content.h"
#include "platform/Stage.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/showme/Arrow.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "script/initializers/Initializer.h"
#include "shell/EventBus.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/events/ShowMeEvent.h"
#include "support/Journey.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/AdditionalViews.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <algorithm>
#include <cctype>

namespace zanderly::sample {
namespace {

using namespace std::chrono_literals;

constexpr Point kBackdrop{500, 120};
/// What a first session lasts: the first release comes within it.
constexpr std::chrono::minutes kFirstSession{20};
/// Until then a new player has only just begun, and is not asked for a rating.
constexpr std::chrono::minutes kAWhile{10};

using Touching = TutorialWatching<Reading<Shopping<PanelTouches<Journey>>>>;

/// A new player's first session of the starter village, played by touch as the tutorial and the first questlines lead,
/// on the narrowest screen, where the clouds, cards and popups come closest.
class FirstSessionJourney : public Touching {
protected:
    FirstSessionJourney() : Touching({.size = {1024, 768}, .realPixels = true}) { withTutorial(); }

    std::chrono::milliseconds played() const { return std::chrono::milliseconds(clock.elapsed); }

    /// Never stuck and never asked too soon: a step of the tutorial points on the screen, or a questline of the HUD
    /// has a task to follow; and the rating prompt waits until the player has played a while.
    void expectAWayOn(std::string_view where) {
        settle();
        shoot(where);
        const Rect stage{0, 0, static_cast<double>(platform::stage().width()),
                         static_cast<double>(platform::stage().height())};
        bool pointed = false;
        for (const Ref<quests::TutorialChain>& chain : G::tutorial->runningChains()) {
            const Ref<quests::TutorialStep> step = chain->shownStep();
            if (!step)
                continue;
            const auto hints = screen::control(step->getHintsContainerId()).as<quests::TutorialHints>();
            for (const Ref<quests::TutorialHint>& hint : hints ? hints->hints() : decltype(hints->hints()){}) {
                const std::optional<Rect> bounds = hint->getBounds();
                EXPECT_TRUE(hint->visible() && bounds && stage.contains(*bounds))
                    << where << ": " << step->getStepId() << " points off the screen";
                pointed = true;
            }
        }
        const bool task = std::ranges::any_of(G::questMgr->activeQuestlines(), [](const auto& line) {
            return screen::has(line->getId()) && screen::findPointOn(*screen::control(line->getId()));
        });
        EXPECT_TRUE(pointed || task) << where << ": nothing shows the way on";
        if (played() < kAWhile) {
            EXPECT_NE(currentPopup(), "ratePopup")
                << where << ": asked for a rating after " << played().count() / 1000 << " s";
            // Also while a popup that the prompt would queue behind stands, or was closed before a look.
            EXPECT_FALSE(G::unlockMgr->isUnlocked(G::cnt->getParameter("rate_unlock")))
                << where << ": the rating may be asked for after " << played().count() / 1000 << " s";
        }
    }

    /// Saves the screen as "first-session-…", numbered in the order of play.
    void shoot(std::string_view what) {
        std::string name = text::format("first-session-{:02}-{}", ++_seen, what);
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '-');
        screenshot(name);
    }

    /// Opens a quest's page, and saves it with the tutorial's clouds over it.
    void readAndShoot(std::string_view questline, std::string_view quest) {
        readQuest(questline, quest);
        shoot(quest);
    }

    /// The level's lesson holds the touches until a tap beside its cloud.
    void closePopup() override {
        shoot(currentPopup());
        if (G::tutorial->chain("level_up"))
            tapBesidePopup();
        Journey::closePopup();
    }

    void closePanel() {
        if (isPanelOpen())
            press(screen::control("close"));
        wait(1s);
    }

    void useOnDog(std::string_view action) {
        closePanel();
        tap(object("wild_dog"));
        wait(1s);
        for (const Ref<ui::InitializerButton>& button : screen::all<ui::InitializerButton>()) {
            if (button->getInitializer()->getId() != action)
                continue;
            if (button->isDraggable())
                drag(button, ui::IngameHud::getCurrentIngameHud()->position());
            else
                tap(button);
            return wait(1s);
        }
        FAIL() << "The dog's panel does not offer " << action;
    }

    /// Follows the magnifier of a quest's requirement from its page: it must find something to show. Unless the
    /// player is to go on from where it leads, what it opened goes with a new start.
    void followHint(std::string_view questline, std::string_view quest, std::string_view requirement,
                    bool goOn = false) {
        readAndShoot(questline, quest);
        tap(screen::control(requirement));
        wait(3s);
        EXPECT_FALSE(screen::shows(G::cnt->getLockit(TextIds::NOTHING_TO_SHOW)))
            << "the hint of " << quest << " finds nothing to show";
        if (goOn)
            return closePopups();
        restart();
        settle();
    }

    /// The object under the hint's arrow; empty while none has one.
    static Ref<world::WorldObject> pointedObject() {
        for (const Ref<world::WorldObject>& candidate : G::objects->all()) {
            for (const Ref<world::IAdditionalView>& view : candidate->additionalViews.shown()) {
                const Ref<vexlin::Node> node = view->getNode();
                if (node && std::ranges::any_of(node->children(), [](const Ref<vexlin::Node>& child) {
                        return static_cast<bool>(child.as<quests::Arrow>());
                    }))
                    return candidate;
            }
        }
        return {};
    }

    void buyOnFreeLand(std::string_view shopRowId, int column, int row) {
        closePanel();
        ASSERT_TRUE(buy(shopRowId, column, row)) << shopRowId;
        settle();
    }

private:
    int _seen = 0;
};

TEST_F(FirstSessionJourney, ANewPlayerIsLedByTouchThroughTheTutorialAndTheFirstQuestlines) {
    start("starter");
    expectAWayOn("the first screen");

    // The first harvest.
    tapTarget("first_harvest");
    expectAWayOn("the field's panel");
    dragIn("sow_wheat");
    expectAWayOn("the wheat growing");
    wait(10s);
    expectAWayOn("the crop");
    tapTarget("harvest_in");
    wait(10s);
    expectAWayOn("the way to the shop");

    // A second field from the shop.
    tap(screen::control("shop"));
    settle();
    expectAWayOn("the shop");
    tap(screen::control("buildings"));
    settle();
    dragSlot("field", 46, 46);
    expectAWayOn("the field on the map");
    tap(screen::control("accept"));
    settle();

    // The farewell and the first level, over the village: the shop that opened again after the field goes.
    awaitPopup("tutorialCompletePopup");
    expectAWayOn("the farewell");
    const std::optional<Rect> tab = screen::control("buildings")->getBounds();
    ASSERT_TRUE(tab);
    EXPECT_LE(tab->x + tab->width, 0) << "the shop stands open behind the farewell";
    tap(screen::control("accept"));
    wait(10s);
    awaitPopup(ui::PopupEnum::LEVEL_UP_POPUP);
    expectAWayOn("the first level");
    tapBesidePopup();
    settle();
    tap(screen::text(TextIds::COLLECT));
    wait(3s);
    EXPECT_TRUE(G::tutorial->runningChains().empty());
    expectAWayOn("the end of the tutorial");

    // The story: its first task read, and done.
    readAndShoot("village_walk", "walk_1");
    tap(screen::control("close"));
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    tap(screen::control("close"));
    settle();
    EXPECT_FALSE(G::tutorial->chain("quests"));
    followHint("village_walk", "walk_1", "clear_a_bush", true);
    // The very bush that the arrow shows, and not another that happens to be in sight: a countdown or a picture
    // standing over it would leave the player tapping in vain.
    const Ref<world::WorldObject> bush = pointedObject();
    ASSERT_TRUE(bush && bush->getData()["id"] == "bush") << "the hint of the first task shows no bush";
    tap(bush);
    wait(1s);
    drag(screen::control("clear_bush"), ui::IngameHud::getCurrentIngameHud()->position());
    wait(6s);
    closePanel();
    closePopups();
    expectAWayOn("the path cleared");

    // The stray dog, taken in and cared for.
    tap(object("wild_dog"));
    awaitPopup("discoverAnimalPopup");
    tap(kBackdrop);
    wait(1s);
    expectAWayOn("the dog's panel");
    drag(screen::control("rescue_wild_dog"), ui::IngameHud::getCurrentIngameHud()->position());
    wait(20s);
    EXPECT_FALSE(G::tutorial->chain("rescue"));
    useOnDog("feed_animal");
    useOnDog("water_animal");
    closePanel();
    expectAWayOn("the dog cared for");

    // Tulips, twice; the fences paid on their page.
    followHint("village_walk", "walk_2", "plant_tulips");
    buyOnFreeLand("tulips", 44, 40);
    closePopups();
    expectAWayOn("the first tulips");
    // With one bed standing, the way to the second leads to the shop and not to the first bed.
    Value shopped;
    G::eventBus->addUnownedListener(
        shell::ShowMeEvent::TYPE,
        [&](const shell::ShowMeEvent& event) {
            if (event.getType() == shell::ShowMeKind::SHOP)
                shopped = event.getId();
        },
        1);
    followHint("village_walk", "walk_3", "plant_more_tulips");
    EXPECT_EQ(shopped, "tulips");
    buyOnFreeLand("tulips", 44, 42);
    closePopups();
    expectAWayOn("the second tulips");
    followHint("village_walk", "walk_4", "pay_for_the_fences");
    readAndShoot("village_walk", "walk_4");
    tap(screen::control("spend"));
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    closePopups();
    expectAWayOn("the fences paid");

    // The warehouse: spare wheat sold.
    tapTab("warehouse");
    expectAWayOn("the warehouse");
    sellTwoWheat();
    tapTab("warehouse");
    EXPECT_TRUE(G::tutorial->runningChains().empty());
    expectAWayOn("the tutorial's chains all done");

    // The dog's first release, within the first session.
    const auto trusts = [] {
        const auto animal = object("wild_dog")->controller<behaviours::ControllerAnimal>();
        return animal->getCurrentTrust() >= G::cnt->getData(T::ANIMAL_DETAILS, "wild_dog")["release_trust"].toInt32();
    };
    while (!trusts() && played() < kFirstSession)
        wait(30s);
    ASSERT_TRUE(trusts()) << "the dog does not trust the player within the first session";
    closePanel();
    tap(object("wild_dog"));
    wait(1s);
    if (screen::has("release") == false && screen::shows(G::cnt->getLockit(TextIds::COLLECT_REWARD))) {
        tap(screen::text(TextIds::COLLECT_REWARD));
        closePanel();
        tap(object("wild_dog"));
        wait(1s);
    }
    tap(screen::control("release"));
    awaitPopup("animalReleasePopup");
    tap(kBackdrop);
    playUntil([] { return currentPopup().empty(); });
    EXPECT_LT(played(), kFirstSession);
    EXPECT_EQ(stock("saved_wild_dog"), 3);
    expectAWayOn("the dog released");
}

} // namespace
} // namespace zanderly::sample
