/*
 * Plays the social book as a player would and checks the screen, the managers behind it and the
 * requests that reach the local server. Every test begins with start, since the helpers read the
 * running game's globals and the book that is open. From there a test usually taps the social tab,
 * turns to a chapter and acts on a card, a button or the code field. What taps alone cannot bring
 * about is fed in as the server would send it: records given to the identities, or messages put
 * through the dispatcher. The helpers sit in a template over the fixture, so the same steps serve
 * the plain journeys and those run at set screen sizes.
 */
#include "base/Json.h"
#include "economy/alerts/AlertNode.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "gui/text/GUITextField.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "link/session/Dispatcher.h"
#include "platform/InputEvents.h"
#include "quests/showme/Arrow.h"
#include "sandbox/server/LocalServer.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "shell/EventBus.h"
#include "shell/GameState.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "shell/events/ShowMeEvent.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/InvitationsManager.h"
#include "social/inbox/InboxManager.h"
#include "social/invoke/InvokeManager.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/books/Chapter.h"
#include "ui/books/GridSection.h"
#include "ui/books/social/FriendsPages.h"
#include "ui/hud/SmallElements.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/tooltip/Tooltip.h"
#include "vexlin/scene/Node.h"

namespace zanderly {
namespace {

/// The player's friends are the server's; these journeys give the player more by the record the server would send.
void befriend(int from, int to) {
    // The record carries the whole list of relations, so the friends the player already has are
    // put in first and the new ones are added after them. That lets a second call build on the
    // first: befriend(0, 18) and then befriend(18, 19) leave nineteen pals beside the default
    // friends.
    Value relations = Value::list();
    for (const Ref<social::Identity>& each : G::friendsMgr->getAll(false))
        relations.push(Value::record({{"id", each->getId()}, {"type", "identity"}, {"state", "friend"}}));
    for (int each = from; each < to; ++each) {
        // Ids count from 0 with two digits, while names and levels count from 1: for each = 12 the
        // id is pal_12, the name "Pal 13" and the level 13.
        const std::string id = text::format("pal_{:02}", each);
        // The pal's own identity goes in before the player's relations name it. The doubled braces
        // are literal ones for the formatter; {0} is the id and {1} the number shown.
        G::identityMgr->update(json::decode(text::format(
            R"({{"id": "{0}", "properties": {{"name": "Pal {1}"}}, "states": [{{"id": "{0}-v", "level": {1}}}]}})", id,
            each + 1)));
        relations.push(Value::record({{"id", id}, {"type", "identity"}, {"state", "friend"}}));
    }
    G::identityMgr->update(Value::record({{"id", G::identity->getId()}, {"relations", relations}}));
}

// Adds the steps of the social book to whichever fixture is given as Base. As the base class
// depends on the template's parameter, its members have to be reached through this-> or by a
// qualified name, or the compiler does not look for them there.
template <class Base>
class Socialising : public Reading<Base> {
protected:
    /// The bookmark of the chapter whose title is that text.
    static int chapterOf(int bookmarkText) {
        // Compares text ids and not the words shown, so it works in whatever language the game
        // speaks. A missing chapter throws, which ends the test there and never yields an index
        // that a caller might tap.
        for (const Ref<ui::Chapter>& chapter : Reading<Base>::openBook()->getChapters())
            if (chapter->bookmark->lockitId == bookmarkText)
                return chapter->index;
        throw std::runtime_error("The book has no such chapter");
    }
    void openChapter(int bookmarkText) {
        // Waits for the pages to finish turning, so that a caller can look at the new chapter
        // straight away.
        this->tap(Reading<Base>::bookmark(chapterOf(bookmarkText)));
        this->awaitTurn();
    }
    // Takes the friends' chapter to be the first of the open book. The reference belongs to that
    // book, so it must not be used once the book has closed.
    static ui::Section& friendsSection() { return *Reading<Base>::openBook()->getChapters().at(0)->firstSection(); }
    /// The ids of the friends whose cards carry a show-me arrow.
    static std::vector<std::string> markedFriends() {
        std::vector<std::string> marked;
        // The cast to a reference throws if the section is not a grid. Only the direct children of
        // a slot's node are searched for an arrow, and the ids come out in the order of the grid,
        // which the callers compare exactly.
        for (const Ref<ui::PageGridSlotContent>& item : dynamic_cast<ui::GridSection&>(friendsSection()).items()) {
            const auto slot = item.template as<ui::FriendsSlotContent>();
            for (const Ref<vexlin::Node>& child : slot->node().children())
                if (dynamic_cast<const quests::Arrow*>(child.get()))
                    marked.push_back(slot->getId());
        }
        return marked;
    }
    /// The picture on screen of that player.
    static Ref<gui::GUIContainer> cardOf(std::string_view id) {
        // Gives the first match among the pictures on screen at this moment. Pages are rebuilt as
        // the lists change, so the tests look a card up again after such a change instead of
        // keeping an old one.
        for (const Ref<ui::IdentityAvatar>& card : screen::all<ui::IdentityAvatar>())
            if (card->identity()->getId() == id)
                return card;
        throw std::runtime_error(text::format("No card of {} is on the screen", id));
    }
    /// Taps the code field, types over its text and leaves it.
    void typeCode(std::string_view code) {
        // Enter ends the editing, and that is when blanks at either end are dropped; the frame
        // after it lets the field show its final text. Typing does not send anything: the apply
        // button has to be tapped for that.
        const Ref<ui::EditablePropertyContainer> field = screen::all<ui::EditablePropertyContainer>().at(0);
        this->tap(field->input);
        this->typeText(std::string(code));
        this->pressKey(platform::KeyCode::Enter);
        this->frame();
    }
    static std::string typedCode() { return screen::all<ui::EditablePropertyContainer>().at(0)->getText(); }
    /// Sends what a requirement's show-me square sends: no sample quest asks for a visit to a friend.
    void showMeFriend(const Value& target) {
        // The target is a pair such as ["id", "pal_12"], or an empty list for no particular
        // friend. The local reference keeps the requirement alive while the event is handled and
        // the book opens and turns below.
        const auto requirement = make<script::RequirementTargetDescriptor>(Value::list({"friend", "visited"}), target);
        requirement->fillUriDetails();
        G::eventBus->dispatchEvent(
            shell::ShowMeEvent(shell::ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement)));
        this->settle();
        this->awaitTurn();
    }
};

using SocialJourney = Socialising<Journey>;
using SocialScreens = Socialising<ScreenJourney>;
// Tests written with TEST_P run only for the parameters that an instantiation supplies, so without
// this line the SocialScreens tests would not run at all.
INSTANTIATE_SCREENS(SocialScreens);

/// The smallest screen that the game is played on, where the interface stands at its smallest.
class SmallScreen : public Journey {
protected:
    SmallScreen() : Journey({.size = {1280, 720}, .realPixels = true}) {}
};
using SmallScreenSocial = Socialising<SmallScreen>;

// Sorts the texts on each friend's card into the level and the name, then compares how high the
// two stand on the screen.
TEST_F(SmallScreenSocial, AFriendsLevelReadsAsLargeAsTheirName) {
    start("grown");
    tapTab("social");
    openChapter(TextIds::FRIENDS);
    wait(1s);
    // The text's own height is multiplied by the scale gathered from all the nodes above it, so
    // texts under different scales can be compared: a height of 20 under a scale of 0.5 counts as
    // 10.
    const auto pixelsHigh = [](const Ref<gui::GUITextField>& text) {
        return text->getProperTextHeight() * text->node().derivedScaleY();
    };
    // Climbs from the part's parent to the root and looks for the card's own node, so a text
    // counts however deeply it is nested. The search for texts covers the whole screen, and this
    // picks out those of one card.
    const auto onCard = [](const ui::IdentityAvatar& card, const gui::GUIContainer& part) {
        for (Ref<vexlin::Node> node = part.node().parent(); node; node = node->parent()) {
            if (node.get() == &card.node())
                return true;
        }
        return false;
    };
    const std::vector<Ref<ui::IdentityAvatar>> cards = screen::all<ui::IdentityAvatar>();
    // The default friends alone make two cards. Without this check an empty page would pass, as
    // the loop below would have nothing to compare.
    ASSERT_GE(cards.size(), 2U);
    for (const Ref<ui::IdentityAvatar>& card : cards) {
        Ref<gui::GUITextField> level;
        Ref<gui::GUITextField> words;
        // A text of digits alone, such as "12", is taken as the level and any other as the name.
        // Empty texts must be left out first, because all_of is true for an empty string and would
        // take one for a level.
        for (const Ref<gui::GUITextField>& text : screen::all<gui::GUITextField>()) {
            const std::string shown = text->getText();
            if (onCard(*card, *text) && !shown.empty())
                (std::ranges::all_of(shown, [](char c) { return c >= '0' && c <= '9'; }) ? level : words) = text;
        }
        // Both texts must have been found before their heights are read, as either reference is
        // null otherwise.
        ASSERT_TRUE(level && words) << card->identity()->getId();
        const std::string name = words->getText();
        EXPECT_GE(pixelsHigh(level), pixelsHigh(words))
            << "the level of " << name << " stands " << pixelsHigh(level) << " pixels high";
    }
    screenshot("social-friends-small");
}

// The friends' chapter numbers its pages from one by itself, although the book holds other
// chapters too: its first spread reads 1/2 and 2/2.
TEST_P(SocialScreens, TheFriendsSpreadCountsTheDefaultFriendsAndNumbersItsOwnPages) {
    this->start("grown");
    this->tapTab("social");
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), "social");
    this->wait(1s);
    this->screenshot("social-inbox");
    this->openChapter(TextIds::FRIENDS);
    EXPECT_EQ(pageNumber(openBook()->leftPage()), "1/2");
    EXPECT_EQ(pageNumber(openBook()->rightPage()), "2/2");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(1761)));
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(1762)));
    EXPECT_TRUE(screen::shows("Linda"));
    EXPECT_TRUE(screen::shows("Arjun"));
    this->screenshot("social-friends");
    this->openChapter(TextIds::FIND_FRIENDS);
    this->wait(1s);
    this->screenshot("social-code");
    this->typeCode("rowan123");
    this->tap(screen::control("apply_code"));
    this->wait(1s);
    // The first tap on the tab closes the book and the second opens it again, so the inbox is
    // listed anew with the answer to the code just sent.
    this->tapTab("social");
    this->tapTab("social");
    this->wait(1s);
    this->screenshot("social-inbox-answered");
}

