#include "base/Json.h"
#include "gui/images/GUIImage.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "shell/GameState.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "world/village/VisitManager.h"

#include <gmock/gmock.h>

namespace zanderly {
namespace {

/// A popup that opens with values alone, under the name of its screenshot.
struct Opening {
    std::string_view popup;
    std::string_view shot;
    std::function<Value()> arguments;
};

Value none() {
    return Value::list();
}
Value row(std::string_view table, std::string_view id) {
    return Value::list({G::cnt->getData(table, id)});
}
Value given(std::string_view json) {
    return json::decode(json);
}

const std::vector<Opening>& openings() {
    static const std::vector<Opening> kOpenings = {
        {"settingsPopup", "settings", none},
        {"ratePopup", "rate", none},
        {"giftsShopPopup", "gifts-shop", none},
        {"expansionsMapPopup", "map", none},
        {"premiumShopPopup", "premium-coins", [] { return given(R"(["gold_packs"])"); }},
        {"premiumShopPopup", "premium-gems", [] { return given(R"(["premium_packs"])"); }},
        {"premiumShopPopup", "premium-offers", [] { return given(R"(["special_offer_packs"])"); }},
        {"levelUpPopup", "level-up", [] { return given("[9]"); }},
        {"tutorialCompletePopup", "tutorial-complete", [] { return given(R"([[["gold", 5], ["wheat", 2]]])"); }},
        {"questCompletedPopup", "quest-completed", [] { return row("questlines", "village_harvest"); }},
        {"questlineCompletedPopup", "questline-completed", [] { return row("questlines", "village_walk"); }},
        {"questlineTimeoutPopup", "questline-timeout", [] { return row("questlines", "harvest_rush"); }},
        {"conversationPopup", "conversation", [] { return given(R"(["notice_board_news"])"); }},
        {"collectionDropPopup", "collection-drop",
         [] { return given(R"(["meadow_morning", {"ladybird": {"old": 0, "current": 1}}])"); }},
        {"animalLevelUpPopup", "animal-level-up", [] { return given(R"(["hedgehog", 2, 1])"); }},
    };
    return kOpenings;
}

/// The popups that need a live object of the game (an animal, a questline, a schedule, a draw, a reply to call);
/// their own journeys open them from it.
constexpr std::string_view kOpenedWithObjects[] = {
    "animalEscapePopup",        "animalInfoPopup",  "animalReleasePopup",   "collectionsPopup", "discoverAnimalPopup",
    "missingRequirementsPopup", "questDetailPopup", "questlineDialogPopup", "questlinePopup",   "sellPropertyPopup",
    "slotMachineDrawPopup",     "speedUpPopup",     "supplyCenterPopup",
};

/// The popups that other journeys enter for themselves.
constexpr std::string_view kEnteredByTests[] = {"brokenPopup", "busy", "first", "gallery", "second", "testNoticePopup"};

/// The books of the player's own village, then those of a visit.
constexpr std::string_view kHomeBooks[] = {"warehouse", "user_profile", "animal", "social"};
constexpr std::string_view kVisitBooks[] = {"friends"};

class WideScreens : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    WideScreens() : Journey({.size = GetParam(), .realPixels = true}) {}
};

/// Everything that the village shows, each saved as a screenshot named "every-…".
class EveryScreen : public Reading<WideScreens> {
protected:
    void shoot(std::string_view name) { screenshot(text::format("every-{}", name)); }

    static Rect stage() {
        return {0, 0, static_cast<double>(platform::stage().width()), static_cast<double>(platform::stage().height())};
    }
    static Ref<gui::GUIImage> backdrop() {
        for (const Ref<gui::GUIContainer>& child : G::popwMgr->children())
            if (auto image = child.as<gui::GUIImage>())
                return image;
        return nullptr;
    }

    void showPopup(const Opening& opening) {
        G::popwMgr->addPopupWithList(opening.popup, opening.arguments());
        awaitPopup(opening.popup);
        wait(1s);
        if (const Ref<gui::GUIImage> dim = backdrop()) {
            EXPECT_TRUE(dim->getBounds().value_or(Rect{}).contains(stage()))
                << opening.shot << " dims the whole screen";
        }
        shoot(opening.shot);
        G::popwMgr->clearPopupQueue();
        G::popwMgr->removeAllVisiblePopups();
        settle();
        ASSERT_EQ(currentPopup(), "") << opening.popup;
    }

    /// Raises the book by its tab, which may open it at news, turns to each chapter by its bookmark, and lowers it
    /// again.
    void readBook(std::string_view id) {
        tapTab(id);
        const Ref<ui::Book> book = openBook();
        ASSERT_TRUE(book) << id;
        const std::size_t chapters = book->getChapters().size();
        for (std::size_t chapter = 0; chapter < chapters; ++chapter) {
            if (book->getCurrentChapter() != book->getChapters()[chapter].get()) {
                tap(bookmark(static_cast<int>(chapter)));
                awaitTurn();
            }
            EXPECT_EQ(book->getCurrentChapter(), book->getChapters()[chapter].get()) << id << " " << chapter;
            shoot(text::format("book-{}-{}", id, chapter + 1));
        }
        tapTab(id);
        EXPECT_FALSE(openBook()) << id;
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         testing::Values(platform::WindowSize{1024, 768}, platform::WindowSize{1280, 720},
                                         platform::WindowSize{1920, 1080}, platform::WindowSize{2560, 1080}));

TEST_P(EveryScreen, OfTheGrownVillage) {
    start("grown");
    settle();
    shoot("hud");

    std::vector<std::string> listed(std::begin(kOpenedWithObjects), std::end(kOpenedWithObjects));
    for (const Opening& opening : openings()) {
        listed.emplace_back(opening.popup);
        showPopup(opening);
    }
    std::ranges::sort(listed);
    listed.erase(std::ranges::unique(listed).begin(), listed.end());
    std::vector<std::string> entered = ui::PopupClass::names();
    std::erase_if(entered, [](const std::string& name) { return std::ranges::count(kEnteredByTests, name) > 0; });
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(entered)) << "every popup is listed here";

    std::vector<std::string> books;
    for (const Value tab : G::cnt->getTable("book_tabs").items()) {
        if (!tab["states"].empty())
            books.push_back(tab["id"].toText());
    }
    std::vector<std::string> read(std::begin(kHomeBooks), std::end(kHomeBooks));
    read.insert(read.end(), std::begin(kVisitBooks), std::end(kVisitBooks));
    EXPECT_THAT(read, testing::UnorderedElementsAreArray(books)) << "every book is read here";

    for (const std::string_view book : kHomeBooks)
        readBook(book);

    G::visitMgr->visit("neighbour");
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    wait(2s);
    shoot("hud-visit");
    for (const std::string_view book : kVisitBooks)
        readBook(book);
}

} // namespace
} // namespace zanderly
