#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUITextField.h"
#include "link/Content.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/properties/PlayerProperties.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "support/Journey.h"
#include "ui/hud/SmallElements.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "ui/quests/QuestCard.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/hints/InactivityHint.h"
#include "ui/widgets/hints/ProgressNotificationTip.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipData.h"
#include "vexlin/scene/Node.h"
#include "world/categories/CategoryCache.h"
#include "world/village/VisitManager.h"

namespace zanderly {
namespace {

constexpr std::string_view kQuestlinePopup = "questlinePopup";
constexpr std::string_view kDetailPopup = "questDetailPopup";
constexpr std::string_view kPlotline = "village_walk";
/// A place on the map, clear of the HUD and of the centred object whose panel is open.
constexpr Point kLandBesideThePanel{10, 700};
// The carousel's cards, in GUI units.
constexpr double kCardSpacing = 636;
constexpr double kArcStep = 44;
/// Longer than the grown village's timed questline runs.
constexpr auto kPastTheMarket = std::chrono::hours(8 * 24);
/// Longer than a card's completion animation.
constexpr auto kAnimation = 4s;

/// Clears the starter village's first bush, which finishes its first quest, and closes the panel that follows the
/// chore.
void clearABush(Journey& journey) {
    const Ref<world::WorldObject> bush = G::categories->getObjectsWithCategories({"bush"}).at(0);
    journey.tap(bush);
    journey.wait(1s);
    journey.drag(screen::control("clear_bush"), ui::IngameHud::getCurrentIngameHud()->position());
    journey.wait(6s);
    // The questline waits for the panel to close before it shows the completion: a tap on the land beside it.
    journey.tap(kLandBesideThePanel);
}

class QuestJourney : public Journey {
protected:
    void openQuestline() {
        tap(screen::control(kPlotline));
        awaitPopup(kQuestlinePopup);
        wait(1s);
    }

    void openPage(std::string_view questId) {
        openQuestline();
        tap(screen::control(questId));
        awaitPopup(kDetailPopup);
    }

    /// Skips the open requirement of the quest on its page, and lets the questline popup play the completion.
    void skipOnPage(std::string_view questId) {
        openPage(questId);
        tap(screen::control("skip"));
        awaitPopup(kQuestlinePopup);
        wait(kAnimation);
        tap(screen::control("close"));
        settle();
    }

    /// Starts the village and skips the plotline's first three quests, up to the one that asks for gold.
    void startAtTheFences() {
        start();
        for (const std::string_view quest : {"walk_1", "walk_2", "walk_3"})
            skipOnPage(quest);
    }

    /// Completes the open requirement on the quest's page with one of its buttons, lets the card hand out the reward,
    /// and checks that the server heard of it once, for that quest and requirement.
    void completeOnPage(std::string_view questId, std::string_view button, std::string_view action,
                        std::string_view requirementId) {
        openPage(questId);
        tap(screen::control(button));
        awaitPopup(kQuestlinePopup);
        wait(kAnimation);
        settle();
        const std::vector<Value> heard = server().heard(action);
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard.back()["quest_id"].toText(), questId);
        EXPECT_EQ(heard.back()["requirement_id"].toText(), requirementId);
    }

    static quests::Questline& plotline() { return *G::questMgr->activeQuestline(kPlotline); }

    /// How far below the top of its box a text's first letter stands.
    static double letterTop(std::string_view wording) {
        return screen::text(wording).as<gui::GUITextField>()->getCharBoundaries(0).y;
    }

