#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "gui/buttons/GUITrigger.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "quests/requirements/RequirementTargetDescriptor.h"
#include "quests/showme/Arrow.h"
#include "sandbox/server/LocalServer.h"
#include "shell/EventBus.h"
#include "shell/events/ShowMeEvent.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "ui/books/Chapter.h"
#include "ui/books/GridSection.h"
#include "ui/books/social/FriendsPages.h"
#include "ui/popups/PopupManager.h"

namespace zanderly {
namespace {

constexpr int kFriendsBookmark = 2288;
constexpr int kInboxBookmark = 2291;

/// The player's friends are the server's; these journeys give the player more by the record the server would send.
void befriend(int from, int to) {
    Value relations = Value::list();
    for (const Ref<social::Identity>& each : G::friendsMgr->getAll(false))
        relations.push(Value::record({{"id", each->getId()}, {"type", "identity"}, {"state", "friend"}}));
    for (int each = from; each < to; ++each) {
        const std::string id = text::format("pal_{:02}", each);
        G::identityMgr->update(json::decode(text::format(
            R"({{"id": "{0}", "properties": {{"name": "Pal {1}"}}, "states": [{{"id": "{0}-v", "level": {1}}}]}})", id,
            each + 1)));
        relations.push(Value::record({{"id", id}, {"type", "identity"}, {"state", "friend"}}));
    }
    G::identityMgr->update(Value::record({{"id", G::identity->getId()}, {"relations", relations}}));
}

template <class Base>
class Socialising : public Reading<Base> {
protected:
    /// The bookmark of the chapter whose title is that text.
    static int chapterOf(int bookmarkText) {
        for (const Ref<ui::Chapter>& chapter : Reading<Base>::openBook()->getChapters())
            if (chapter->bookmark->lockitId == bookmarkText)
                return chapter->index;
        throw std::runtime_error("The book has no such chapter");
    }
    void openChapter(int bookmarkText) {
        this->tap(Reading<Base>::bookmark(chapterOf(bookmarkText)));
        this->awaitTurn();
    }
    static ui::Section& friendsSection() { return *Reading<Base>::openBook()->getChapters().at(0)->firstSection(); }
    /// The ids of the friends whose cards carry a show-me arrow.
    static std::vector<std::string> markedFriends() {
        std::vector<std::string> marked;
        for (const Ref<ui::PageGridSlotContent>& item : dynamic_cast<ui::GridSection&>(friendsSection()).items()) {
            const auto slot = item.template as<ui::FriendsSlotContent>();
            for (const Ref<vexlin::Node>& child : slot->node().children())
                if (dynamic_cast<const quests::Arrow*>(child.get()))
                    marked.push_back(slot->getId());
        }
        return marked;
    }
    /// Sends what a requirement's show-me square sends: no sample quest asks for a visit to a friend.
    void showMeFriend(const Value& target) {
        const auto requirement = make<quests::RequirementTargetDescriptor>(Value::list({"friend", "visited"}), target);
        requirement->fillUriDetails();
        G::eventBus->dispatchEvent(
            shell::ShowMeEvent(shell::ShowMeKind::REQUIREMENT, nullptr, Value::handle(*requirement)));
        this->settle();
        this->awaitTurn();
    }
};

using SocialJourney = Socialising<Journey>;
using SocialScreens = Socialising<ScreenJourney>;
INSTANTIATE_SCREENS(SocialScreens);

TEST_P(SocialScreens, TheFriendsSpreadCountsTheDefaultFriendsAndNumbersItsOwnPages) {
    this->start("grown");
    this->tapTab("social");
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), "social");
    this->wait(1s);
    this->screenshot("social-inbox");
    this->openChapter(kFriendsBookmark);
    EXPECT_EQ(pageNumber(openBook()->leftPage()), "1/2");
    EXPECT_EQ(pageNumber(openBook()->rightPage()), "2/2");
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(1761)));
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(1762)));
    EXPECT_TRUE(screen::shows("Linda"));
    EXPECT_TRUE(screen::shows("Arjun"));
    this->screenshot("social-friends");
}

TEST_F(SocialJourney, FriendsPagesGrowAndShrinkWhileTheBookIsOpen) {
    start("grown");
    befriend(0, 18);
    tapTab("social");
    openChapter(kFriendsBookmark);
    ui::Section& section = friendsSection();
    EXPECT_EQ(section.getNumPages(), 2) << "twenty friends with the default ones";
    befriend(18, 19);
    EXPECT_EQ(section.getNumPages(), 4) << "the 21st fills page two, and two more pages follow";
    EXPECT_EQ(pageNumber(openBook()->leftPage()), "1/4");
    G::friendsMgr->remove("pal_18");
    G::friendsMgr->remove("pal_17");
    frame(2);
    EXPECT_EQ(section.getNumPages(), 2) << "the empty pages go at the next frame";
    EXPECT_EQ(pageNumber(openBook()->rightPage()), "2/2");
    EXPECT_FALSE(screen::shows("Pal 18"));
}

TEST_F(SocialJourney, AFriendHintOpensTheSpreadOfTheFriendWithAnArrowOverTheCard) {
    start("grown");
    befriend(0, 14);
    G::popwMgr->removeAllVisiblePopups();
    showMeFriend(json::decode(R"(["id", "pal_12"])"));
    ASSERT_TRUE(openBook());
    EXPECT_EQ(openBook()->getId(), "social");
    EXPECT_EQ(openBook()->getCurrentPageIndex(), 0) << "the 15th friend is on page two";
    EXPECT_THAT(markedFriends(), testing::ElementsAre("pal_12"));
    tap(dim());
    settle();
    showMeFriend(Value::list());
    EXPECT_THAT(markedFriends(), testing::ElementsAre("friend_linda")) << "without a target, the first card";
}

TEST_F(SocialJourney, AnsweredInvitationsGoToTheServerInOneBatchEachWhenThePageCloses) {
    start("grown");
    tapTab("social");
    wait(1s);
    ASSERT_EQ(openBook()->getCurrentChapter()->index, chapterOf(kInboxBookmark)) << "invitations are waiting";
    const std::size_t waiting = screen::all<gui::GUITrigger>().size();
    for (const std::string_view answer : {"accept", "accept", "decline", "accept"}) {
        tap(screen::control(answer));
        frame();
    }
    EXPECT_LT(screen::all<gui::GUITrigger>().size(), waiting);
    EXPECT_TRUE(server().heard("accepted_messages").empty()) << "nothing goes before the page closes";
    openChapter(kFriendsBookmark);
    wait(2s);
    ASSERT_EQ(server().heard("accepted_messages").size(), 1U);
    EXPECT_EQ(server().last("accepted_messages")["messages_to_accept"].size(), 3U);
    ASSERT_EQ(server().heard("delete_messages").size(), 1U);
    EXPECT_EQ(server().last("delete_messages")["messages_to_delete"].size(), 1U);
    EXPECT_EQ(G::friendsMgr->getCount(), 5);
    EXPECT_EQ(dynamic_cast<ui::GridSection&>(friendsSection()).items().size(), 5U) << "the new friends join the grid";
    tapTab("social");
    tapTab("social");
    openChapter(kFriendsBookmark);
    EXPECT_TRUE(screen::shows("Hazel") || screen::shows("Otto") || screen::shows("Wren"));
}

} // namespace
} // namespace zanderly