TEST_P(SocialScreens, AFriendsActionsGoAsTheBookSlidesAway) {
    this->start("grown");
    this->tapTab("social");
    this->openChapter(TextIds::FRIENDS);
    this->tap(cardOf("friend_linda"));
    this->settle();
    ASSERT_TRUE(ui::Tooltip::current());
    this->screenshot("social-friend-actions");

    this->tapTab("social");
    // Two frames only: the check has to fall while the book is beginning to slide. Waiting until
    // all is still would also pass if the balloon stayed up for the whole slide.
    this->frame(2);
    EXPECT_FALSE(ui::Tooltip::current()) << "the balloon goes as the book starts to slide";
}

/// At the sizes where a friend's balloon was seen over the names and the heading.
class BalloonScreen : public Journey, public testing::WithParamInterface<platform::WindowSize> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already give
    // the window's size to the base here.
    BalloonScreen() : Journey({.size = GetParam(), .realPixels = true}) {}

    /// Chooses the game's language in the settings, from English, and waits for the game to start again in it.
    void speak(std::string_view language) {
        tap(screen::all<ui::HudSettings>().front());
        awaitPopup("settingsPopup");
        tap(screen::text("English"));
        wait(1s);
        tap(screen::text(language));
        wait(1s);
        tap(screen::text("OK"));
        awaitLoad();
    }
};
using FriendsBalloonScreens = Socialising<BalloonScreen>;