    void clearABush() { zanderly::clearABush(*this); }
};

TEST_F(QuestJourney, TheColumnsPlotlineOpensOnItsActiveQuest) {
    start();
    openQuestline();
    EXPECT_TRUE(screen::shows("0/5"));
    EXPECT_TRUE(screen::has("clear_a_bush"));
    EXPECT_TRUE(screen::shows("0/1"));
    // The locked quest beside it offers no way in.
    tap(screen::control("close"));
    EXPECT_EQ(currentPopup(), "");
}

/// How much narrower the skip button's caption is drawn than the same words in a box with room to spare.
double skipCaptionSqueeze() {
    const Ref<gui::GUITextField> caption = screen::control("skip").as<gui::GUITrigger>()->label();
    const Ref<gui::GUITextField> free = gui::label(caption->getText(), "buttons_40", {4000, 400});
    return free->getProperTextWidth() - caption->getProperTextWidth();
}

TEST_F(QuestJourney, TheWorkTicksTheRequirementAndTheCardHandsOutItsRewardOnce) {
    start();
    const double xp = stock("xp");
    clearABush();
    awaitPopup(kQuestlinePopup);
    wait(1s);
    // The card's title keeps its place as the animation gives way to the completed look.
    const double animatingTitle = letterTop("Clear the path");
    wait(kAnimation);
    settle();
    EXPECT_DOUBLE_EQ(letterTop("Clear the path"), animatingTitle);
    // The bush gave 1, the quest 6.
    EXPECT_EQ(stock("xp"), xp + 7);
    EXPECT_TRUE(plotline().isQuestRewarded("walk_1"));
    EXPECT_TRUE(plotline().isQuestActive("walk_2"));

    tap(screen::control("close"));
    settle();
    EXPECT_EQ(stock("xp"), xp + 7);
    EXPECT_TRUE(screen::shows("1/5"));
}

TEST_F(QuestJourney, ClosingBeforeTheRewardMomentGrantsItOnce) {
    start();
    const double xp = stock("xp");
    clearABush();
    awaitPopup(kQuestlinePopup);
    ASSERT_TRUE(plotline().isQuestUnrewarded("walk_1"));
    tap(screen::control("close"));
    settle();
    EXPECT_EQ(stock("xp"), xp + 7);
    EXPECT_TRUE(plotline().isQuestRewarded("walk_1"));
    wait(kAnimation);
    EXPECT_EQ(stock("xp"), xp + 7);
}

TEST_F(QuestJourney, ASkipOnThePageCompletesTheQuestAndTellsTheServerOnce) {
    start();
    const double premium = stock("premium");
    completeOnPage("walk_1", "skip", "skip_requirement", "clear_a_bush");
    EXPECT_EQ(stock("premium"), premium - 1);
    EXPECT_TRUE(plotline().isQuestRewarded("walk_1"));
}

TEST_F(QuestJourney, PayingForTheFencesSpendsTheMissingGoldAndTellsTheServerOnce) {
    startAtTheFences();
    const double gold = stock("gold");
    completeOnPage("walk_4", "spend", "spend_requirement", "pay_for_the_fences");
    EXPECT_EQ(stock("gold"), gold - 50);
    EXPECT_TRUE(plotline().isQuestActive("walk_5"));
}

TEST_F(QuestJourney, AnUnaffordableSpendOpensTheMissingRequirementsAndChargesNothing) {
    startAtTheFences();
    G::property->add("gold", 30 - stock("gold"));
    openPage("walk_4");
    tap(screen::control("spend"));
    // Coins cannot be skipped: the coin packs take the missing requirements' place.
    awaitPopup("premiumShopPopup");
    EXPECT_EQ(stock("gold"), 30);
    EXPECT_TRUE(server().heard("spend_requirement").empty());
    EXPECT_TRUE(plotline().isQuestActive("walk_4"));
}

TEST_F(QuestJourney, TheShowMeSquareAsksTheWayToTheRequirement) {
    start();
    Value hinted;
    // Heard before the hints, which answer the request and stop it.
    G::eventBus->addUnownedListener(
        shell::ShowMeEvent::TYPE,
        [&](const shell::ShowMeEvent& event) {
            if (event.getType() == shell::ShowMeKind::REQUIREMENT)
                hinted = event.getId();
        },
        1);
    openPage("walk_1");
    tap(screen::control("clear_a_bush"));
    EXPECT_EQ(hinted, "clear_a_bush");
}

TEST_F(QuestJourney, TheBackButtonLeadsToTheCardsWithThePagesQuestInTheMiddle) {
    start();
    skipOnPage("walk_1");
    openPage("walk_2");
    tap(screen::control("close"));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    // The page's quest stands in the middle, highest on the arc, and the rewarded one beside it.
    EXPECT_TRUE(screen::has("plant_tulips"));
    EXPECT_TRUE(screen::shows("1/5"));
    const Ref<gui::GUIContainer> middle = screen::control("walk_2");
    const Ref<gui::GUIContainer> left = screen::control("walk_1");
    const double scale = G::uiScale->scale();
    EXPECT_NEAR(middle->derivedX() - left->derivedX(), kCardSpacing * scale, 1);
    EXPECT_NEAR(left->derivedY() - middle->derivedY(), kArcStep * scale, 1);
}

TEST_F(QuestJourney, ARestartMidQuestlineKeepsTheProgress) {
    start();
    skipOnPage("walk_1");
    restart();
    openQuestline();
    EXPECT_TRUE(screen::shows("1/5"));
    EXPECT_TRUE(screen::has("plant_tulips"));
    EXPECT_TRUE(plotline().isQuestRewarded("walk_1"));
}

TEST_F(QuestJourney, AParcelsCompletedPopupClosesAtATouchBesideItAndDropsTheRewards) {
    start();
    const double gold = stock("gold");
    tap(object("lost_parcel"));
    awaitPopup("questCompletedPopup");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(411)));
    const Point beside = screen::pointOn(*popupBackdrop());
    touchDown(beside);
    EXPECT_EQ(currentPopup(), "");
    touchUp(beside);
    settle();
    EXPECT_EQ(stock("gold"), gold + 40);
}

