/*
 * Drives the game's books from the outside, through taps, drags, keys, requests and reloads, and
 * checks what the player would then see. Most tests start the "grown" village, open the warehouse
 * book by its tab, act on it and let the screen come to rest before they look at the page index,
 * the spread shown or the HUD events heard. A spread is two pages and is named by the index of its
 * left page, so a turn moves the index by two. The fixture's record of events starts empty and
 * fills once a test asks to listen, so where that call stands decides what is heard. The last
 * tests run once for each configured screen.
 */
#include "journeys/BookJourney.h"

#include "base/Json.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "platform/ExtensionHost.h"
#include "shell/EventBus.h"
#include "shell/GameState.h"
#include "shell/StageUtil.h"
#include "ui/books/PageFlipper.h"
#include "ui/books/ResetStatePageContent.h"
#include "vexlin/Device.h"
#include "vexlin/clips/ClipDataManager.h"
#include "world/objects/Stash.h"
#include "world/village/VisitManager.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

using testing::ElementsAre;

class BookJourney : public Reading<Journey> {
protected:
    /// Records the HUD events of the books from now on.
    void hearBooks() {
        // A full rise and fall is heard as OE.hud, OdE.hud, CE.hud, CdE.hud. A rise that is cut
        // short never sends OdE.hud.
        for (const std::string_view type : {"OE.hud", "OdE.hud", "CE.hud", "CdE.hud"})
            G::eventBus->addEventListener(type, _listener.get(),
                                          [this](const Event& event) { _heard.push_back(event.type()); });
    }

    /// Turns the open warehouse book forward and back, and finds each turn done and its spread shown, though the
    /// turns' clips cannot play.
    void expectTurnsWithoutTheirClip() {
        // The book must be open at its first spread and have a second one: corner 1 leads from
        // page 0 to page 2, and corner -1 back again.
        tap(liftedCorner(1));
        awaitTurn();
        const Ref<ui::Book> book = openBook();
        EXPECT_EQ(book->leftPage(), book->getPages()[2]);
        EXPECT_TRUE(book->leftPage()->getContent()->visible());
        // The reported problem shows that the clip really failed. Without this check the helper
        // would also pass with a turn that played normally.
        EXPECT_FALSE(takeProblems().empty());
        tap(liftedCorner(-1));
        awaitTurn();
        EXPECT_EQ(book->leftPage(), book->getPages()[0]) << "a later turn is not held back";
        // Whatever the turn back reported is taken too, without a demand that there be something.
        takeProblems();
    }

    const Ref<gui::GUIContainer> _listener = make<gui::GUIContainer>();
    std::vector<std::string> _heard;
};

TEST_F(BookJourney, RisesOverTheDimAndFallsByTheDimTheTabOrAClose) {
    start("grown");
    hearBooks();
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->getId(), "warehouse");
    EXPECT_TRUE(screen::shows("Warehouse"));
    EXPECT_EQ(pageNumber(book->leftPage()), "1/2");
    EXPECT_EQ(pageNumber(book->rightPage()), "2/2");

    // The dim is the first of three ways to close the book. The other two follow in the loop, each
    // on a freshly opened book.
    tap(dim());
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_THAT(_heard, ElementsAre("OE.hud", "OdE.hud", "CE.hud", "CdE.hud"));

    // One way is to tap the tab of the open book again, the other to close it from code, which
    // needs its own settle() before the check.
    for (const auto lower : std::vector<std::function<void()>>{[this] { tapTab("warehouse"); },
                                                               [this] {
                                                                   ui::closeCurrentBook();
                                                                   settle();
                                                               }}) {
        tapTab("warehouse");
        ASSERT_TRUE(openBook());
        lower();
        EXPECT_FALSE(openBook());
    }
}

TEST_F(BookJourney, ARequestForAnotherBookLowersTheOpenOneFirst) {
    start("grown");
    tapTab("warehouse");
    // Listening starts after the warehouse book has risen, so its own OE.hud and OdE.hud stay out
    // of the record.
    hearBooks();
    ui::openBook(ui::Request::openRequest("wishlist", 0));
    settle();
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->getId(), "wishlist");
    EXPECT_TRUE(screen::shows("Wish list")) << "the title of the book that rose";
    EXPECT_FALSE(screen::shows("Warehouse"));
    // The order is the point here: the warehouse book has sent CdE.hud, the end of its fall,
    // before the wish list sends OE.hud.
    EXPECT_THAT(_heard, ElementsAre("CE.hud", "CdE.hud", "OE.hud", "OdE.hud"));
}