// Four window shapes, from 4:3 at 1024 by 768 to more than twice as wide as high at 2560 by 1080.
// Each runs as a test of its own with a fresh game, so the language chosen in one has to be chosen
// again in the next.
INSTANTIATE_TEST_SUITE_P(Screens, FriendsBalloonScreens,
                         testing::Values(platform::WindowSize{1024, 768}, platform::WindowSize{1280, 720},
                                         platform::WindowSize{1920, 1080}, platform::WindowSize{2560, 1080}));

// A friend's "Drop in?" balloon stands above the picture and leaves every name readable. Over the first row it lies on
// the heading and the counter, which take the place of the row above.
TEST_P(FriendsBalloonScreens, AFriendsBalloonLeavesEveryNameReadable) {
    this->start("grown");
    this->speak("Deutsch");
    this->tapTab("social");
    this->openChapter(TextIds::FRIENDS);
    this->wait(1s);
    for (const std::string_view id : {"friend_linda", "friend_arjun"}) {
        const Ref<gui::GUIContainer> card = cardOf(id);
        this->tap(card);
        this->settle();
        ASSERT_TRUE(ui::Tooltip::current()) << id;
        const Rect balloon = *ui::Tooltip::current()->getBounds();
        // Heights grow downwards, so a bottom smaller than the picture's centre means that the
        // balloon ends above the middle. It may still reach over the picture's upper half.
        EXPECT_LT(balloon.bottom(), card->getBounds()->center().y) << id << ": the balloon stands above the picture";
        const std::string count = std::to_string(G::friendsMgr->getCount());
        // The expected words are fetched after the change of language, so they are the ones now on
        // the page. Each also holds for an empty list: a balloon that covers no text at all
        // passes, while one that covers a friend's name fails.
        EXPECT_THAT(screen::textsUnder(balloon, *openBook()),
                    testing::Each(testing::AnyOf(G::cnt->getLockit(TextIds::MY_FRIENDS),
                                                 G::cnt->getLockit(TextIds::FRIENDS_IN_THE_GAME), count)))
            << id;
        this->screenshot(text::format("social-friend-balloon-{}", id));
        this->tap(cardOf(id));
        this->settle();
    }
}