TEST_F(QuestJourney, FinishingARestoredQuestlineHandsOutEveryRewardOnceAndCongratulates) {
    start("grown");
    const double gold = stock("gold");
    tap(screen::control("old_friends"));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    tap(screen::control("old_2"));
    awaitPopup(kDetailPopup);
    tap(screen::control("skip"));
    awaitPopup(kQuestlinePopup);
    wait(kAnimation);
    tap(screen::control("close"));
    settle();
    awaitPopup("questlineCompletedPopup");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(414)));
    tap(screen::text(294));
    settle();
    EXPECT_EQ(stock("gold"), gold + 40 + 200);
    EXPECT_TRUE(G::questMgr->isQuestlineCompleted("old_friends"));
    EXPECT_FALSE(screen::has("old_friends"));
}

TEST_F(QuestJourney, TheQuestlineCompletedPopupOffersAShareOnlyWithTheQuestlinesIcon) {
    start("grown");
    const Ref<quests::Questline> questline = G::questMgr->activeQuestline("old_friends");
    for (const bool withIcon : {true, false}) {
        SCOPED_TRACE(withIcon ? "with its icon" : "with its picture");
        const Value icon = withIcon ? Value::handle(*questline->getQuestIcon()) : Value(nullptr);
        // Both forms in which the game may ask for it; a questline played to its end in this village gives only one.
        G::popwMgr->addPopup(ui::PopupEnum::QUESTLINE_COMPLETED_POPUP, questline->data(), icon);
        awaitPopup("questlineCompletedPopup");
        EXPECT_EQ(screen::all<ui::ShareView>().size(), withIcon ? 1U : 0U);
        tap(screen::text(294));
        settle();
    }
}

TEST_F(QuestJourney, ATimedQuestlineRunsOutIntoItsPopupAndDropsTheConsolation) {
    start("grown");
    const double gold = stock("gold");
    restart(kPastTheMarket);
    awaitPopup("questlineTimeoutPopup");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(407)));
    tap(screen::text(53));
    settle();
    EXPECT_EQ(stock("gold"), gold + 50);
    EXPECT_FALSE(screen::has("harvest_rush"));
}

TEST_F(QuestJourney, AQuestlineThatRunsOutOnAVisitPaysItsConsolationOnce) {
    start("grown");
    // Back shortly before the timed questline runs out, which it then does away in the neighbour's village.
    const double runsOutAt = G::questMgr->activeQuestline("harvest_rush")->getTimeout();
    restart(
        std::chrono::milliseconds(static_cast<std::int64_t>((runsOutAt - G::timeMgr->getCurrentTime() - 30) * 1000)));
    const double gold = stock("gold");
    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(1min);
    awaitPopup("questlineTimeoutPopup");
    tap(screen::text(53));
    settle();
    EXPECT_EQ(stock("gold"), gold + 50);

    // Killed while still away: it does not run out again at the next start.
    restart();
    wait(5s);
    settle();
    EXPECT_NE(currentPopup(), "questlineTimeoutPopup");
    EXPECT_FALSE(G::popwMgr->isPopupQueued("questlineTimeoutPopup"));
    EXPECT_EQ(stock("gold"), gold + 50);
}