TEST_F(BookJourney, TurnsBySwipeLiftedCornerAndBookmark) {
    start("grown");
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    // Each of the three chapters fills one spread here, so they begin at pages 0, 2 and 4. The
    // indices below rest on that.
    ASSERT_EQ(book->getChapters().size(), 3u);

    tap(liftedCorner(1));
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 2);
    EXPECT_EQ(book->getCurrentChapter()->index, 1) << "the corner leads on into the next chapter";

    const Point middle = onBook({300, 0});
    // A drag to the right turns back. From page 2 a swipe that counted would end on page 0, so an
    // index still at 2 shows that 150 was not enough.
    drag(middle, middle + Point{150, 0});
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 2) << "too short a swipe turns nothing";
    drag(middle, middle + Point{600, 0}, 20);
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 0) << "a long swipe turns one spread";

    // A finger slid from the first bookmark over the second to the third turns two chapters.
    touchDown(bookmark(0));
    frame();
    // Each bookmark gets a frame of its own, so that the finger is seen on the second one and does
    // not jump from the first to the third.
    for (const int index : {1, 2}) {
        touchMove(bookmark(index));
        frame();
    }
    touchUp(bookmark(2));
    awaitTurn();
    EXPECT_EQ(book->getCurrentChapter()->index, 2);
    // The third chapter starts at page 4. The page itself is compared as well as the chapter,
    // since the index could move on while an old spread stayed in view.
    EXPECT_EQ(book->leftPage(), book->getPages()[4]);
    EXPECT_TRUE(book->leftPage()->getContent()->visible());
}

// The book has spreads at 0, 2 and 4, so two of the four swipes use up the turns there are and the
// other two must change nothing.
TEST_F(BookJourney, QuickSwipesEndOnTheLastSpread) {
    start("grown");
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    const Point middle = onBook({300, 0});
    for (int swipe = 0; swipe < 4; ++swipe) {
        // A drag to the left turns forward. With no awaitTurn() inside the loop, the next swipe
        // comes one frame later instead of after the turn has ended.
        drag(middle, middle - Point{300, 0}, 3);
        frame();
    }
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 4);
    EXPECT_EQ(book->leftPage(), book->getPages()[4]);
    EXPECT_TRUE(book->leftPage()->getContent()->visible());
}

TEST_F(BookJourney, FourQuickSwipesTurnFourSpreads) {
    start("grown");
    // Forty-six goods fill four spreads of the first chapter; two more chapters follow.
    stockMoreGoods(40);
    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    // Four spreads make 8 pages, and the two further chapters add 2 each, which gives 12.
    ASSERT_EQ(book->getNumPages(), 12);
    const Point middle = onBook({300, 0});
    for (int swipe = 0; swipe < 4; ++swipe) {
        drag(middle, middle - Point{300, 0}, 3);
        frame();
    }
    awaitTurn();
    // Four turns go 0, 2, 4, 6, 8. No swipe may be lost although each follows the last by a frame,
    // and page 8 lies just past the first chapter's pages 0 to 7.
    EXPECT_EQ(book->getCurrentPageIndex(), 8);
    EXPECT_EQ(book->leftPage(), book->getPages()[8]);
    EXPECT_TRUE(book->leftPage()->getContent()->visible());
    EXPECT_EQ(pageNumber(book->leftPage()), "1/2") << "the first spread of the second chapter";
}

/// Two chapters of plain pages, the first of an odd count.
class OddChapterBook final : public ui::Book {
public:
    OddChapterBook() : Book("wishlist", BOOKMARK_ALIGN_RIGHT) {}

