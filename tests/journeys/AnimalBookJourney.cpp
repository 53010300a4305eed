/*
 * Reads the animal book as a player does: opens it by its tab, turns to a chapter by bookmark or
 * corner, holds a finger on a lock or an animal, votes and changes the language. The plain cases
 * judge texts, page indexes and the messages that the local server heard; the screen cases also
 * take pictures and measure where texts and markers lie. Points are given relative to the open
 * book, whose middle parts the left page from the right. A page turn or a server push takes time,
 * so the steps wait for it before they look or tap again.
 */
#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "platform/Stage.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "ui/books/Book.h"
#include "ui/popups/PopupEnum.h"
#include "ui/widgets/alerts/AlertReceivers.h"
#include "ui/widgets/rewards/ObjectPreview.h"
#include "ui/widgets/rewards/RewardView.h"
#include "ui/widgets/tooltip/Tooltip.h"

#include <algorithm>
#include <functional>

namespace zanderly {
namespace {

/// The bookmarks in book order: the ranking, then the monkeys, wild dogs, reptiles, wild cats and ground animals.
constexpr int kWildDogs = 2;
constexpr int kReptiles = 3;
constexpr int kWildCats = 4;
constexpr int kGroundAnimals = 5;

// Turns positions on the open book into touches. An alignment of -1 means the left page and 1 the
// right, so onPage(1, {0, -255}) is the book point {430, -160}.
class AnimalBookJourney : public Reading<Journey> {
protected:
    /// A point of a page's content, whose origin is the page's middle.
    static Point onPage(int alignment, Point local) { return onBook({430.0 * alignment + local.x, 95 + local.y}); }

    // Starts from a closed book, as the tab is tapped first. Waiting out the turn keeps the next
    // touch from landing on the pages being left.
    void openChapter(int chapter) {
        tapTab("animal");
        tap(bookmark(chapter));
        awaitTurn();
    }

    /// Holds a finger there and answers whether a tooltip shows, lifting it again.
    bool tooltipUnder(Point at) {
        // The tooltip needs a couple of frames to come and go, and it is looked up before the
        // finger lifts, because lifting removes it.
        touchDown(at);
        frame(2);
        const bool shown = static_cast<bool>(ui::Tooltip::current());
        touchUp(at);
        frame(2);
        EXPECT_FALSE(ui::Tooltip::current()) << "the tooltip goes as the finger lifts";
        return shown;
    }

    /// The help button of a side of the open book.
    static Ref<gui::GUIContainer> help(int alignment) {
        // Both pages may carry a help button with the same id, so the side is told by whether it
        // lies right of the book's middle.
        for (const Ref<gui::GUIContainer>& button : screen::all<gui::GUIContainer>())
            if (button->containerId == "help" && (button->node().derivedPosition().x > onBook({}).x) == (alignment > 0))
                return button;
        throw std::runtime_error("No help button on that side");
    }
};

using AnimalBookScreens = Reading<ScreenJourney>;
INSTANTIATE_SCREENS(AnimalBookScreens);

TEST_F(AnimalBookJourney, WithoutAlertsItOpensOnTheRankingAndAsksForItOnce) {
    start("grown");
    tapTab("animal");
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0);
    ASSERT_EQ(server().heard("ranking/get_info").size(), 1U);
    EXPECT_EQ(server().last("ranking/get_info")["ranking_type"], "current");
    EXPECT_TRUE(screen::shows("Ends in"));
    EXPECT_TRUE(screen::shows("Hazel") || screen::shows("Otto") || screen::shows("Wren")) << "the rivals by name";
}

TEST_F(AnimalBookJourney, AShelterPageCountsWhatThePlayerHasAndExplainsALockedLevel) {
    start();
    openChapter(kWildDogs);
    EXPECT_TRUE(screen::shows("Dog den"));
    EXPECT_TRUE(screen::shows("Free places"));
    EXPECT_TRUE(tooltipUnder(onPage(-1, {0, -320}))) << "the third level waits for level 3";
    EXPECT_FALSE(tooltipUnder(onPage(-1, {165, -320}))) << "its box is measured in the lock's scaled units";
    EXPECT_FALSE(tooltipUnder(onPage(-1, {-180, -75}))) << "the first level is open";
}

TEST_F(AnimalBookJourney, ANewlyOpenedLevelOpensItsShelterPageOnce) {
    start("grown");
    // What the unlock watcher of another device marked, as the server hands it back.
    server().push("alerts_update", json::decode(R"({"virtual": true, "children": {"shelters": {"virtual": true,
        "children": {"monkey_shelter": {"virtual": true, "children": {"objects": {"virtual": true,
            "children": {"monkey_shelter_2": {"virtual": false, "params": {}, "rewards": [], "children": {}}}}}}}}}})"));
    playUntil([] { return G::alertsMgr->isValid({"shelters", "monkey_shelter", "objects", "monkey_shelter_2"}); });
    tapTab("animal");
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 2) << "the monkeys' chapter, after the ranking's spread";
    EXPECT_TRUE(screen::shows("Monkey grove"));
    EXPECT_TRUE(deepEquals(server().last("alert_triggered")["path"],
                           Value::list({"shelters", "monkey_shelter", "objects", "monkey_shelter_2"})));
    // Touching the dim beside the book closes it, so the second opening picks its page afresh, now
    // without the alert.
    tap(dim());
    settle();
    tapTab("animal");
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0) << "once seen, the level is news no more";
}