TEST_F(SocialJourney, FriendsPagesGrowAndShrinkWhileTheBookIsOpen) {
    start("grown");
    // pal_00 to pal_17 join the two default friends, 18 + 2 = 20, which leaves one slot free on
    // the first two pages.
    befriend(0, 18);
    tapTab("social");
    openChapter(TextIds::FRIENDS);
    // Held through all the changes below, so the page counts show the open section growing and
    // shrinking in place and not a newly opened book.
    ui::Section& section = friendsSection();
    EXPECT_EQ(section.getNumPages(), 2) << "twenty friends with the default ones";
    befriend(18, 19);
    EXPECT_EQ(section.getNumPages(), 4) << "the 21st fills page two, and two more pages follow";
    EXPECT_EQ(pageNumber(openBook()->leftPage()), "1/4");
    EXPECT_TRUE(screen::shows("Pal 19")) << "the newcomer takes its free slot on the open page";
    // Two friends leave, 21 - 2 = 19, which fit on two pages again. As names run one ahead of ids,
    // pal_17 is the "Pal 18" looked for at the end.
    G::friendsMgr->remove("pal_18");
    G::friendsMgr->remove("pal_17");
    frame(2);
    EXPECT_EQ(section.getNumPages(), 2) << "the empty pages go at the next frame";
    EXPECT_EQ(pageNumber(openBook()->rightPage()), "2/2");
    EXPECT_FALSE(screen::shows("Pal 18"));
}

TEST_F(SocialJourney, AFriendHintOpensTheSpreadOfTheFriendWithAnArrowOverTheCard) {
    start("grown");
    // With the two default friends first, pal_12 is number 2 + 13 = 15.
    befriend(0, 14);
    G::popwMgr->removeAllVisiblePopups();
    showMeFriend(json::decode(R"(["id", "pal_12"])"));
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), "social");
    // The index counts pages from 0 and names the left one of the spread, so it is 0 whether the
    // friend stands on page one or page two.
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0) << "the 15th friend is on page two";
    EXPECT_THAT(markedFriends(), testing::ElementsAre("pal_12"));
    // Closes the book, so the second hint has to open it again and the first arrow goes with the
    // old pages.
    tap(dim());
    settle();
    showMeFriend(Value::list());
    EXPECT_THAT(markedFriends(), testing::ElementsAre("friend_linda")) << "without a target, the first card";
}