    // Builds the chapters by hand between create() and Book::open(), so that the base class opens
    // a book that already has its pages.
    void open(const std::optional<ui::Request>& request = {}) override {
        create();
        // Three pages are odd and need a blank one to fill the spread, while two need none. The
        // book should thus count 4 + 2 = 6.
        for (const int pages : {3, 2}) {
            const auto section = make<ui::Section>();
            for (int page = 0; page < pages; ++page)
                section->addPage(ui::Page::createEmpty());
            const auto chapter = make<ui::Chapter>();
            chapter->addSection(section);
            addChapter(chapter, make<ui::Bookmark>(0, "icons/warehouse_goods"));
        }
        Book::open(request);
    }
};

TEST_F(BookJourney, AnOddChapterGetsABlankPageThatCountsAndStaysOneThroughRebuilds) {
    start("grown");
    const auto book = make<OddChapterBook>();
    book->open();
    const Ref<ui::Chapter> first = book->getChapters()[0];
    // The first pass checks the book as opened, the second after update() has rebuilt the chapter.
    // A blank page added anew by each rebuild would show as a count above 6.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        ASSERT_EQ(book->getNumPages(), 6);
        EXPECT_EQ(first->getNumPages(), 4);
        EXPECT_EQ(first->getSections()[0]->getNumPages(), 4) << "the blank page joins the chapter's last section";
        const Ref<ui::Page> third = book->getPages()[2];
        // The third page has index 2 and is numbered from 1. The blank page counts in both totals:
        // 6 for the book, 4 for the chapter.
        EXPECT_EQ(book->getFormattedPageNumber(*third), "3/6");
        EXPECT_EQ(first->getFormattedPageNumber(*third), "3/4");
        EXPECT_EQ(book->getChapters()[1]->firstPage(), book->getPages()[4]) << "every chapter begins on a left page";
        // Neither end wraps round: past the last page and before the first there is no page to
        // give.
        EXPECT_FALSE(book->getNextPage(*book->getPages()[5]));
        EXPECT_FALSE(first->getPreviousPage(*first->firstPage()));
        first->update();
    }
    // Only a spread beyond lifts a corner: none on the first spread's left page, one on its right.
    EXPECT_EQ(book->leftPage()->getContent()->numChildren(), 0);
    EXPECT_EQ(book->rightPage()->getContent()->numChildren(), 1);
    // The test made this book itself and did not get it from a tab, so it also closes and disposes
    // of it.
    book->close();
    book->dispose();
}

TEST_F(BookJourney, RowsWithoutTheirBookOrCapacityAreContentErrorsAndTheBookStillWorks) {
    // The steps of a start are taken one by one here, so that the listener below is in place
    // before the load is awaited.
    startServer("grown");
    launch();
    // Before the HUD makes its tabs.
    G::villageInited.addUnowned(
        [] {
            putRow("book_tabs", R"({"id": "atlas", "position": 3, "states": ["normal"], "style": "trigger_rnd_yellow",
                                    "img": "gui_icon_flat_warehouse", "tab_text_id": 1970})");
            // This row names a cost but no capacity, which makes it the faulty upgrade of this
            // test.
            putRow("warehouse_upgrades", R"({"id": "attic", "cost": [["gold", 1]]})");
        },
        ListenOptions(1).once());
    awaitLoad();
    EXPECT_THAT(takeProblems(),
                testing::IsSupersetOf({testing::HasSubstr("\"atlas\""), testing::HasSubstr("id: attic")}));
    // The expected number is counted from the content table itself, so the test still holds when a
    // tab is added to the content.
    std::size_t homeTabs = 0;
    for (const Value row : G::cnt->getTable("book_tabs").items())
        homeTabs += row["id"] != "atlas" && row["states"].contains("normal") ? 1 : 0;
    EXPECT_EQ(screen::all<ui::BookIndexSlot>().size(), homeTabs) << "every tab at home but the one without a book";

    tapTab("warehouse");
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(screen::shows("+100")) << "the upgrade without a capacity is never offered";
    tap(liftedCorner(1));
    awaitTurn();
    EXPECT_EQ(book->getCurrentPageIndex(), 2);
    tap(dim());
    settle();
    EXPECT_FALSE(openBook());
}