TEST_F(AnimalBookJourney, AnUndiscoveredAnimalSaysWhatBringsIt) {
    start("grown");
    openChapter(kWildCats);
    EXPECT_TRUE(screen::shows("Leopard"));
    touchDown(onPage(1, {0, -255}));
    frame(2);
    ASSERT_TRUE(ui::Tooltip::current());
    EXPECT_TRUE(screen::shows("Locked!")) << "its appearance waits for level 10";
    touchUp(onPage(1, {0, -255}));
    frame(2);

    // The finger is up and the tooltip gone by now; the tap on the next bookmark would otherwise
    // meet a touch still held.
    tap(bookmark(kReptiles));
    awaitTurn();
    touchDown(onPage(1, {0, -255}));
    frame(2);
    EXPECT_TRUE(screen::shows("any day now")) << "the turtle may come, but has not yet";
    touchUp(onPage(1, {0, -255}));
}

TEST_F(AnimalBookJourney, TheHelpOfAKeptKindOpensItsNotebookAndClosesTheBook) {
    start("grown");
    openChapter(kGroundAnimals);
    tap(help(1));
    awaitPopup("animalInfoPopup");
    settle();
    EXPECT_FALSE(openBook());
}

TEST_F(AnimalBookJourney, AVoteSurvivesARestartAndItsNotificationSwitches) {
    start("grown");
    openChapter(kWildDogs);
    tap(liftedCorner(1));
    awaitTurn();
    tap(screen::control("vote_pond"));
    settle();
    ASSERT_EQ(server().heard("survey_vote").size(), 1U) << "the tap that voted does not switch the notification";
    EXPECT_EQ(server().last("survey_vote")["notify"], 1);
    EXPECT_TRUE(screen::shows("You voted for:"));
    EXPECT_TRUE(screen::shows("A pond to cool off"));
    // A touch on the caption must send nothing, which the unchanged count of one message proves.
    tap(screen::text("You voted for:"));
    settle();
    ASSERT_EQ(server().heard("survey_vote").size(), 1U) << "only the notification choice switches it";
    tap(screen::text("Stay in touch"));
    settle();
    ASSERT_EQ(server().heard("survey_vote").size(), 2U);
    EXPECT_EQ(server().last("survey_vote")["notify"], 0);

    restart();
    // The book is walked to the survey again, one spread after the chapter's first, and the button
    // that cast the vote must be gone.
    openChapter(kWildDogs);
    tap(liftedCorner(1));
    awaitTurn();
    EXPECT_TRUE(screen::shows("You voted for:"));
    EXPECT_FALSE(screen::has("vote_pond"));
}

TEST_F(AnimalBookJourney, GapsInTheContentDrawWhatThereIs) {
    start("grown");
    // A turtle pond built in two levels, a turtle whose appearance has no rule, and a week without a second prize.
    const Value tables = G::cnt->tables();
    // Rebuilds a table from the rows that the predicate does not call gone and puts it in place of
    // the old one; the order of the rest is kept.
    const auto without = [&tables](std::string_view table, const std::function<bool(const Value&)>& gone) {
        Value kept = Value::list();
        for (const Value row : tables[table].items())
            if (!gone(row))
                kept.push(row);
        tables.set(table, kept);
    };
    without("object_constructions", [](const Value& row) {
        return row["visual"]["book"]["category"] == "reptile_shelter" && row["visual"]["book"]["level"] == 3;
    });
    without("random_spawns", [](const Value& row) { return row["id"] == "pond_turtle"; });
    G::cnt->setTables(tables);

    openChapter(kReptiles);
    // Only previews left of the book's middle are counted, since the shelter's levels stand on the
    // left page.
    int levels = 0;
    for (const Ref<ui::ObjectPreview>& level : screen::all<ui::ObjectPreview>())
        levels += level->node().derivedPosition().x < onBook({}).x ? 1 : 0;
    EXPECT_EQ(levels, 2) << "the levels there are";
    touchDown(onPage(1, {0, -255}));
    frame(2);
    EXPECT_TRUE(screen::shows("any day now")) << "nothing holds the turtle back";
    touchUp(onPage(1, {0, -255}));
    frame(2);

    tap(bookmark(0));
    awaitTurn();
    server().push("animal_ranking_info", json::decode(R"([["ranking_type", "current"], ["ranking_id", "week_reptiles"],
        ["event_end", 1e10], ["ranking", []]])"));
    playUntil([] { return screen::shows("save the most reptiles"); });
    EXPECT_TRUE(screen::shows("2nd")) << "its caption stands alone";
    EXPECT_FALSE(screen::shows("Ends in -")) << "an end too far ahead to count in seconds still lies ahead";
    int prizes = 0;
    for (const Ref<ui::RewardView>& prize : screen::all<ui::RewardView>())
        prizes += prize->node().derivedPosition().x < onBook({}).x ? 1 : 0;
    EXPECT_EQ(prizes, 4) << "the first and third places, and the two bands after them";
}

