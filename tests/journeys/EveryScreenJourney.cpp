#include "base/Json.h"
#include "gui/ControlIds.h"
#include "gui/images/GUIImage.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "ui/books/Chapter.h"
#include "ui/hud/HudElement.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/players/IdentityAvatar.h"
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
        {"ratePopup", "rate", none},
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

/// The popups that the game builds empty, and whose buttons on the HUD the sample content therefore shows nowhere yet.
constexpr std::string_view kOfferedNowhere[] = {"giftsShopPopup"};

/// The popups that other journeys enter for themselves.
constexpr std::string_view kEnteredByTests[] = {"aboutObject", "brokenPopup", "busy",           "first",
                                                "gallery",     "second",      "testNoticePopup"};

/// The books of the player's own village, then those of a visit.
constexpr std::string_view kHomeBooks[] = {"warehouse", "user_profile", "animal", "social"};
constexpr std::string_view kVisitBooks[] = {"friends"};

class WideScreens : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    WideScreens() : Journey({.size = GetParam(), .realPixels = true}) {}
};

/// The friend whose village is visited, from the friends' page, as a player goes there.
constexpr std::string_view kVisited = "friend_linda";
constexpr std::string_view kVisitedName = "Linda";
constexpr std::string_view kEnglish = "English";

/// Everything that the village shows, each saved as a screenshot named "every-…".
class EveryScreen : public Reading<WideScreens> {
protected:
    void shoot(std::string_view name) {
        expectWholeWords(name);
        screenshot(text::format("every-{}{}", _language, name));
    }

    /// A button's caption of one word keeps it on one line: the text shrinks in a box of one line's height, and breaks
    /// the word where its box has room for more.
    static void expectWholeWords(std::string_view where) {
        for (const Ref<gui::GUITrigger>& button : screen::all<gui::GUITrigger>()) {
            const Ref<gui::GUITextField>& caption = button->label();
            if (caption && !caption->getText().empty() && caption->getText().find(' ') == std::string::npos) {
                EXPECT_EQ(caption->getNumLines(), 1) << where << ": \"" << caption->getText() << "\" breaks in two";
            }
        }
    }

    /// Every screen in turn, as the test's village and language show it.
    void playThrough();

    /// Switches the language in the settings, as a player does, and waits for the reload.
    void speak(std::string_view language) {
        tap(screen::all<ui::HudSettings>().front());
        awaitPopup("settingsPopup");
        tap(screen::text(kEnglish));
        wait(1s);
        tap(screen::text(language));
        wait(1s);
        tap(screen::text(TextIds::OK));
        awaitLoad();
        settle();
        _language = text::format("{}-", language);
    }

    static Rect stage() {
        return {0, 0, static_cast<double>(platform::stage().width()), static_cast<double>(platform::stage().height())};
    }
    static Ref<gui::GUIImage> backdrop() {
        for (const Ref<gui::GUIContainer>& child : G::popwMgr->children())
            if (auto image = child.as<gui::GUIImage>())
                return image;
        return nullptr;
    }

    /// Each popup by its entry's name, so that a new one is never left out; the other journeys open them as the
    /// player does.
    void showPopup(const Opening& opening) {
        G::popwMgr->addPopupWithList(opening.popup, opening.arguments());
        shootPopup(opening.popup, opening.shot);
    }

    /// Opens each popup that a button of its own on the HUD opens by that button, and shoots it under the button's id.
    /// The buttons of the popups that are offered nowhere do not show.
    void showPopupsOfTheHud(std::vector<std::string>& listed) {
        for (const std::string& popup : ui::PopupClass::names()) {
            const std::optional<ui::HudButton> button = ui::HudButton::of(popup);
            if (!button)
                continue;
            listed.push_back(popup);
            const Ref<ui::HudElement> opener = hudElement(button->element);
            if (std::ranges::count(kOfferedNowhere, popup) > 0) {
                EXPECT_FALSE(opener) << button->element << " opens an empty screen";
                continue;
            }
            ASSERT_TRUE(opener) << "the HUD shows no " << button->element << " to open " << popup;
            tap(opener);
            shootPopup(popup, button->element);
        }
    }