TEST_F(QuestJourney, AQuestFinishedUnderAnOpenPanelShowsItsBannerNeitherUnderItNorOverTheQuestlineThatFollows) {
    start();
    const auto bushes = G::categories->getObjectsWithCategories({"bush"});
    ASSERT_GE(bushes.size(), 2U);
    tap(bushes.at(0));
    wait(1s);
    drag(screen::control("clear_bush"), ui::IngameHud::getCurrentIngameHud()->position());
    // The next bush's panel is open while the first is cleared: the first tap only closes the panel that follows the
    // chore, the second opens the next bush's.
    wait(1s);
    for (int taps = 0; taps < 2; ++taps) {
        tap(bushes.at(1));
        wait(1s);
    }
    playUntil([] { return plotline().isQuestUnrewarded("walk_1"); });
    wait(1s);
    ASSERT_TRUE(ui::IngameHud::getCurrentIngameHud());
    EXPECT_TRUE(screen::all<ui::ProgressNotificationTip>().empty());

    tap(kLandBesideThePanel);
    wait(500ms);
    EXPECT_FALSE(ui::IngameHud::getCurrentIngameHud());
    EXPECT_EQ(currentPopup(), kQuestlinePopup);
    EXPECT_TRUE(screen::all<ui::ProgressNotificationTip>().empty());

    // The questline has shown the finished quest itself: nothing comes out of the column once it has gone.
    wait(kAnimation);
    tap(screen::control("close"));
    wait(500ms);
    EXPECT_EQ(currentPopup(), "");
    EXPECT_TRUE(screen::all<ui::ProgressNotificationTip>().empty());
}

using QuestScreens = ScreenJourney;
INSTANTIATE_WIDE_SCREENS(QuestScreens);

/// Switches the language in the settings, as a player does, and waits for the reload.
void speakGerman(Journey& journey) {
    journey.tap(screen::all<ui::HudSettings>().front());
    journey.awaitPopup("settingsPopup");
    journey.tap(screen::text("English"));
    journey.wait(1s);
    journey.tap(screen::text("Deutsch"));
    journey.wait(1s);
    journey.tap(screen::text("OK"));
    journey.awaitLoad();
    journey.settle();
}

TEST_P(QuestScreens, ALongNameOfAFinishedQuestStaysOnItsPlate) {
    start();
    speakGerman(*this);
    tap(object("lost_parcel"));
    awaitPopup("questCompletedPopup");
    wait(1s);
    const Ref<gui::GUIContainer> name = screen::text("Lindas Päckchen ist wieder da");
    const Rect ink = screen::inkOf(*name.as<gui::GUITextField>());
    const Ref<gui::GUIImage> plate = screen::pictureAt(*G::popwMgr->currentPopup(), ink.center());
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->getBounds().value().contains(ink)) << "the name runs off its plate";
    screenshot("quest-completed-long-name-Deutsch");
}

TEST_P(QuestScreens, TheSkipButtonKeepsItsCaptionAtFullSizeInGerman) {
    const auto openPage = [this] {
        tap(screen::control(kPlotline));
        awaitPopup(kQuestlinePopup);
        wait(1s);
        tap(screen::control("walk_1"));
        awaitPopup(kDetailPopup);
        wait(1s);
    };
    start();
    openPage();
    EXPECT_NEAR(skipCaptionSqueeze(), 0, 1);
    tap(screen::control("close"));
    awaitPopup(kQuestlinePopup);
    tap(screen::control("close"));
    settle();
    speakGerman(*this);
    openPage();
    EXPECT_THAT(screen::control("skip").as<gui::GUITrigger>()->label()->getText(), testing::StartsWith("Überspringen"));
    EXPECT_NEAR(skipCaptionSqueeze(), 0, 1) << "the caption is squeezed to fit its button";
    screenshot("quest-detail-skip-Deutsch");
}

TEST_P(QuestScreens, TheColumnTheCardsAndAPage) {
    start();
    wait(1s);
    screenshot("quests-column");
    tap(screen::control(kPlotline));
    awaitPopup(kQuestlinePopup);
    wait(2s);
    screenshot("questline");
    tap(screen::control("walk_1"));
    awaitPopup(kDetailPopup);
    wait(1s);
    screenshot("quest-detail");
    tap(screen::control("close"));
    awaitPopup(kQuestlinePopup);
    tap(screen::control("close"));
    settle();

    tap(object("lost_parcel"));
    awaitPopup("questCompletedPopup");
    screenshot("quest-completed");
}

/// The banner that a quest's progress slides out of the column would read through the questline's dim, beside its
/// cards' titles.
TEST_P(QuestScreens, TheQuestlineThatAFinishedQuestOpensHasNoBannerThroughItsDim) {
    start();
    clearABush(*this);
    awaitPopup(kQuestlinePopup);
    wait(500ms);
    EXPECT_TRUE(screen::all<ui::ProgressNotificationTip>().empty());
    EXPECT_FALSE(screen::shows("Well done!"));
    screenshot("questline-quest-finished");
}