TEST_F(SocialJourney, AnsweredInvitationsGoToTheServerInOneBatchEachWhenThePageCloses) {
    start("grown");
    tapTab("social");
    wait(1s);
    ASSERT_EQ(openBook()->getCurrentChapter()->index, chapterOf(TextIds::FRIEND_REQUESTS)) << "invitations are waiting";
    // Counts every button on the screen, not only those of the invitations. The chapter stays the
    // same until the count is compared, so a lower figure comes from answered invitations giving
    // up their buttons.
    const std::size_t waiting = screen::all<gui::GUITrigger>().size();
    for (const std::string_view answer : {"accept", "accept", "decline", "accept"}) {
        // The button is looked up again for each answer, after a frame in which the list could
        // change, so the next tap lands on an invitation that still waits.
        tap(screen::control(answer));
        frame();
    }
    EXPECT_LT(screen::all<gui::GUITrigger>().size(), waiting);
    EXPECT_TRUE(server().heard("accepted_messages").empty()) << "nothing goes before the page closes";
    openChapter(TextIds::FRIENDS);
    wait(2s);
    // Three acceptances make one request with three entries, and the single refusal makes another
    // with one. Checking the number of requests as well as their entries tells a batch from
    // messages sent one by one.
    ASSERT_EQ(server().heard("accepted_messages").size(), 1U);
    EXPECT_EQ(server().last("accepted_messages")["messages_to_accept"].size(), 3U);
    ASSERT_EQ(server().heard("delete_messages").size(), 1U);
    EXPECT_EQ(server().last("delete_messages")["messages_to_delete"].size(), 1U);
    // The two default friends and the three accepted ones, 2 + 3 = 5; the declined player is not
    // among them.
    EXPECT_EQ(G::friendsMgr->getCount(), 5);
    EXPECT_EQ(dynamic_cast<ui::GridSection&>(friendsSection()).items().size(), 5U) << "the new friends join the grid";
    tapTab("social");
    tapTab("social");
    openChapter(TextIds::FRIENDS);
    // The taps went by button and not by sender, so any one of these names on the page is enough.
    EXPECT_TRUE(screen::shows("Hazel") || screen::shows("Otto") || screen::shows("Wren"));
}

TEST_F(SocialJourney, AnInvitationThatRunsOutWhileShownLosesItsButtonsAndItsCountQuietly) {
    start("grown");
    const economy::AlertPath received{"social", "invitations_inbox", "invite_sent"};
    tapTab("social");
    wait(1s);
    const int count = G::alertsMgr->property("count", received).toInt32();
    const std::size_t buttons = screen::all<gui::GUITrigger>().size();
    // Long enough for one of the invitations to run out while its page stays open. It takes its
    // accept and decline buttons with it, hence two fewer below.
    wait(50s);
    EXPECT_EQ(G::alertsMgr->property("count", received), count - 1) << "Basil's ran out";
    EXPECT_EQ(screen::all<gui::GUITrigger>().size(), buttons - 2);
    EXPECT_EQ(std::ranges::count(screen::texts(), G::cnt->getLockit(1767)), 2)
        << "Basil's and the one that ran out long ago";
    // Leaving the page is what sends off the answers given there. An invitation that ran out was
    // not answered, so the server must hear nothing even after this.
    openChapter(TextIds::FRIENDS);
    wait(1s);
    EXPECT_TRUE(server().heard("delete_messages").empty() && server().heard("accepted_messages").empty());
}

TEST_F(SocialJourney, TheSentPageListsWaitingInvitationsFirstAndAcknowledgesTheAnswersAtOnce) {
    start("grown");
    tapTab("social");
    openChapter(TextIds::FIND_FRIENDS);
    typeCode("rowan123");
    tap(screen::control("apply_code"));
    wait(1s);
    const economy::AlertPath accepted{"social", "invitations_inbox", "invite_accepted"};
    // Rowan said yes at once; the next opening lists the notice.
    tapTab("social");
    // The notice is acknowledged by being listed, so the book has to be opened once more before
    // the alert can be expected to go.
    tapTab("social");
    wait(1s);
    ASSERT_EQ(openBook()->getCurrentChapter()->index, chapterOf(TextIds::FRIEND_REQUESTS));
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(2053)));
    EXPECT_FALSE(G::alertsMgr->isValid(accepted)) << "listing the notice acknowledges it";

    // An invitation of the player's that still waits: the server's sample players answer at once, so it is played here.
    const std::string player = G::identity->getId();
    G::dispatcher->dispatchEvent(
        "get_messages", json::decode(text::format(R"([["messages", [{{"id": "m-wait", "message_type": "invite_sent",
            "sender_id": "{}", "receiver_id": "sample_otto", "expires_timestamp": {}}},
            {{"id": "m-yes", "message_type": "invite_accepted", "sender_id": "sample_hazel", "receiver_id": "{}"}}]]])",
                                                  player, G::timeMgr->getCurrentTime() + 90, player)));
    // Lets the open page take in both messages before the cards are looked up, as cardOf throws
    // for a player who is not yet shown.
    frame();
    EXPECT_LT(cardOf("sample_otto")->node().derivedPosition().x, cardOf("sample_hazel")->node().derivedPosition().x)
        << "the waiting invitation before the answer";
    EXPECT_FALSE(screen::shows("Rowan")) << "an acknowledged notice is not listed again";
    // The invitation ends 90 seconds from now, which reads 1m 30s, or 1m 29s if the clock has
    // passed a second since the message was made.
    EXPECT_TRUE(screen::shows("1m 30s") || screen::shows("1m 29s"));
    // One second past the 90 that the invitation had.
    wait(91s);
    EXPECT_TRUE(screen::shows("Otto")) << "a waiting invitation that ran out stays";
    EXPECT_GE(std::ranges::count(screen::texts(), G::cnt->getLockit(1767)), 1);
    tapTab("social");
    ASSERT_FALSE(server().heard("accepted_messages").empty());
    // The list is searched as text, so it does not matter what else was acknowledged in the same
    // request.
    const std::string acknowledged = json::encode(server().last("accepted_messages")["messages_to_accept"]);
    EXPECT_THAT(acknowledged, testing::HasSubstr("m-yes"));
}

