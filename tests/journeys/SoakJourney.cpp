#include "base/Text.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/Enums.h"
#include "shell/GameState.h"
#include "support/Allocations.h"
#include "support/Journey.h"
#include "ui/books/Book.h"
#include "ui/books/HudBooks.h"
#include "ui/hud/HUD.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/village/VisitManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <set>
#include <span>

namespace zanderly {
namespace {

/// Rounds before the level is taken: the first ones fill caches and pools that are meant to last.
constexpr int kWarmUpRounds = 3;
/// How many rounds at each end are compared: a tenth of them, and at least three.
constexpr std::size_t kShortestWindow = 3;
/// What a hundred rounds may add to resident memory, for the allocator's own slack.
constexpr std::size_t kMemoryTolerance = 6 << 20;
/// The latest requests that the test keeps after each round: its own record of them must not grow with the rounds.
constexpr std::size_t kExchangesKept = 32;

/// The books of the player's own village, and that of a friend's.
constexpr std::string_view kOwnBooks[] = {ui::HudBooks::WAREHOUSE_BOOK, ui::HudBooks::ANIMAL_BOOK,
                                          ui::HudBooks::USER_PROFILE_BOOK, ui::HudBooks::SOCIAL_BOOK,
                                          ui::HudBooks::FRIENDS_BOOK};
constexpr std::string_view kFriendsBook = ui::HudBooks::WISHLIST_BOOK;
/// The quest column's icon that opens the map of the expansions.
constexpr std::string_view kMapIcon = "expansions_map";
constexpr int kShownLevel = 2;
constexpr std::string_view kAnimal = "sheltered_hedgehog";
constexpr std::string_view kDialog = "notice_board_news";

/// A session of many hours: reloads and visits, again and again, must each give back all they took.
class SoakJourney : public Journey {
protected:
    struct Level {
        std::size_t objects = 0;
        std::size_t bytes = 0;
    };

    static Ref<ui::Book> book(std::string_view id) {
        for (const Ref<gui::GUIContainer>& element : G::gui->children())
            if (const auto books = element.as<ui::HudBooks>())
                return books->book(id);
        return nullptr;
    }

    void openAndClose(std::string_view id) {
        const Ref<ui::Book> opened = book(id);
        ASSERT_TRUE(opened) << id;
        opened->open();
        wait(1s);
        _opened.insert(text::format("book {}", id));
        opened->close();
        wait(1s);
    }

    /// Takes down what the game brought up by itself, as a player would before reaching for the HUD: a book (the
    /// profile's calendar comes up on a new day) or a popup, each noted as opened.
    void takeDownWhatCameByItself() {
        for (const Ref<gui::GUIContainer>& element : G::gui->children()) {
            const auto books = element.as<ui::HudBooks>();
            if (const Ref<ui::Book> raised = books ? books->currentBook() : nullptr) {
                _opened.insert(text::format("book {}", raised->getId()));
                tap(screen::control(ui::HudBooks::DIM_ID));
                wait(1s);
            }
        }
        if (!currentPopup().empty()) {
            _opened.insert("popup " + currentPopup());
            G::popwMgr->removeAllVisiblePopups();
            wait(1s);
        }
    }

    /// Runs the opener, notes the popup it brings up and takes every popup down again.
    void popUp(const std::function<void()>& open) {
        takeDownWhatCameByItself();
        open();
        wait(1s);
        if (!currentPopup().empty())
            _opened.insert("popup " + currentPopup());
        G::popwMgr->removeAllVisiblePopups();
        ui::IngameHud::destroyCurrent();
        wait(1s);
    }

    /// Every book, and every popup that the HUD or an object of the village opens, once each.
    void openEverything() {
        for (const std::string_view id : kOwnBooks)
            openAndClose(id);
        // Each popup whose entry puts a button of its own on the HUD, by that button, so that a new one is never left
        // out.
        for (const std::string& name : ui::PopupClass::names())
            if (ui::HudButton::of(name))
                popUp([this, &name] {
                    // The content may keep a button off the HUD, as it does the gifts' while there is nothing to
                    // give: such a popup has no road here, and is asked for as its button would.
                    if (const Ref<gui::GUIContainer> button = hudButtonOf(name))
                        tap(button);
                    else
                        G::popwMgr->addPopup(name);
                });
        popUp([this] { tap(screen::control(kMapIcon)); });
        popUp([this] { tap(screen::control(shell::GameEnum::PREMIUM)); });
        // The rest come as the game brings them up: after a new level, when a questline's time runs out, or by a
        // script or an object's screen.
        popUp([] { G::popwMgr->addPopup(ui::PopupEnum::RATE_POPUP); });
        popUp([] { G::popwMgr->addPopup(ui::PopupEnum::LEVEL_UP_POPUP, kShownLevel); });
        popUp([] { G::popwMgr->addPopup(ui::PopupEnum::DIALOG_POPUP, std::string(kDialog)); });
        popUp([] { G::popwMgr->addPopup(ui::PopupEnum::ANIMAL_INFO_POPUP, *object(kAnimal)); });
        // The screens of the first questline under way, as its icon, its cards and its ending open them.
        ASSERT_FALSE(G::questMgr->activeQuestlines().empty());
        quests::Questline& questline = *G::questMgr->activeQuestlines().front();
        popUp([&questline] { G::popwMgr->addPopup(ui::PopupEnum::QUESTLINE_POPUP, questline); });
        popUp([&questline] {
            G::popwMgr->addPopup(ui::PopupEnum::QUEST_DETAIL_POPUP, questline.quests().front(), questline);
        });
        popUp([&questline] { G::popwMgr->addPopup(ui::PopupEnum::QUESTLINE_TIMEOUT_POPUP, questline.data()); });
        // One of each kind of object, as a touch on it brings up its screen.
        std::set<std::string> kinds;
        for (const Ref<world::WorldObject>& object : G::objects->all()) {
            const Ref<script::IInterfaceDescriptor> descriptor = object->getInterfaceDescriptor();
            if (descriptor && kinds.insert(object->getData()["id"].toText()).second)
                popUp([&descriptor] { descriptor->perform(); });
        }
    }

