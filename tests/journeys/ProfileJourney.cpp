/*
 * Plays through the profile chapter of the book: choosing an avatar, opening the badge picker,
 * logging in, moving to another village of the account, and fitting captions in English and
 * German. The left page holds the player's own picture and badge. The right page changes between
 * the login page and the picker for what was tapped on the left. One fixture template supplies
 * these steps to the tests that run once and to those repeated for several screens. A chosen
 * avatar is followed from the tap, through the "set" request to the local server, into the
 * identity's properties.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "extensions/facebook/Facebook.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUIInputTextField.h"
#include "journeys/BookJourney.h"
#include "platform/InputEvents.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "support/ScriptedServices.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/books/Book.h"
#include "ui/books/Page.h"
#include "ui/popups/PopupEnum.h"
#include "ui/social/WrapperTriggers.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly {
namespace {

using namespace std::chrono_literals;

// In the grown village the vet can be chosen at once, while the unicorn is locked until the level
// rises; the tests use 12. The third picture is in the picker only after the scripted network has
// answered a login with it.
constexpr std::string_view kVet = "popups/avatar_vet";
constexpr std::string_view kUnicorn = "popups/avatar_unicorn";
constexpr std::string_view kNetworkPicture = "popups/portrait_sqr_mara";

// Base is Journey for TEST_F and ScreenJourney for TEST_P. As it is a template parameter,
// inherited members have to be reached through `this->` or `Reading<Base>::`, or the compiler does
// not look for them there.
template <class Base>
class Profile : public Reading<Base> {
protected:
    // Installed as the fixture is constructed, and so before a test's body calls start(): the game
    // finds the scripted network already in place.
    ScriptedNetwork network{this->installExtension(extensions::Facebook::kIdentifier)};

    /// A point of a page's content, whose origin is the page's middle.
    static Point onPage(int alignment, Point local) {
        // `alignment` is -1 for the left page and 1 for the right, whose middles lie 430 units to
        // either side of the book's middle and 95 below it. The own avatar at {-185, -340} on the
        // left page thus becomes {-615, -245} on the book.
        return Reading<Base>::onBook({430.0 * alignment + local.x, 95 + local.y});
    }
    /// The player's own picture on the profile page.
    static Point ownAvatar() { return onPage(-1, {-185, -340}); }

    /// A reward that waits opens the book on its own chapter: the profile's bookmark is the first.
    void openProfile() {
        this->tapTab("user_profile");
        // A book that already lies on its first page makes no turn, so a turn is awaited only
        // after the bookmark was tapped.
        if (Reading<Base>::openBook()->getCurrentPageIndex() != 0) {
            this->tap(this->bookmark(0));
            this->awaitTurn();
        }
    }

    /// Chooses the game's language in the settings, from English, and waits for the game to start again in it.
    void speak(std::string_view language) {
        // The settings are opened from the HUD, so a book must be closed before this is called.
        // The game then loads anew, which is why callers open the profile and look up their views
        // again afterwards.
        this->openFromHud(ui::PopupEnum::SETTINGS_POPUP);
        this->tap(screen::text("English"));
        this->wait(1s);
        this->tap(screen::text(language));
        this->wait(1s);
        this->tap(screen::text("OK"));
        this->awaitLoad();
    }

    void openAvatars() {
        openProfile();
        this->tap(ownAvatar());
        this->settle();
    }

    /// The avatar of that picture in the picker, if its line is built.
    static Ref<ui::SelectableAvatar> avatar(std::string_view url) {
        // Null means that no such avatar is on the screen at present, either because its line is
        // not built or because it is not offered. Tests that go on to use the result assert it
        // first.
        for (const Ref<ui::SelectableAvatar>& each : screen::all<ui::SelectableAvatar>())
            if (each->getUrl() == url)
                return each;
        return nullptr;
    }

    // Fetched anew at each call, since a picker replaces the page's content. A kept result can
    // therefore be compared with a later one to tell whether the page was rebuilt.
    static Ref<ui::PageContent> facing() { return Reading<Base>::openBook()->rightPage()->getContent(); }
    static bool showsLogin() { return facing()->numChildren() > 0 && screen::shows("Play with your friends"); }
    // Reads the property of the player's identity, not the picture on the page. A test that cares
    // about both has to check the drawn avatar as well.
    static std::string ownAvatarUrl() { return G::identity->getProperties().obtain("avatar").textOr(); }

    /// Taps the field of the login page, types over its text and leaves it.
    void fill(std::size_t field, std::string_view text) {
        std::vector<Ref<ui::EditablePropertyContainer>> fields = screen::all<ui::EditablePropertyContainer>();
        // The left page may hold editable fields too. Those left of the book's middle are dropped,
        // so `field` counts only the login page's: 0 takes the address and 1 the password.
        std::erase_if(fields, [](const auto& each) { return each->derivedX() < Reading<Base>::onBook({}).x; });
        // at() throws when the login page is not showing, so a missing field fails the test here
        // instead of typing into nothing.
        this->tap(fields.at(field)->input);
        this->typeText(std::string(text));
        this->pressKey(platform::KeyCode::Enter);
        this->frame();
    }
};

using ProfileJourney = Profile<Journey>;
using ProfileScreens = Profile<ScreenJourney>;
INSTANTIATE_SCREENS(ProfileScreens);

TEST_F(ProfileJourney, ALockedAvatarIsGreyAndSaysWhyAndAChosenOneIsWornAtOnceAndKept) {
    start("grown");
    openAvatars();
    EXPECT_TRUE(screen::shows("Choose your avatar"));
    // The player wears no game avatar yet: the list opens at its first line. A swipe brings up the last.
    drag(onPage(1, {0, 330}), onPage(1, {0, -100}));
    settle();
    // The lock is tried with a held press rather than a tap, because its tooltip lives only as
    // long as the finger is down. Lifting the finger then completes the tap, which must neither
    // select the avatar nor send anything.
    const Ref<ui::SelectableAvatar> unicorn = avatar(kUnicorn);
    ASSERT_TRUE(unicorn);
    touchDown(screen::pointOn(*unicorn));
    frame(2);
    EXPECT_TRUE(ui::Tooltip::current()) << "the lock explains itself while pressed";
    EXPECT_TRUE(screen::shows("Locked!"));
    touchUp(screen::pointOn(*unicorn));
    frame(2);
    EXPECT_FALSE(ui::Tooltip::current());
    settle();
    EXPECT_TRUE(server().heard("set").empty()) << "a locked avatar cannot be chosen";
    EXPECT_FALSE(unicorn->isSelected());

    tap(avatar(kVet));
    settle();
    // The change names its target as a path, the list "properties" then "avatar", and carries the
    // picture's name as its value. ownAvatarUrl() reads the same property on the game's side.
    EXPECT_TRUE(deepEquals(server().last("set")["changes"]["key"], Value::list({"properties", "avatar"})));
    EXPECT_EQ(server().last("set")["changes"]["value"], kVet);
    EXPECT_EQ(ownAvatarUrl(), kVet);
    EXPECT_TRUE(showsLogin()) << "the login page is back";
    const auto own = screen::all<ui::IdentityAvatar>();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front()->picture().getUrl(), kVet) << "the profile shows it at once";

    tap(ownAvatar());
    settle();
    ASSERT_TRUE(avatar(kVet));
    EXPECT_TRUE(avatar(kVet)->isSelected()) << "framed, in the line that the list opens at";
    tap(onPage(-1, {0, 300}));
    settle();
    EXPECT_TRUE(showsLogin()) << "a tap beside the picker leaves it";
    // Still the one request from choosing the vet: opening the picker again and leaving it by a
    // tap beside it sends nothing.
    EXPECT_EQ(server().heard("set").size(), 1U);

    // The book is closed before the restart. What is read afterwards comes from the new run, so it
    // shows that the choice outlived the old one.
    tap(dim());
    settle();
    restart();
    EXPECT_EQ(ownAvatarUrl(), kVet) << "the server kept it";
}

TEST_F(ProfileJourney, AnAvatarsLockCountsAsItStoodWhenItsLineWasBuilt) {
    start("grown");
    openAvatars();
    drag(onPage(1, {0, 330}), onPage(1, {0, -100}));
    settle();
    ASSERT_TRUE(avatar(kUnicorn));
    // The level that opens its lock, as a level-up would give it.
    G::property->setValue("level", 12);
    settle();
    ASSERT_EQ(currentPopup(), "ratePopup") << "the level asks for a rating first";
    tap(screen::text(TextIds::MAYBE_LATER));
    settle();
    tap(screen::pointOn(*avatar(kUnicorn)));
    settle();
    EXPECT_NE(ownAvatarUrl(), kUnicorn) << "the avatar built behind its lock stays so while it shows";
    EXPECT_FALSE(avatar(kUnicorn)->isSelected());

    // Leaving the picker and opening it again builds its lines anew, and this time the lock is
    // judged by level 12. The list opens at its first line, so the swipe is needed once more.
    tap(onPage(-1, {0, 300}));
    settle();
    tap(ownAvatar());
    settle();
    drag(onPage(1, {0, 330}), onPage(1, {0, -100}));
    settle();
    tap(avatar(kUnicorn));
    settle();
    EXPECT_EQ(ownAvatarUrl(), kUnicorn) << "built again, it can be chosen";
    EXPECT_EQ(server().last("set")["changes"]["value"], kUnicorn);
}

TEST_F(ProfileJourney, TheFacingPageTakesThePickerOfWhatIsTapped) {
    start("grown");
    openProfile();
    // The badge sits at the lower right of the own avatar, offset by {65, 80} at a scale of 1.1.
    // That gives {-113.5, -252} on the left page.
    const Point badge = onPage(-1, {-185 + 65 * 1.1, -340 + 80 * 1.1});
    tap(badge);
    settle();
    // Kept to be compared by identity after the second tap. The same words on the page would not
    // be enough, as a rebuilt picker shows them too.
    const Ref<ui::PageContent> picker = facing();
    EXPECT_TRUE(screen::shows("Badges for releasing")) << "with no badge worn, the blank one opens the picker";
    tap(badge);
    settle();
    EXPECT_EQ(facing(), picker) << "a second tap keeps the picker as it is";
    tap(ownAvatar());
    settle();
    EXPECT_TRUE(screen::shows("Choose your avatar"));
    EXPECT_FALSE(screen::shows("Badges for releasing"));
    tap(dim());
    settle();
    openProfile();
    EXPECT_TRUE(showsLogin()) << "every opening starts with the login page";
}

TEST_F(ProfileJourney, LoggingInFromThePickerOffersTheNetworksPicture) {
    // The answer is prepared before the login that will ask for it. The assertion further down,
    // that the picture is not yet in the picker, makes sure that it is the login which brings it.
    network.sdk->answer("getProfilePicture", Value(kNetworkPicture));
    start("grown");
    openAvatars();
    ASSERT_FALSE(avatar(kNetworkPicture));
    const auto login = screen::all<ui::SocialNetworkLoginView>();
    ASSERT_FALSE(login.empty());
    tap(login.back()->trigger());
    wait(1s);
    // The login may leave a popup with an OK button over the book. It is closed when there is one,
    // so that the taps that follow reach the picker.
    if (screen::shows("OK")) {
        tap(screen::text("OK"));
        settle();
    }
    // The avatar is looked up again rather than kept from before, because the section it belongs
    // to has just been rebuilt.
    ASSERT_TRUE(avatar(kNetworkPicture)) << "the ready profile rebuilds the section";
    tap(avatar(kNetworkPicture));
    settle();
    EXPECT_EQ(server().last("set")["changes"]["value"], kNetworkPicture);
    EXPECT_EQ(ownAvatarUrl(), kNetworkPicture);
}

TEST_F(ProfileJourney, AProfileWithoutAPictureLeavesTheLoginButton) {
    network.sdk->answer("getProfilePicture", Value(""));
    start("grown");
    openAvatars();
    tap(screen::all<ui::SocialNetworkLoginView>().back()->trigger());
    wait(1s);
    if (screen::shows("OK")) {
        tap(screen::text("OK"));
        settle();
    }
    EXPECT_FALSE(avatar("")) << "no empty frame to choose, which would wipe the avatar";
    EXPECT_FALSE(screen::all<ui::SocialNetworkLoginView>().empty());
}

TEST_F(ProfileJourney, AVillageOfTheAccountIsChosenAndTheGameReloadsIntoIt) {
    start("grown");
    openProfile();
    fill(0, "sam@zanderly.example");
    fill(1, "villages");
    tapButtonOf("Log in");
    settle();
    ASSERT_TRUE(G::identity->isRegistered());
    EXPECT_TRUE(screen::shows("Your villages"));
    const std::vector<Ref<ui::SelectableAvatar>> villages = screen::all<ui::SelectableAvatar>();
    ASSERT_EQ(villages.size(), 4U) << "three in the first row, one in the second";
    EXPECT_TRUE(screen::shows("Laptop"));
    EXPECT_TRUE(screen::shows("24"));

    // Tapped twice: first with the choice cleared, when no "select_state" may reach the server,
    // and later with a village chosen, when the game loads into it.
    const Ref<gui::GUIContainer> select = screen::text("Play this village");
    tap(villages[1]);
    tap(villages[1]);
    settle();
    EXPECT_FALSE(villages[1]->isSelected()) << "a second tap clears the choice";
    tap(select);
    settle();
    EXPECT_TRUE(server().heard("select_state").empty()) << "nothing is chosen";
    // Only one village can be chosen at a time, so tapping the third must release the first
    // without a tap of its own.
    tap(villages[0]);
    tap(villages[2]);
    settle();

    EXPECT_FALSE(villages[0]->isSelected()) << "the choice moves";
    EXPECT_TRUE(villages[2]->isSelected());
    // Read before the button is tapped, because the identity's current state changes with the
    // load. Index 2 matches villages[2], so the test also relies on the picker listing the
    // villages in the order of getStates().
    const std::string chosen = G::identity->getStates({G::identity->getState().id()})[2].id();
    tap(select);
    awaitLoad();
    EXPECT_EQ(server().last("select_state")["state"], chosen);
    EXPECT_EQ(G::identity->getState().id(), chosen);
}

TEST_P(ProfileScreens, TheLoginButtonsTickSitsInsideItsRightEndClearOfTheCaptionInEitherLanguage) {
    start("grown");
    // In the button's own units, from its middle.
    const auto along = [](const ui::LoginTrigger& each, double stageX) {
        return (stageX - each.derivedX()) / each.derivedScaleX();
    };
    // Where the caption's last letter ends, not its box: a caption too long for its box spills over both ends.
    const auto captionEnd = [](const ui::LoginTrigger& each) {
        const auto& label = *each.label();
        return label.x() + label.getCharBoundaries(static_cast<int>(label.getText().size()) - 1).right();
    };
    for (const std::string_view language : {"English", "Deutsch"}) {
        if (language != "English")
            speak(language);
        openProfile();
        settle();
        const auto views = screen::all<ui::SocialNetworkLoginView>();
        ASSERT_EQ(views.size(), 1U);
        const Ref<ui::LoginTrigger> button = views[0]->trigger();
        const auto ticks = screen::all<ui::Checkbox>();
        ASSERT_EQ(ticks.size(), 1U);
        // The tick's bounds are copied here while the login page shows. They are needed again
        // below, after the picker has taken that page's place.
        const Rect tick = *ticks[0]->getBounds();
        EXPECT_LT(captionEnd(*button), along(*button, tick.left())) << "the box covers the caption in " << language;
        EXPECT_LE(along(*button, tick.right()), 250) << "the box stays on the button";
        screenshot(text::format("profile-login-{}", language));

        tap(ownAvatar());
        settle();
        // This is the login button in the picker, which has no tick. Its caption must run past the
        // point where the tick of the first button begins, which shows that the room is given back
        // and not just left empty.
        const Ref<ui::LoginTrigger> unticked = screen::all<ui::SocialNetworkLoginView>().back()->trigger();
        EXPECT_GT(captionEnd(*unticked), along(*button, tick.left())) << "without the box the caption takes its room";
        // The next pass opens the settings from the HUD to change the language, and that needs the
        // book out of the way.
        ui::Book::closeCurrent();
        settle();
    }
}

TEST_P(ProfileScreens, TheNoteInItsInkRingKeepsClearOfTheInkInEitherLanguage) {
    start("grown");
    for (const std::string_view language : {"English", "Deutsch"}) {
        if (language != "English")
            speak(language);
        openProfile();
        settle();
        const auto note = screen::text(TextIds::THATS_YOU_TAP_TO_CHANGE).as<gui::GUITextField>();
        ASSERT_TRUE(note);
        const Point middle = screen::pointOn(*note);
        // The ring is the smallest picture of the page around the note.
        std::optional<Rect> ring;
        // Larger pictures can also lie around the note's middle, so the first hit is not enough: a
        // candidate replaces the ring only when its area is smaller. Children that are not images
        // get no bounds and drop out.
        for (const Ref<gui::GUIContainer>& child : openBook()->leftPage()->getContent()->children()) {
            const std::optional<Rect> bounds = child.as<gui::GUIImage>() ? child->getBounds() : std::nullopt;
            if (bounds && bounds->contains(middle) &&
                (!ring || bounds->width * bounds->height < ring->width * ring->height))
                ring = bounds;
        }
        ASSERT_TRUE(ring) << language;
        // Each letter's corners, in shares of the ring's half sizes from its middle: the ink lies beyond 0.9.
        double reach = 0;
        for (int index = 0; index < static_cast<int>(text::utf16Length(note->getText())); ++index) {
            const Rect letter = note->getCharBoundaries(index);
            // Characters without a visible box, such as a line break, have no corners that could
            // touch the ink.
            if (letter.width <= 0 || letter.height <= 0)
                continue;
            // All four corners count, since the one furthest out differs with the letter's place:
            // a letter at the upper left comes nearest to the ink with its top left corner.
            for (const Point corner : {letter.topLeft(), Point{letter.right(), letter.y},
                                       Point{letter.x, letter.bottom()}, letter.bottomRight()}) {
                // Brings the corner from the note's units to the stage, then divides its distance
                // from the ring's middle by half the ring's width. With the height treated
                // likewise, the ellipse becomes a circle of radius 1. In a ring of 200 by 100, a
                // corner 60 right and 30 down gives 0.6 and 0.6, a reach of about 0.85, which
                // passes.
                const double x =
                    (note->derivedX() + corner.x * note->derivedScaleX() - ring->center().x) / (ring->width / 2);
                const double y =
                    (note->derivedY() + corner.y * note->derivedScaleY() - ring->center().y) / (ring->height / 2);
                reach = std::max(reach, std::hypot(x, y));
            }
        }
        EXPECT_LE(reach, 0.9) << "the note touches its ring in " << language;
        screenshot(text::format("profile-note-{}", language));
        ui::Book::closeCurrent();
        settle();
    }
}

TEST_F(ProfileJourney, TheGamesServiceCaptionKeepsItsGapToTheButtonInEitherLanguage) {
    start("grown");
    for (const std::string_view language : {"English", "Deutsch"}) {
        if (language != "English")
            speak(language);
        openProfile();
        tap(bookmark(1));
        awaitTurn();
        settle();
        const auto views = screen::all<ui::AchievementsView>();
        ASSERT_EQ(views.size(), 1U) << language;
        const ui::AchievementsView& view = *views[0];
        const gui::GUITextField& caption = *view.caption();
        const double captionEnd =
            caption.x() + caption.getCharBoundaries(static_cast<int>(caption.getText().size()) - 1).right();
        // The button's edge is a stage position, while the caption's end is in the view's units,
        // so the edge is converted first. With the view at 300 and a scale of 0.5, an edge at 400
        // becomes 200, and the caption may end at 190 at the latest.
        const double buttonLeft = (view.trigger()->getBounds()->left() - view.derivedX()) / view.derivedScaleX();
        EXPECT_GE(buttonLeft - captionEnd, 10) << "the button lies on the caption in " << language;
        ui::Book::closeCurrent();
        settle();
    }
}

// Checks no values of its own: it walks through the spreads in turn and takes a picture of each
// for every screen.
TEST_P(ProfileScreens, EverySpreadLooksFinished) {
    start("grown");
    openProfile();
    settle();
    screenshot("profile-book");
    tap(ownAvatar());
    settle();
    screenshot("profile-book-avatars");
    // The badge beside the own avatar, tapped while the avatar picker is open, so the badge picker
    // takes its place directly.
    tap(onPage(-1, {-113, -252}));
    settle();
    screenshot("profile-book-badges");
    // A tap beside the picker brings back the login page. That has to happen before the fields are
    // filled, because fill() finds them only there.
    tap(onPage(-1, {0, 300}));
    settle();
    fill(0, "sam@zanderly.example");
    fill(1, "villages");
    tapButtonOf("Log in");
    settle();
    screenshot("profile-book-villages");
}

} // namespace
} // namespace zanderly