TEST_F(SocialJourney, ATenthReceivedInvitationMakesAFourthLineAndTheListSwipes) {
    start("grown");
    tapTab("social");
    wait(1s);
    const std::string player = G::identity->getId();
    // Lists invitations m-0 up to the count, from pal_00 onwards, each with an hour to run so that
    // none ends during the test. A later call sends the earlier ids again, so going from four to
    // five adds only m-4.
    const auto receive = [&](int count) {
        Value messages = Value::list();
        for (int each = 0; each < count; ++each)
            messages.push(json::decode(text::format(R"({{"id": "m-{0}", "message_type": "invite_sent",
                "sender_id": "pal_{0:02}", "receiver_id": "{1}", "expires_timestamp": {2}}})",
                                                    each, player, G::timeMgr->getCurrentTime() + 3600)));
        // More invitations, as the server would list them beside its own five.
        G::dispatcher->dispatchEvent("get_messages", Value::list({Value::list({"messages", messages})}));
        frame();
    };
    // Drags from 200 units below the first card to 300 above it, 500 units in all, and waits for
    // the list to come to rest. Only a lasting shift counts: a list that moves and springs back
    // gives false.
    const auto swipeMoves = [this] {
        const Point first = cardOf("pal_00")->node().derivedPosition();
        drag(first + Point{0, 200}, first + Point{0, -300}, 12);
        wait(2s);
        return cardOf("pal_00")->node().derivedPosition() != first;
    };
    // The server's own invitations are counted and not assumed: with five of them, 9 - 5 = 4 are
    // added to fill three lines of three, and 10 - 5 = 5 to begin the fourth.
    const int servers = static_cast<int>(G::inboxMgr->obtain("invite_sent").size());
    receive(9 - servers);
    EXPECT_FALSE(swipeMoves()) << "three full lines fit";
    receive(10 - servers);
    EXPECT_TRUE(swipeMoves());
}

TEST_F(SocialJourney, AReloadClosesTheOpenBookAndItsPagesQuietly) {
    start("grown");
    tapTab("social");
    wait(1s);
    // The book is still open here, so its pages are taken down by the reload itself and not by a
    // closing tap. Opening it once more shows that nothing of the old one stands in the way.
    reload();
    EXPECT_FALSE(openBook());
    tapTab("social");
    wait(1s);
    EXPECT_TRUE(openBook());
}

TEST_F(SocialJourney, ACodeIsCheckedBeforeItGoesAndTheFieldTellsTheServersAnswer) {
    start("grown");
    tapTab("social");
    openChapter(TextIds::FIND_FRIENDS);
    EXPECT_TRUE(screen::shows(G::identity->getToken())) << "the player's own code, to pass on";
    const auto apply = [this] {
        tap(screen::control("apply_code"));
        settle();
    };
    typeCode(G::identity->getToken());
    apply();
    typeCode("abc");
    apply();
    EXPECT_TRUE(screen::shows("At least 8 characters"));
    EXPECT_TRUE(server().heard("send_friend_invite").empty()) << "the own code and a short one go nowhere";

    // The blank inside counts: four letters, a blank and three letters make eight characters, so
    // this code passes the check of its length and goes to the server.
    typeCode("zzzz zzz");
    apply();
    EXPECT_EQ(server().heard("send_friend_invite").size(), 1U);
    tap(screen::control("apply_code"));
    EXPECT_EQ(server().heard("send_friend_invite").size(), 1U) << "the button waits for the answer";
    wait(1s);
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(1873)));
    // Nine characters with the leading blank. The cut to eight leaves " rowan12", and dropping the
    // blank leaves seven, which is too short to send: the count of requests stays at one below.
    typeCode(" rowan123");
    EXPECT_EQ(typedCode(), "rowan12") << "eight characters at most, and the blanks at either end are dropped";
    apply();
    EXPECT_EQ(server().heard("send_friend_invite").size(), 1U);
    typeCode("rowan123");
    apply();
    wait(1s);
    EXPECT_EQ(server().last("send_friend_invite")["token"], "rowan123");
    // An accepted code clears the field, whereas the cut one above stayed in it.
    EXPECT_EQ(typedCode(), "");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(2127)));
}