/// How many of the texts on the screen number a page of the open book.
long pageNumbersShown() {
    const std::vector<Ref<ui::Book>> books = screen::all<ui::Book>();
    if (books.empty())
        return 0;
    // Page numbers end in a slash and the book's page total, so in a book of 24 pages a text like
    // 7/24 is counted. Without an open book the answer is 0.
    const std::string ofAll = text::format("/{}", books.front()->getNumPages());
    return std::ranges::count_if(screen::texts(), [&](const std::string& shown) { return shown.ends_with(ofAll); });
}

TEST_P(AnimalBookScreens, EverySpreadLooksFinished) {
    start("grown");
    tapTab("animal");
    settle();
    screenshot("animal-book-ranking");
    // Two pictures are taken of each chapter: the spread its bookmark opens and the next one,
    // reached by the right corner.
    for (const int chapter : {kWildDogs, kReptiles, kGroundAnimals}) {
        tap(bookmark(chapter));
        awaitTurn();
        screenshot(text::format("animal-book-chapter-{}", chapter));
        tap(liftedCorner(1));
        awaitTurn();
        // A chapter's last spread: a blank page would show no number.
        EXPECT_EQ(pageNumbersShown(), 2) << "chapter " << chapter;
        screenshot(text::format("animal-book-chapter-{}-next", chapter));
        // Voting changes the survey's page, so it comes after that spread has been pictured
        // without a vote.
        if (chapter == kWildDogs) {
            tap(screen::control("vote_toys"));
            settle();
            screenshot("animal-book-voted");
        }
    }
}

TEST_P(AnimalBookScreens, ANewLevelsMarkerKeepsOffTheShelterName) {
    start("grown");
    server().push("alerts_update", json::decode(R"({"virtual": true, "children": {"shelters": {"virtual": true,
        "children": {"ground_animals_shelter": {"virtual": true, "children": {"objects": {"virtual": true,
            "children": {"ground_animals_shelter_3": {"virtual": false, "params": {}, "rewards": [], "children": {}}}}}}}}}})"));
    playUntil([] {
        return G::alertsMgr->isValid({"shelters", "ground_animals_shelter", "objects", "ground_animals_shelter_3"});
    });
    tapTab("animal");
    settle();
    // The name's inked area is measured, not its whole text field, so that empty space around the
    // letters does not count as covered.
    const Rect name = screen::inkOf(*screen::text("Hedgehog garden").as<gui::GUITextField>());
    int markers = 0;
    // A receiver's marker is an image among its direct children. Those without bounds are passed
    // over, and the count kept here makes the case fail if no marker was compared at all.
    for (const Ref<ui::AlertPassiveReceiver>& receiver : screen::all<ui::AlertPassiveReceiver>())
        for (const Ref<gui::GUIContainer>& child : receiver->children())
            if (const auto marker = child.as<gui::GUIImage>(); marker && marker->getBounds()) {
                ++markers;
                EXPECT_FALSE(marker->getBounds()->intersects(name)) << "a new level's marker lies on the name";
            }
    EXPECT_GT(markers, 0) << "the third level is marked as new";
    screenshot("animal-book-new-level");
}

using AnimalBookWideScreens = Reading<ScreenJourney>;
INSTANTIATE_WIDE_SCREENS(AnimalBookWideScreens);

// The counts of an animal's page stand in two columns; a long label on the right, as German has, keeps its own.
TEST_P(AnimalBookWideScreens, AnAnimalsCountsKeepApartInGerman) {
    start("grown");
    // The language is changed as a player would: the current one is tapped to bring up the choice,
    // and the OK loads the game anew, which must finish before the book can be opened.
    openFromHud(ui::PopupEnum::SETTINGS_POPUP);
    tap(screen::text("English"));
    wait(1s);
    tap(screen::text("Deutsch"));
    wait(1s);
    tap(screen::text("OK"));
    awaitLoad();
    tapTab("animal");
    tap(bookmark(kWildDogs));
    awaitTurn();
    const Rect released = screen::inkOf(*screen::text("Ausgewildert"));
    double leftOfIt = 0;
    for (const Ref<gui::IText>& words : screen::all<gui::IText>()) {
        const Rect ink = screen::inkOf(*words);
        // Texts on the same line have a vertical span that overlaps the label's, and their middle
        // lies left of where it starts. The furthest right edge among them is the one that could
        // run into it.
        if (!ink.isEmpty() && ink.center().x < released.x && ink.bottom() > released.y && ink.y < released.bottom())
            leftOfIt = std::max(leftOfIt, ink.right());
    }
    // Distances are given for a stage 1536 high; on one 768 high the unit is 0.5 and the gap asked
    // for is 15.
    const double unit = platform::stage().height() / 1536.0;
    EXPECT_GE(released.x - leftOfIt, 30 * unit) << "\"Ausgewildert\" runs into the count before it";
    screenshot("animal-book-counts-Deutsch");
}

} // namespace
} // namespace zanderly
