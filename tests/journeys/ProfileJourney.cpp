#include "journeys/BookJourney.h"
#include "sandbox/server/LocalServer.h"
#include "social/Identity.h"
#include "ui/books/Book.h"

namespace zanderly {
namespace {

class ProfileJourney : public Reading<Journey> {
protected:
    /// A point of a page's content, whose origin is the page's middle.
    static Point onPage(int alignment, Point local) { return onBook({430.0 * alignment + local.x, 95 + local.y}); }
};

using ProfileScreens = Reading<ScreenJourney>;
INSTANTIATE_SCREENS(ProfileScreens);

TEST_P(ProfileScreens, EverySpreadLooksFinished) {
    start("grown");
    tapTab("user_profile");
    settle();
    screenshot("profile-book");
    tap(onBook({430.0 * -1 - 185, 95 - 340}));
    settle();
    screenshot("profile-book-avatars");
    tap(onBook({430.0 * -1 - 113, 95 - 252}));
    settle();
    screenshot("profile-book-badges");
}

} // namespace
} // namespace zanderly