/// Where the clips at and below the node draw on the stage, in the frame that each shows.
Rect drawnArea(const vexlin::Node& node) {
    Rect area;
    for (const Ref<vexlin::Renderable>& renderable : node.renderables()) {
        const auto clip = renderable.as<vexlin::Clip>();
        if (!clip || !clip->clipData().isLoaded() || !clip->clipData().hasAnimation(clip->animationName()))
            continue;
        const vexlin::ClipData& data = clip->clipData();
        for (const vexlin::Vertex& vertex :
             data.verticesOf(data.getAnimationData(clip->animationName()).frame(clip->currentFrame()))) {
            const Point at{node.derivedX() + vertex.x * node.derivedScaleX(),
                           node.derivedY() + vertex.y * node.derivedScaleY()};
            area = area.united(Rect{at.x, at.y, 1, 1});
        }
    }
    for (const Ref<vexlin::Node>& child : node.children())
        area = area.united(drawnArea(*child));
    return area;
}

/// The hand that comes to the first open quest while the player waits points at its button beside the words over the
/// buttons, which stay to read all through its hop.
TEST_P(QuestScreens, TheIdleHandOnTheCardLeavesItsToDoToRead) {
    start();
    tap(screen::control(kPlotline));
    awaitPopup(kQuestlinePopup);
    wait(std::chrono::seconds(G::cnt->getParameter("quest_hint_timeout").toInt32()) + 1s);
    const std::vector<Ref<ui::InactivityHint>> hands = screen::all<ui::InactivityHint>();
    ASSERT_EQ(hands.size(), 1U);
    ASSERT_TRUE(hands.front()->visible());
    const std::string toDo = G::cnt->getLockit(TextIds::TO_DO);
    ASSERT_TRUE(screen::shows(toDo));
    // At the top and the foot of its hop.
    for (int step = 0; step < 2; ++step) {
        const Rect hand = drawnArea(hands.front()->node());
        ASSERT_FALSE(hand.isEmpty());
        EXPECT_THAT(screen::textsUnder(hand, *G::popwMgr->currentPopupContainer()),
                    testing::Not(testing::Contains(toDo)))
            << "the hand at " << hand.x << ", " << hand.y << " of " << hand.width << " by " << hand.height
            << " covers \"" << toDo << "\" at " << screen::inkOf(*screen::text(toDo)).x;
        screenshot(text::format("questline-idle-hand-{}", step));
        wait(400ms);
    }
}

/// The hand that comes while the player waits, beside the questlines of the HUD, touches the first of them.
TEST_P(QuestScreens, TheIdleHandOnTheHudPointsAtTheFirstQuestline) {
    start();
    closePopups();
    wait(std::chrono::seconds(G::cnt->getParameter("quest_hint_timeout").toInt32()) + 1s);
    const std::vector<Ref<ui::InactivityHint>> hands = screen::all<ui::InactivityHint>();
    ASSERT_EQ(hands.size(), 1U);
    // The arrow's tip is its origin.
    ASSERT_FALSE(hands.front()->node().children().empty());
    const Point tip = hands.front()->node().children().front()->derivedPosition();
    const Rect icon = screen::touchArea(*screen::control(kPlotline));
    EXPECT_TRUE(icon.contains(tip)) << "the fingertip at " << tip.x << ", " << tip.y << " is off the questline at "
                                    << icon.x << ", " << icon.y;
    screenshot("hud-idle-hand");
}