TEST_F(BookJourney, ABookThatFailsToOpenLeavesTheElementAtRest) {
    start("grown");
    // The stashed objects' tab cannot be read.
    const Ref<world::Stash> stash = std::exchange(G::stash, nullptr);
    // A plain tap and settle() are used because this opening is meant to fail.
    tap(tab("warehouse"));
    settle();
    // The stash is put back before the checks, so that a failing one cannot leave the game without
    // it, and the second opening below needs it.
    G::stash = stash;
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_FALSE(openBook());
    EXPECT_FALSE(books().isBusy());
    EXPECT_TRUE(books().children().front()->children().empty()) << "the dim's layer, at the back, holds nothing";
    EXPECT_TRUE(books().book("warehouse")->children().empty()) << "the frame and chapters made so far went too";

    // The same tab must work once its cause of failure is gone, which shows that nothing of the
    // failed attempt blocks the books.
    tapTab("warehouse");
    EXPECT_TRUE(openBook());
}

TEST_F(BookJourney, ATurnWhoseClipIsMissingStillShowsTheNewSpread) {
    start("grown");
    tapTab("warehouse");
    // What is on the screen keeps its clips; the page turns are not loaded yet, and now cannot be.
    G::device->clipDataMgr().loadClipDataConfigFromObject(Value::record());
    expectTurnsWithoutTheirClip();
    tap(dim());
    settle();
    EXPECT_FALSE(openBook());
}

TEST_F(BookJourney, ATurnWhoseClipFileCannotBeReadDoesNotHoldBackTheNextOne) {
    start("grown");
    tapTab("warehouse");
    // Unlike in the test before, the clips are known by name here, but the file they point to does
    // not exist. The failure thus comes while reading the file and not while looking up the clip.
    const Value unreadable =
        Value::record({{"urls", Value::record({{"lossless", "our_assets/clips/no_such_flip.amf"}})},
                       {"preferences", Value::list({"lossless"})}});
    G::device->clipDataMgr().loadClipDataConfigFromObject(
        Value::record({{"fx_two_pages_flip", unreadable}, {"fx_two_pages_index_flip", unreadable}}));
    expectTurnsWithoutTheirClip();
}

TEST_F(BookJourney, ClosingInMidVolleyLeavesNoReveal) {
    start("grown");
    tapTab("warehouse");
    const Point middle = onBook({300, 0});
    // No awaitTurn() follows, so the dim is tapped while the swipe's turn is still under way.
    drag(middle, middle - Point{300, 0}, 3);
    tap(dim());
    settle();
    EXPECT_FALSE(openBook());
    tapTab("warehouse");
    // The new opening starts at the first spread, so the broken-off turn has not carried over.
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0);
}

TEST_F(BookJourney, ADimTapWhileTheBookRisesLowersItOnce) {
    start("grown");
    hearBooks();
    tap(tab("warehouse"));
    // Two frames are enough for the rise to begin but not to end, which is why OdE.hud is missing
    // from the events below.
    frame(2);
    tap(dim());
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_THAT(_heard, ElementsAre("OE.hud", "CE.hud", "CdE.hud"));
    tapTab("warehouse");
    EXPECT_TRUE(openBook()) << "the tabs answer again";

    // The tab, tapped early in a fall that the dim began, lowers the book no second time.
    _heard.clear();
    // The two taps follow each other without settle(), so the second meets a book already falling.
    // A second lowering would show as another CE.hud.
    tap(dim());
    tap(tab("warehouse"));
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_THAT(_heard, ElementsAre("CE.hud", "CdE.hud"));
    tapTab("warehouse");
    EXPECT_TRUE(openBook());
}

TEST_F(BookJourney, AReloadDropsTheOpenBookAtOnce) {
    start("grown");
    tapTab("warehouse");
    // The book is at rest when the reload comes. The second half of the test repeats it in the
    // middle of a change of books.
    reload();
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_FALSE(books().isBusy());
    tapTab("warehouse");
    EXPECT_TRUE(openBook());

    // A reload while the open book goes down for another: neither stands over the next village.
    tap(tab("animal"));
    // After two frames the change is still in progress, so the reload has a falling book and a
    // waiting request to clear away.
    frame(2);
    reload();
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_FALSE(books().isBusy());
}