    static Ref<ui::HudElement> hudElement(std::string_view type) {
        for (const Ref<ui::HudElement>& element : screen::all<ui::HudElement>())
            if (element->type == type)
                return element;
        return nullptr;
    }

    void shootPopup(std::string_view popup, std::string_view shot) {
        awaitPopup(popup);
        wait(1s);
        if (const Ref<gui::GUIImage> dim = backdrop()) {
            EXPECT_TRUE(dim->getBounds().value_or(Rect{}).contains(stage())) << shot << " dims the whole screen";
        }
        shoot(shot);
        G::popwMgr->clearPopupQueue();
        G::popwMgr->removeAllVisiblePopups();
        settle();
        ASSERT_EQ(currentPopup(), "") << popup;
    }

    /// Opens the friends' page of the social book and visits a friend by the card's Visit button.
    void visitFriend(std::string_view id) {
        tapTab("social");
        const Ref<ui::Book> book = openBook();
        ASSERT_TRUE(book);
        if (book->getCurrentChapter() != book->getChapters().front().get()) {
            tap(bookmark(0));
            awaitTurn();
        }
        for (const Ref<ui::IdentityAvatar>& card : screen::all<ui::IdentityAvatar>()) {
            if (card->identity()->getId() != id)
                continue;
            tap(card);
            settle();
            shoot("friend-card");
            return tap(screen::text(TextIds::VISIT));
        }
        FAIL() << "No card of " << id << " on the friends' page";
    }

    /// Raises the book by its tab, which may open it at news, turns to each chapter by its bookmark and through its
    /// spreads by the lifted corner, and lowers it again. Each spread is shot under the number of its left page.
    void readBook(std::string_view id) {
        tapTab(id);
        const Ref<ui::Book> book = openBook();
        ASSERT_TRUE(book) << id;
        const std::size_t chapters = book->getChapters().size();
        for (std::size_t chapter = 0; chapter < chapters; ++chapter) {
            const ui::Chapter* const wanted = book->getChapters()[chapter].get();
            if (book->getCurrentChapter() != wanted) {
                tap(bookmark(static_cast<int>(chapter)));
                awaitTurn();
            }
            EXPECT_EQ(book->getCurrentChapter(), wanted) << id << " " << chapter;
            const int spreads = (wanted->getNumPages() + 1) / 2;
            for (int spread = 0; spread < spreads; ++spread) {
                if (spread > 0) {
                    const int before = book->getCurrentPageIndex();
                    tap(liftedCorner(ui::Book::BOOKMARK_ALIGN_RIGHT));
                    awaitTurn();
                    ASSERT_EQ(book->getCurrentPageIndex(), before + 2) << id << " turns on from page " << before + 1;
                }
                shoot(text::format("book-{}-{}", id, book->getCurrentPageIndex() + 1));
            }
        }
        tapTab(id);
        EXPECT_FALSE(openBook()) << id;
    }

private:
    std::string _language;
};

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen,
                         testing::Values(platform::WindowSize{1024, 768}, platform::WindowSize{1280, 720},
                                         platform::WindowSize{1920, 1080}, platform::WindowSize{2560, 1080}));

TEST_P(EveryScreen, OfTheGrownVillage) {
    start("grown");
    settle();
    playThrough();
}

TEST_P(EveryScreen, OfTheGrownVillageInGerman) {
    start("grown");
    settle();
    speak("Deutsch");
    playThrough();
}

void EveryScreen::playThrough() {
    shoot("hud");

    std::vector<std::string> listed(std::begin(kOpenedWithObjects), std::end(kOpenedWithObjects));
    showPopupsOfTheHud(listed);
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

    visitFriend(kVisited);
    playUntil([] { return G::stateMgr->isInVisitMode(); });
    EXPECT_TRUE(screen::shows(kVisitedName)) << "the host's card names the friend";
    wait(2s);
    shoot("hud-visit");
    for (const std::string_view book : kVisitBooks)
        readBook(book);
}

} // namespace
} // namespace zanderly