    /// One reload with everything opened in between, then a trip to a friend's village and home again.
    Level round() {
        reload();
        wait(3s);
        openEverything();
        G::visitMgr->visit("neighbour");
        playUntil([] { return G::stateMgr->isInVisitMode(); });
        wait(2s);
        openAndClose(kFriendsBook);
        G::visitMgr->goHome();
        playUntil([] { return G::stateMgr->isInNormalMode(); });
        wait(2s);
        settle();
        // The test's own records of the run, its debug lines and its requests, would otherwise grow with every round.
        EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "Unexpected content errors or missing files";
        http.forgetEnded(kExchangesKept);
        return {Object::liveCount(), residentBytes()};
    }

    void expectLevelOver(int rounds) {
        start("grown");
        const auto growing = G::macros->createSchedule("predefined", "gardening");
        growing->pushMacro()
            .setMembers({object("sapling")->getUId().getTarget()})
            .initMembers()
            .setupActions("grow_sapling");
        growing->execute();

        for (int warmUp = 0; warmUp < kWarmUpRounds; ++warmUp)
            round();
        std::cout << "Opened each round: " << text::join(std::vector<std::string>(_opened.begin(), _opened.end()), ", ")
                  << '\n';
        std::vector<Level> levels;
        for (int count = kWarmUpRounds; count < rounds; ++count) {
            levels.push_back(round());
            std::cout << text::format("Round {}: {} live objects, resident {:.1f} MB\n", count + 1,
                                      levels.back().objects, levels.back().bytes / 1e6);
        }
        // Animals and passing effects make the count wobble by a few, so a leak shows as the low of the last rounds
        // climbing above the high of the first.
        const std::size_t window = std::max(kShortestWindow, levels.size() / 10);
        const Level high = extreme(std::span(levels).first(window), std::ranges::max);
        const Level low = extreme(std::span(levels).last(window), std::ranges::min);
        std::cout << text::format("Live objects {} -> {}, resident {:.1f} MB -> {:.1f} MB over {} rounds, the first {} "
                                  "against the last {} after {} to warm up\n",
                                  high.objects, low.objects, high.bytes / 1e6, low.bytes / 1e6, rounds, window, window,
                                  kWarmUpRounds);
        EXPECT_LE(low.objects, high.objects);
        // The sanitizer's allocator holds freed memory back, so only a plain build can tell a leak by its size.
        if (!allocationsSoFar()) {
            EXPECT_LE(low.bytes, high.bytes + kMemoryTolerance);
        }
    }

    std::set<std::string> _opened;

    /// Each figure at its highest, or at its lowest, over some rounds.
    static Level extreme(std::span<const Level> levels, const auto& pick) {
        return {pick(levels, {}, &Level::objects).objects, pick(levels, {}, &Level::bytes).bytes};
    }
};

/// The rounds of a long soak, which ZANDERLY_SOAK_ROUNDS may set.
int longSoakRounds() {
    constexpr int kLongSoak = 100;
    const char* const given = std::getenv("ZANDERLY_SOAK_ROUNDS");
    const std::string_view wanted = given ? given : "";
    int rounds = 0;
    std::from_chars(wanted.data(), wanted.data() + wanted.size(), rounds);
    return rounds >= kWarmUpRounds + 2 * static_cast<int>(kShortestWindow) ? rounds : kLongSoak;
}

TEST_F(SoakJourney, ReloadsAndVisitsLeaveTheLiveObjectsLevel) {
    // A round takes the sanitizers about twenty seconds, so there the soak is as short as the comparison of its ends
    // allows; the plain build, and the long soak below, take it further.
    const int compared = static_cast<int>(kShortestWindow);
    expectLevelOver(allocationsSoFar() ? kWarmUpRounds + 2 * compared : 14);
}

// Several minutes: run by hand, in the release build for the memory figures, with --gtest_also_run_disabled_tests.
TEST_F(SoakJourney, DISABLED_AHundredReloadsAndVisitsLeaveObjectsAndMemoryLevel) {
    expectLevelOver(longSoakRounds());
}

} // namespace
} // namespace zanderly