TEST_F(BookJourney, ARequestPastTheLastSpreadShowsTheLastOne) {
    start("grown");
    // The spreads start at 0, 2 and 4. So 40 is held to the last, 4; 3 is a right page and goes to
    // its left one, 2; -2 is held to 0; and "x", being no number, counts as 0.
    for (const auto& [args, spread] : std::vector<std::pair<Value, int>>{{40, 4}, {3, 2}, {-2, 0}, {"x", 0}}) {
        tapTab("warehouse");
        // As a link into the open book asks for a spread.
        ui::openBook({"warehouse", std::string(ui::Request::OPEN), args});
        awaitTurn();
        EXPECT_EQ(openBook()->getCurrentPageIndex(), spread) << json::encode(args);
        // Closing the book after each case lets the next one begin at the first spread, so that no
        // result is left over from the case before.
        tap(dim());
        settle();
    }
}

TEST_F(BookJourney, ARequestForTheRisingBookTurnsItWhileItRises) {
    start("grown");
    tap(tab("warehouse"));
    // The request must arrive during the rise, when the book is neither closed nor ready. It
    // should still be at page 2 once all has come to rest.
    frame(2);
    ui::openBook(ui::Request::openRequest("warehouse", 2));
    awaitTurn();
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->getCurrentPageIndex(), 2);
    EXPECT_EQ(book->leftPage(), book->getPages()[2]);
    tap(dim());
    settle();
    tapTab("warehouse");
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0) << "the request was spent, not kept for the next opening";
}

TEST_F(BookJourney, APageShowsItsInfoAndSpinnerUntilItIsRebuilt) {
    start("grown");
    // The wish list's tab shows only while visiting; a request opens it at home too.
    ui::openBook(ui::Request::openRequest("wishlist", 0));
    settle();
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    const Ref<ui::PageContent> content = book->rightPage()->getContent();
    EXPECT_TRUE(book->rightPage()->isRight());
    EXPECT_TRUE(book->leftPage()->isLeft());

    // The info and the spinner are each set twice with another last argument. The second call must
    // replace the first, since one removeInfo() below has to clear the text.
    content->setInfo("book_dots_2", "Nobody wishes for anything yet", 0);
    content->setInfo("book_dots_2", "Nobody wishes for anything yet", 40);
    content->setThrobber(0, 100);
    content->setThrobber(0, 120);
    settle();
    EXPECT_THAT(screen::texts(), testing::Contains("Nobody wishes for anything yet"));
    content->removeInfo();
    EXPECT_THAT(screen::texts(), testing::Not(testing::Contains("Nobody wishes for anything yet")));
    content->setInfo("book_dots_2", "Still nobody", 0);
    // Neither the info nor the spinner is removed by hand this time, so what disappears does so
    // through the rebuild alone.
    content->refresh();
    EXPECT_THAT(screen::texts(), testing::Not(testing::Contains("Still nobody"))) << "a rebuilt page starts bare";
    EXPECT_TRUE(content->node().children().empty()) << "nor does the spinner stay";
}

TEST_F(BookJourney, AVisitShowsTheWishListAndClosesTheOpenBook) {
    start("grown");
    tapTab("warehouse");
    // No screen leads to a visit yet.
    G::visitMgr->visit("neighbour");
    // The visit does not begin at once, so the game is played on until it reports visit mode.
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    settle();
    EXPECT_FALSE(openBook());
    EXPECT_FALSE(books().isBusy());
    // tab() throws when the HUD has no such tab, which makes the exception the proof of its
    // absence.
    EXPECT_THROW(tab("warehouse"), std::runtime_error) << "the warehouse stays at home";

    EXPECT_THROW(tab("wishlist"), std::runtime_error) << "no tab offers the wish list while it has no wishes";
    // Asked for as a link would ask for it.
    ui::openBook(ui::Request::openRequest("wishlist", 0));
    settle();
    const Ref<ui::Book> book = openBook();
    ASSERT_TRUE(book);
    // With no wishes the book still has one full spread, but nothing to turn to, and its left page
    // bears no number.
    EXPECT_EQ(book->getNumPages(), 2);
    EXPECT_FALSE(book->hasNextPage());
    EXPECT_EQ(pageNumber(book->leftPage()), "");
}

