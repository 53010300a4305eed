#include "economy/alerts/AlertsManager.h"
#include "journeys/BookJourney.h"
#include "sandbox/server/LocalServer.h"
#include "ui/books/Book.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly {
namespace {

using AnimalBookJourney = Reading<Journey>;
using AnimalBookScreens = Reading<ScreenJourney>;
INSTANTIATE_SCREENS(AnimalBookScreens);

/// The bookmarks in book order: the ranking, then the monkeys, wild dogs, reptiles, wild cats and ground animals.
constexpr int kWildDogs = 2;
constexpr int kReptiles = 3;
constexpr int kGroundAnimals = 5;

TEST_P(AnimalBookScreens, EverySpreadLooksFinished) {
    start("grown");
    tapTab("animal");
    settle();
    screenshot("animal-book-ranking");
    for (const int chapter : {kWildDogs, kReptiles, kGroundAnimals}) {
        tap(bookmark(chapter));
        awaitTurn();
        screenshot(text::format("animal-book-chapter-{}", chapter));
        tap(liftedCorner(1));
        awaitTurn();
        screenshot(text::format("animal-book-chapter-{}-next", chapter));
    }
}

} // namespace
} // namespace zanderly