TEST_F(SocialJourney, AnInvitationLinkFillsTheCodeOnceAndAMailCarriesTheCodeSafely) {
    start("grown");
    // The %20 in the link is decoded to a blank, so the field and the request both carry "maple
    // 77", eight characters.
    invoke("zedadezuzez://invitation?token=maple%2077");
    settle();
    awaitTurn();
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getCurrentChapter()->index, chapterOf(TextIds::FIND_FRIENDS));
    EXPECT_EQ(typedCode(), "maple 77");
    EXPECT_FALSE(G::invokeMgr->hasArgs("invitation")) << "the link is spent";
    tap(screen::control("apply_code"));
    wait(1s);
    EXPECT_EQ(server().last("send_friend_invite")["token"], "maple 77");

    // A code with a blank, as the server might hand one out, in a link and in the mail's markup.
    G::identity->update(json::decode(text::format(R"({{"id": "{}", "tokens": ["a b<i>"]}})", G::identity->getId())));
    // Turning to another chapter and back has the page built again with the code just set.
    openChapter(TextIds::FRIEND_REQUESTS);
    openChapter(TextIds::FIND_FRIENDS);
    ASSERT_TRUE(screen::has("send_mail"));
    tap(screen::control("send_mail"));
    settle();
    // Without a mail composer the mail goes to the system's opener as an address.
    ASSERT_FALSE(system.opened.empty());
    // Decoding once undoes the encoding of the mail's address as a whole. The link inside must
    // still show %20 and %3C after that, as its code has an encoding of its own, while the visible
    // text has its brackets escaped for HTML.
    const std::string mail = text::percentDecode(system.opened.back());
    EXPECT_THAT(mail, testing::HasSubstr(R"(href="zedadezuzez://invitation?token=a%20b%3Ci%3E")"));
    EXPECT_THAT(mail, testing::HasSubstr(">a b&lt;i&gt;</a>"));
    EXPECT_THAT(mail, testing::HasSubstr(R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)"));
    EXPECT_FALSE(screen::has("send_sms")) << "the desktop sends no text messages";
}

TEST_F(SocialJourney, ALinksCodeEntersTheFieldAsTypingItWould) {
    start("grown");
    // Upper case is taken in lower, the brackets are not allowed, and the field holds eight characters.
    invoke("zedadezuzez://invitation?token=%20Maple%3C77%3Exyz");
    settle();
    awaitTurn();
    ASSERT_TRUE(openBook());
    // Traced through: " Maple<77>xyz" becomes " maple77xyz" in lower case and without brackets,
    // the cut to eight gives " maple77", and without its blank seven characters are left. That is
    // one too few, so applying it is refused below.
    EXPECT_EQ(typedCode(), "maple77") << "the blank at its start is dropped after the cut, as when typing ends";
    tap(screen::control("apply_code"));
    settle();
    EXPECT_TRUE(screen::shows("At least 8 characters"));
    EXPECT_TRUE(server().heard("send_friend_invite").empty());
}

TEST_F(SocialJourney, SuggestionsAreAskedOnceCountDownAndAreAskedAgainWhenTheyRunOut) {
    start("grown");
    tapTab("social");
    openChapter(TextIds::FIND_FRIENDS);
    EXPECT_EQ(server().heard("suggested_friends").size(), 1U);
    wait(1s);
    EXPECT_TRUE(screen::shows("Maple") || screen::shows("Rowan")) << "the server's sample players";
    const std::string countdown = G::cnt->getLockit(TextIds::NEW_PLAYERS_IN);
    // Only the part of the text before its placeholder can be compared, as the time filled in
    // there keeps changing. With no percent sign in the text, find gives npos and the whole of it
    // is compared.
    EXPECT_TRUE(screen::shows(countdown.substr(0, countdown.find('%'))));
    openChapter(TextIds::FRIEND_REQUESTS);
    openChapter(TextIds::FIND_FRIENDS);
    EXPECT_EQ(server().heard("suggested_friends").size(), 1U) << "the stored ones hold for an hour";
    // One minute past the hour for which the suggestions hold. The page stays open all the while,
    // so the second request comes from the countdown and not from opening the chapter.
    wait(61min);
    EXPECT_EQ(server().heard("suggested_friends").size(), 2U) << "the countdown ran out while the page was open";
}

TEST_F(SocialJourney, AnAnswerThatIsOutOfDateAtOnceIsAskedAgainOnlyOnceAMinute) {
    start("grown");
    // Leaves the player with no suggestions and a timeout long past, so that opening the page has
    // to ask the server.
    G::identity->getProperties().change("suggestion_timeout", 1);
    G::identity->getProperties().change("suggested_friends", Value::list());
    tapTab("social");
    openChapter(TextIds::FIND_FRIENDS);
    ASSERT_EQ(server().heard("suggested_friends").size(), 1U);
    // An answer whose refresh time has passed.
    G::invitationsMgr->handleSuggestionsRequest(
        json::decode(text::format(R"({{"suggestions": [], "refresh": {}}})", G::timeMgr->getCurrentTime() - 5)));
    wait(30s);
    EXPECT_EQ(server().heard("suggested_friends").size(), 1U) << "not on every round trip";
    // With the 30 seconds before, 61 in all, just over the minute that must pass between two
    // requests.
    wait(31s);
    EXPECT_EQ(server().heard("suggested_friends").size(), 2U);
}

TEST_F(SocialJourney, ASuggestedPlayerIsVisitedFromTheCardAndTheFriendsBookOpensThere) {
    start("grown");
    tapTab("social");
    openChapter(TextIds::FIND_FRIENDS);
    wait(1s);
    tap(cardOf("sample_maple"));
    ASSERT_TRUE(ui::Tooltip::current());
    tap(screen::text(2005));
    // Waits for all three: the visit has begun, the books have stopped moving and none is open.
    // Visit mode alone could be reached while the social book is still on its way out.
    playUntil([] { return G::stateMgr->isInVisitMode() && !books().isBusy() && !openBook(); });
    wait(2s);
    EXPECT_FALSE(openBook()) << "the arrival closes the book";
    tapTab("friends");
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), "friends");
    EXPECT_EQ(openBook()->getChapters().size(), 1U);
    EXPECT_EQ(pageNumber(openBook()->leftPage()), "1/2");
    EXPECT_TRUE(screen::shows("Linda"));
}