TEST_F(BookJourney, TheEditorsResetAsksFirstAndANewPlayerBeginsAtTheNextLogin) {
    start("grown");
    // Five planks fewer leave 11. A new player has 16, so the two villages can be told apart by
    // the stock at the end.
    G::property->subtract("plank", 5);
    settle();
    // The profile book, which hosts the page in editor mode, is not built yet.
    const auto reset = G::gui->add(make<ui::ResetStatePageContent>(), {640, 360});
    reset->open(1);
    EXPECT_TRUE(screen::shows("Reset state"));
    // The first question is dismissed, and nothing may reach the server. The second is confirmed
    // and must send exactly one request.
    ui::ResetStatePageContent::resetState();
    settle();
    ASSERT_TRUE(device().showing);
    EXPECT_EQ(device().showing->title, "DELETE STATE");
    device().dismiss();
    settle();
    EXPECT_TRUE(server().heard("change_state").empty());

    ui::ResetStatePageContent::resetState();
    settle();
    device().choose();
    settle();
    ASSERT_EQ(server().heard("change_state").size(), 1u);
    // The reset is sent as a change to a null state, not as the contents of a new village.
    EXPECT_TRUE(server().last("change_state")["state"].isNull());
    // A hundred frames give the running village time to react to the reset, so that the unchanged
    // stock below means something.
    frame(100);
    EXPECT_EQ(stock("plank"), 11) << "the village plays on until the next login";
    reset->dispose();
    restart();
    EXPECT_EQ(stock("plank"), 16) << "a new player's village";
}

TEST_F(BookJourney, WithoutDialogBoxesTheResetAsksNothing) {
    start("grown");
    // Installing a null extension takes the dialog boxes away. The assertion after it makes sure
    // of that, as otherwise the missing question would prove nothing.
    platform::extensions().install(TestDevice::kIdentifier, nullptr);
    ASSERT_FALSE(extensions::Device::isSupported());
    ui::ResetStatePageContent::resetState();
    settle();
    EXPECT_FALSE(device().showing);
    EXPECT_EQ(server().heard("change_state").size(), 1u);
}

TEST_F(BookJourney, TheBackKeyAsksToLeaveOverABookButNotOverAPopup) {
    start("grown");
    tapTab("warehouse");
    ASSERT_TRUE(openBook());
    pressKey(platform::KeyCode::Back);
    playUntil([this] { return device().showing.has_value(); });
    // A book is no popup. The question's title is the text of its confirming button.
    EXPECT_EQ(device().showing->title, "OK");
    EXPECT_EQ(device().showing->message, "Do you want to leave your village for now?");
    EXPECT_THAT(device().showing->buttons, ElementsAre("OK"));
    EXPECT_EQ(device().showing->cancel, "Cancel");
    device().dismiss();
    settle();
    // Dismissing the question must keep everything as it was: the book stays open and the loop has
    // no exit code.
    EXPECT_TRUE(openBook());
    EXPECT_FALSE(platform::loop().exitCode());

    // The book is closed first, so that the second half meets a popup alone.
    tap(dim());
    settle();
    tap(screen::control("premium"));
    awaitPopup("premiumShopPopup");
    pressKey(platform::KeyCode::Back);
    // That nothing appears cannot be waited for as an event, so two seconds are given in which a
    // question could have come up.
    wait(2s);
    EXPECT_FALSE(device().showing) << "over a popup the key does nothing";
    EXPECT_EQ(currentPopup(), "premiumShopPopup");
}

using BookScreens = Reading<ScreenJourney>;
INSTANTIATE_SCREENS(BookScreens);

TEST_P(BookScreens, TheTabsLeaveTheMiddleOfTheSettingsButtonFree) {
    start("grown");
    const Point corner{shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()};
    // The offset from the far corner grows with the UI scale: at a scale of 0.5 the tap lands 50
    // in from both edges. A tab lying over that spot would take the tap, and the popup would not
    // come.
    tap(corner - Point{100, 100} * G::uiScale->scale());
    awaitPopup("settingsPopup");
}

TEST_P(BookScreens, TheWarehouseBookStandsOverTheDimmedVillage) {
    start("grown");
    screenshot("book-tabs");
    tapTab("warehouse");
    screenshot("book-warehouse");
    tap(bookmark(1));
    // The turn is awaited so that the picture shows the second chapter at rest and not a page in
    // motion.
    awaitTurn();
    screenshot("book-warehouse-tools");
}

} // namespace
} // namespace zanderly