/// A card that slides in from beside the three, or out of them, shows only where its words keep clear of the counters
/// in the HUD's corners, both ways.
TEST_P(QuestScreens, ACardThatSlidesShowsNoWordsOverTheCounters) {
    start();
    tap(screen::control(kPlotline));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    const Ref<gui::GUIContainer> popup = G::popwMgr->currentPopupContainer();
    const auto within = [](const vexlin::Node& node, const vexlin::Node& around) {
        for (Ref<vexlin::Node> up = node.parent(); up; up = up->parent()) {
            if (up.get() == &around)
                return true;
        }
        return false;
    };
    const auto arrow = [&](bool right) {
        Ref<gui::GUITrigger> found;
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>()) {
            if (button->containerId.empty() && within(button->node(), popup->node()) && button->visible() &&
                (screen::touchArea(*button).x > platform::stage().width() / 2.0) == right)
                found = button;
        }
        return found;
    };
    for (const bool right : {true, false}) {
        const Ref<gui::GUITrigger> button = arrow(right);
        ASSERT_TRUE(button) << "the arrow to the " << (right ? "next" : "earlier") << " cards";
        tap(button);
        std::size_t seen = 0;
        for (int step = 0; step < 40; ++step) {
            frame();
            if (step == 1 || step == 3)
                screenshot(text::format("questline-sliding-{}-{}", right ? "on" : "back", step));
            for (const std::string_view counter : {"gold", "premium"}) {
                const Rect around = screen::touchArea(*screen::control(counter));
                for (const Ref<gui::IText>& words : screen::all<gui::IText>()) {
                    if (!within(words->node(), popup->node()) || words->getText().empty() ||
                        !(words->node().derivedAlpha() > 0.02))
                        continue;
                    ++seen;
                    EXPECT_FALSE(screen::inkOf(*words).intersects(around))
                        << '"' << words->getText() << "\" at " << screen::inkOf(*words).x << ", "
                        << screen::inkOf(*words).y << " passes over the counter of " << counter << " at " << around.x
                        << ", " << around.y << " to " << around.right() << ", " << around.bottom() << " at step "
                        << step << (right ? " on" : " back");
                }
            }
        }
        EXPECT_GT(seen, 0U);
        screenshot(text::format("questline-slid-{}", right ? "on" : "back"));
    }
}

/// The carousel shows three cards at every width, and its arrows stand outside them.
TEST_P(QuestScreens, TheArrowsStandBesideTheThreeCardsAtEveryWidth) {
    const auto isWithin = [](const gui::GUIContainer& element, const gui::GUIContainer& outer) {
        for (Ref<vexlin::Node> node = element.node().parent(); node; node = node->parent()) {
            if (node.get() == &outer.node())
                return true;
        }
        return false;
    };
    // The popup's only buttons without a name.
    const auto arrows = [&isWithin] {
        std::vector<Rect> found;
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>()) {
            if (button->containerId.empty() && isWithin(*button, *G::popwMgr->currentPopup()))
                found.push_back(screen::touchArea(*button));
        }
        std::ranges::sort(found, {}, &Rect::x);
        return found;
    };
    start();
    tap(screen::control(kPlotline));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    ASSERT_EQ(arrows().size(), 1U);
    tap(arrows().front().center());
    wait(1s);

    const std::vector<Rect> both = arrows();
    ASSERT_EQ(both.size(), 2U);
    const Rect stage{0, 0, static_cast<double>(platform::stage().width()),
                     static_cast<double>(platform::stage().height())};
    for (const Rect& arrow : both)
        EXPECT_TRUE(stage.contains(arrow));
    std::vector<std::string> shown;
    for (const Ref<ui::questline::QuestSlot>& card : screen::all<ui::questline::QuestSlot>()) {
        // Around its pictures: the title's box is wider than what it says.
        std::optional<Rect> place;
        for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>()) {
            if (const std::optional<Rect> bounds = picture->getBounds(); bounds && isWithin(*picture, *card))
                place = place ? place->united(*bounds) : *bounds;
        }
        if (!place || !place->intersects(stage))
            continue; // empty out of the carousel's range, or off the screen
        shown.push_back(card->questId());
        // Nothing of a card, the active one's glow included, reaches under an arrow.
        for (const Ref<gui::GUIImage>& picture : screen::all<gui::GUIImage>()) {
            const std::optional<Rect> bounds = picture->getBounds();
            for (const Rect& arrow : both)
                EXPECT_FALSE(bounds && isWithin(*picture, *card) && bounds->intersects(arrow))
                    << "the arrow stands on " << card->questId();
        }
        EXPECT_GT(place->center().x, both[0].right()) << card->questId() << " stands beyond the left arrow";
        EXPECT_LT(place->center().x, both[1].x) << card->questId() << " stands beyond the right arrow";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"walk_1", "walk_2", "walk_3"}));
    screenshot("questline-second-quest");
}

TEST_P(QuestScreens, TheResults) {
    start("grown");

    tap(screen::control("old_friends"));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    tap(screen::control("old_2"));
    awaitPopup(kDetailPopup);
    tap(screen::control("skip"));
    awaitPopup(kQuestlinePopup);
    wait(1s);
    screenshot("questline-animating");
    wait(kAnimation);
    tap(screen::control("close"));
    settle();
    awaitPopup("questlineCompletedPopup");
    screenshot("questline-completed");
    tap(screen::text(294));
    settle();

    restart(kPastTheMarket);
    awaitPopup("questlineTimeoutPopup");
    screenshot("questline-timeout");
}

} // namespace
} // namespace zanderly