TEST_F(SocialJourney, AlertsOfNoPageCountOnTheTabAndLeaveTheBookAtItsFirstSpread) {
    start("grown");
    // What the server counts, with no invitation left for the player, and what it marks for pages the book lacks.
    server().push("alerts_update", json::decode(R"({"virtual": true, "children": {"social": {"virtual": true,
        "children": {"gifts": {"virtual": false, "params": {"count": 3}, "rewards": [], "children": {}},
                     "help_requests": {"virtual": false, "params": {"count": 1}, "rewards": [], "children": {}}}}}})"));
    // The pushed alerts arrive only as the game plays on, so the test waits for one of them before
    // it sends the counters.
    playUntil([] { return G::alertsMgr->isValid({"social", "help_requests"}); });
    G::dispatcher->dispatchEvent("message_counter", json::decode(R"([["invite_sent", 0], ["invite_rejected", 2]])"));

    // A path without a node counts as 0, so a missing alert shows up as a wrong sum and not as a
    // null reference.
    const auto count = [](const economy::AlertPath& path) {
        const Ref<economy::AlertNode> node = G::alertsMgr->obtain(path);
        return node ? node->getCount() : 0;
    };
    // Three gifts, one request for help and two refusals: 3 + 1 + 2 = 6. The invitations add
    // nothing, since their counter was just set to 0.
    EXPECT_EQ(count({"social"}), 6) << "the tab counts them all";
    EXPECT_EQ(count({"social", "invitations_inbox"}), 2) << "the inbox bookmark, the refusals";
    tapTab("social");
    // With invitations waiting the book would open at the requests. Here none are left, and alerts
    // for pages that the book does not have must not move it from the start.
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0);
}

} // namespace
} // namespace zanderly
