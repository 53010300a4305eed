#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "extensions/facebook/Facebook.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/IText.h"
#include "journeys/BookJourney.h"
#include "link/Content.h"
#include "platform/ExtensionHost.h"
#include "platform/image/Bitmap.h"
#include "sandbox/network/StandInNetwork.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "shell/TextIds.h"
#include "social/friends/InvitationsManager.h"
#include "ui/books/Chapter.h"
#include "ui/books/invitations/InvTier.h"
#include "ui/books/invitations/InvitableFriendsView.h"
#include "ui/books/invitations/InvitationTree.h"
#include "ui/books/invitations/InvitationsPages.h"
#include "ui/widgets/controls/Checkbox.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/rewards/RewardView.h"

namespace zanderly {
namespace {

using ui::InvitationTree;

constexpr std::string_view kCollected = "collected_invitation_tiers";

/// The social book's spread of friend rewards, by touch, with the sandbox's social network, which answers as the test
/// says where a player would be asked.
template <class Base>
class Inviting : public Reading<Base> {
protected:
    Inviting() { platform::extensions().install(extensions::Facebook::kIdentifier, network); }

    /// By the page's invite button, which logs in first; a hero says that the account was linked.
    void logIn() {
        this->tap(screen::text(TextIds::INVITE_FRIENDS));
        this->wait(1s);
        this->tap(screen::text("OK"));
        this->settle();
    }

    /// Opens the social book by its tab, which opens on the rewards while one waits, and turns to them by their
    /// bookmark otherwise. Only a turn lets the tree's fill play out.
    void openInvitations() {
        this->tap(Reading<Base>::tab("social"));
        this->frame(2);
        const Ref<ui::Book> book = Reading<Base>::openBook();
        ASSERT_TRUE(book);
        if (book->getCurrentPageIndex() != spreadIndex())
            openChapter(TextIds::FRIEND_REWARDS);
        ASSERT_EQ(book->getCurrentPageIndex(), spreadIndex());
        _status = book->leftPage()->getContent().template as<ui::InvitationsStatusPageContent>();
        _social = book->rightPage()->getContent().template as<ui::InvitationsSocialPageContent>();
    }

    void openChapter(int bookmarkText) {
        this->tap(Reading<Base>::bookmark(chapter(bookmarkText).index));
        this->awaitTurn();
    }

    /// By the dim beside the book.
    void closeBook() {
        this->tap(Reading<Base>::dim());
        this->settle();
        EXPECT_FALSE(Reading<Base>::openBook());
    }

    static ui::Chapter& chapter(int bookmarkText) {
        for (const Ref<ui::Chapter>& each : Reading<Base>::openBook()->getChapters())
            if (each->bookmark->lockitId == bookmarkText)
                return *each;
        throw std::runtime_error("The social book has no such chapter");
    }
    static int spreadIndex() {
        return Reading<Base>::openBook()->getPageIndex(*chapter(TextIds::FRIEND_REWARDS).firstPage());
    }

    InvitationTree& tree() const { return *_status->tree(); }
    ui::InvTier& tier(int index) const { return *tree().tiers().at(index); }
    /// Where a tier's reward stands; its picture is hit by its shape.
    Point rewardOf(int index) const { return tier(index).reward().node().derivedPosition(); }
    ui::InvitableFriendsView& friends() const { return *_social->view(); }

    const Ref<sandbox::StandInNetwork> network = make<sandbox::StandInNetwork>(false);
    Ref<ui::InvitationsStatusPageContent> _status;
    Ref<ui::InvitationsSocialPageContent> _social;
};

using InvitationsJourney = Inviting<Journey>;
using InvitationsScreens = Inviting<ScreenJourney>;
INSTANTIATE_WIDE_SCREENS(InvitationsScreens);

/// Tiers at these thresholds, with the rewards of the sample's.
std::string tiersAt(const std::vector<int>& values) {
    Value tiers = Value::list();
    const Value sample = G::cnt->getParameter("invitation_tiers");
    for (std::size_t index = 0; index < values.size(); ++index)
        tiers.push(Value::record(
            {{"id", sample[index]["id"]}, {"value", values[index]}, {"rewards", sample[index]["rewards"]}}));
    return json::encode(Value::record({{"id", "invitation_tiers"}, {"value", tiers}}));
}

TEST_P(InvitationsScreens, AnAcceptedInvitationReachesATierThatFillsTheTreeAndIsCollectedOnce) {
    this->start("grown");
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 2) << "the two default friends";
    this->openInvitations();
    this->settle();
    EXPECT_EQ(tree().invitations(), 2);
    EXPECT_EQ(tree().currentTier(), 0);
    EXPECT_EQ(tier(0).textStyle(), ui::InvTier::CURRENT_STYLE);
    EXPECT_FALSE(tier(0).isPulsing());
    this->screenshot("invitations-tree-two-friends");

    // A third friend, from the inbox; its answer goes when the book closes.
    this->openChapter(TextIds::FRIEND_REQUESTS);
    // The next card moves up into the accepted one's place, so the word names the friend it was for.
    const Ref<gui::GUIContainer> accept = screen::control("accept");
    const auto namesOnTheCard = [](const vexlin::Node& card) {
        std::vector<std::string> names;
        for (const Ref<gui::IText>& words : screen::all<gui::IText>()) {
            for (Ref<vexlin::Node> up = words->node().parent(); up; up = up->parent()) {
                if (up.get() == &card && !words->getText().empty())
                    names.push_back(words->getText());
            }
        }
        return names;
    };
    const std::vector<std::string> names = namesOnTheCard(*accept->node().parent());
    ASSERT_EQ(names.size(), 1U) << "the card shows its sender's name";
    this->tap(accept);
    this->frame(10);
    const std::string friendsNow = "Friends with " + names.front() + " now!";
    ASSERT_TRUE(screen::shows(friendsNow)) << "the card goes, and a word says where";
    this->screenshot("invitation-accepted");
    // The word keeps to its page while it floats, and reads against the paper and the cards it passes.
    const Ref<gui::GUIContainer> word = screen::text(friendsNow);
    const Rect page = *Reading<ScreenJourney>::openBook()->rightPage()->getBounds();
    const Rect letters = screen::inkOf(*word);
    EXPECT_TRUE(page.contains(letters)) << "letters " << letters << " outside the page " << page;
    this->playUntil([&] { return !screen::shows(friendsNow); });
    EXPECT_GE(screen::contrast(*word, letters, this->picture()), 3.0);
    this->closeBook();
    this->wait(2s);
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 3);

    // The reached tier opens the book on the rewards, which fill up from nothing in three fifths of a second.
    this->openInvitations();
    EXPECT_LT(tree().invitations(), 3);
    std::set<const ui::InvTreeStyle*> ghosts;
    std::vector<int> highlights;
    while (tree().isFilling()) {
        ghosts.insert(tree().ghostStyle());
        if (highlights.empty() || highlights.back() != tree().currentTier())
            highlights.push_back(tree().currentTier());
        EXPECT_FALSE(tree().ghostStyle()->visible()) << "the ghost waits for the end of the fill";
        this->frame();
    }
    this->settle();
    if (highlights.back() != tree().currentTier())
        highlights.push_back(tree().currentTier());
    EXPECT_EQ(tree().invitations(), 3);
    EXPECT_EQ(highlights, (std::vector<int>{0, 1})) << "the highlight climbs past the tier at three";
    EXPECT_EQ(ghosts.size(), 1U) << "the ghost of the first tier's tree stays through the smaller stages";
    EXPECT_EQ(tree().presentStage(), 3);
    EXPECT_EQ(tree().ghostStyle()->stage().range, (Point{5, 7}));
    EXPECT_TRUE(tree().ghostStyle()->visible());
    EXPECT_EQ(tree().fadingStyles(), 0) << "the smaller trees have faded out and gone";
    EXPECT_TRUE(tier(0).isPulsing());
    EXPECT_EQ(tier(1).textStyle(), ui::InvTier::CURRENT_STYLE);
    EXPECT_EQ(tier(0).textStyle(), ui::InvTier::DEFAULT_STYLE);
    EXPECT_FALSE(tier(1).isPulsing());
    this->screenshot("invitations-tree-reached");

    const double gold = Journey::stock("gold");
    this->tap(rewardOf(0));
    this->settle();
    ASSERT_EQ(this->server().heard("collect_invitation_reward").size(), 1U);
    EXPECT_EQ(this->server().last("collect_invitation_reward")["tier_id"], "tier_3");
    EXPECT_EQ(json::encode(G::property->getValue(kCollected)), R"(["tier_3"])");
    EXPECT_EQ(Journey::stock("gold"), gold + 100);
    EXPECT_FALSE(tier(0).isPulsing());
    EXPECT_DOUBLE_EQ(tier(0).alpha(), InvitationTree::TIER_ALPHA_FADE_OUT);
    this->tap(rewardOf(0));
    this->settle();
    EXPECT_EQ(this->server().heard("collect_invitation_reward").size(), 1U) << "a collected tier takes no touch";
    this->screenshot("invitations-tree-collected");
    this->closeBook();

    // After a restart the collected tier is grey from the start, and fades with the first view.
    this->restart();
    this->openInvitations();
    EXPECT_FALSE(tier(0).isPulsing());
    this->settle();
    EXPECT_DOUBLE_EQ(tier(0).alpha(), InvitationTree::TIER_ALPHA_FADE_OUT);
    EXPECT_EQ(Journey::stock("gold"), gold + 100) << "credited once";
    this->closeBook();
}

TEST_F(InvitationsJourney, AGrownPlayerStartsWithTwoAcceptedInvitationsAndATierToCollectOnce) {
    this->withHistory();
    this->start("grown");
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 4) << "the two default friends and the two who accepted";
    // The calendar's waiting day opens the profile book first.
    this->playUntil([] { return static_cast<bool>(Reading<Journey>::openBook()); });
    this->closeBook();
    this->openInvitations();
    this->settle();
    EXPECT_TRUE(tier(0).isPulsing()) << "the tier at three waits";
    EXPECT_EQ(tree().currentTier(), 1);
    const double gold = Journey::stock("gold");
    this->tap(rewardOf(0));
    this->settle();
    EXPECT_EQ(Journey::stock("gold"), gold + 100);
    this->closeBook();

    this->restart();
    this->openInvitations();
    this->settle();
    EXPECT_FALSE(tier(0).isPulsing());
    EXPECT_EQ(G::invitationsMgr->getInvitationsCount(), 4);
    EXPECT_EQ(this->server().heard("collect_invitation_reward").size(), 1U);
    EXPECT_EQ(Journey::stock("gold"), gold + 100) << "credited once";
    this->closeBook();
}

TEST_P(InvitationsScreens, EachStageReadsAsALargerTree) {
    this->start("grown");
    // The player's two friends reach a later stage each time the thresholds come lower.
    const std::vector<std::vector<int>> thresholds{
        {5, 8, 12, 16, 20}, {2, 5, 8, 12, 20}, {1, 2, 5, 8, 12}, {1, 1, 2, 5, 8}, {1, 1, 1, 2, 5}};
    for (std::size_t index = 0; index < thresholds.size(); ++index) {
        this->putRow("parameters", tiersAt(thresholds[index]));
        this->openInvitations();
        this->settle();
        EXPECT_EQ(tree().presentStage(), static_cast<int>(index) + 2);
        this->screenshot(text::format("invitations-tree-stage-{}", index + 3));
        this->closeBook();
    }
}

TEST_F(InvitationsJourney, FromTheSaplingUpAndFromNothingAgainAtEachOpening) {
    this->start();
    this->putRow("parameters", tiersAt({2, 3, 4, 4, 5}));
    // The tiers are counted at each start, from the server's content; these are the test's own.
    G::invitationsMgr->init();
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 2);
    this->openInvitations();
    EXPECT_EQ(tree().presentStage(), 0) << "the sapling of no friends";
    EXPECT_LT(tree().presentStyle()->alpha(), 0.5) << "it fades in";
    std::set<int> shown{tree().presentStage()};
    while (tree().isFilling()) {
        this->frame();
        shown.insert(tree().presentStage());
    }
    this->settle();
    EXPECT_EQ(shown, (std::set<int>{0, 1, 3}))
        << "with a first tier at two, the smallest trunk of its own is passed over";
    EXPECT_EQ(tree().currentTier(), 1);
    EXPECT_TRUE(tier(0).isPulsing());
    EXPECT_EQ(tree().ghostStyle()->stage().range, (Point{3, 3}));

    // Fewer friends, as when one has gone, which no screen here does: the count drops at once.
    tree().fillTo(1);
    EXPECT_EQ(tree().invitations(), 1);
    EXPECT_FALSE(tree().isFilling());
    EXPECT_EQ(tree().currentTier(), 0);
    EXPECT_EQ(tree().presentStage(), 1);
    this->closeBook();

    // Closing in the middle of a fill stops it; the next opening fills from nothing again.
    this->openInvitations();
    const Ref<InvitationTree> held(tree());
    this->tap(Reading<Journey>::dim());
    this->playUntil([] { return !Reading<Journey>::openBook(); });
    const int midway = held->invitations();
    EXPECT_LT(midway, 2);
    this->wait(3s);
    EXPECT_EQ(held->invitations(), midway) << "the closed page's fill went with it";
    this->openInvitations();
    EXPECT_LT(tree().invitations(), 2);
    this->settle();
    EXPECT_EQ(tree().invitations(), 2);
    this->closeBook();
}

TEST_F(InvitationsJourney, TheCountClimbsAndThePulseFallsBackAtAnEvenPace) {
    this->start();
    this->putRow("parameters", tiersAt({2, 3, 4, 4, 5}));
    G::invitationsMgr->init();
    this->openInvitations();
    this->settle();
    ASSERT_TRUE(tier(0).isPulsing());

    // Four friends of five take four seconds, and an even climb shows the second half of them in the second half.
    tree().fillTo(0);
    const platform::Millis began = clock.elapsed;
    tree().fillTo(4);
    platform::Millis halfway = 0;
    while (tree().isFilling()) {
        this->frame();
        if (!halfway && tree().invitations() >= 2)
            halfway = clock.elapsed - began;
    }
    EXPECT_NEAR(static_cast<double>(halfway) / static_cast<double>(clock.elapsed - began), 0.5, 0.05);

    // The reward grows with a bounce, which never falls below 1.75 on the way, and shrinks back evenly: each frame of
    // its fall takes as much off as the last.
    std::vector<double> falls;
    double last = tier(0).reward().scaleX();
    for (int frame = 0; frame < 60; ++frame) {
        this->frame();
        const double now = tier(0).reward().scaleX();
        if (now < last && last < 1.7 && now > 1.1)
            falls.push_back(last - now);
        last = now;
    }
    ASSERT_GE(falls.size(), 5U);
    EXPECT_NEAR(*std::ranges::max_element(falls), *std::ranges::min_element(falls), 0.1 * falls.front());
    this->closeBook();
}

TEST_F(InvitationsJourney, FewerThanFiveTiersClimbABarePage) {
    this->start();
    this->putRow("parameters", tiersAt({1, 3}));
    G::invitationsMgr->init();
    this->openInvitations();
    EXPECT_EQ(this->takeProblems().size(), 1U) << "the stages need five thresholds";
    this->settle();
    EXPECT_EQ(tree().presentStyle(), nullptr);
    EXPECT_EQ(tree().currentTier(), 1);
    EXPECT_TRUE(tier(0).isPulsing());
    this->closeBook();
}

TEST_P(InvitationsScreens, ALoginFillsTheListAndAllFriendsAreChosenPageByPage) {
    this->start("grown");
    this->openInvitations();
    EXPECT_FALSE(friends().visible());
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(TextIds::LOG_IN_TO_INVITE)));
    this->screenshot("invitations-friends-login");

    this->logIn();
    ASSERT_TRUE(network->isLoggedIn());
    EXPECT_TRUE(friends().visible()) << "the list fills without reopening the page";
    EXPECT_EQ(friends().slots().size(), 50U);
    EXPECT_EQ(friends().chosenCount(), 50) << "the box starts ticked";
    EXPECT_TRUE(friends().selectAllBox().isChecked());
    EXPECT_TRUE(screen::shows("Invite 50"));
    this->screenshot("invitations-friends-list");

    // Unchoosing one unticks the box, and the friends fetched after that are not chosen.
    const Ref<ui::InvitableFriendSlot> first = friends().slots().at(0);
    this->tap(first->avatar().node().derivedPosition());
    EXPECT_EQ(friends().chosenCount(), 49);
    EXPECT_FALSE(friends().selectAllBox().isChecked());
    EXPECT_FALSE(friends().isChosen(first->row()["id"].toText()));
    for (int swipe = 0; swipe < 12 && friends().slots().size() < 60; ++swipe) {
        // From the lower line of the two in sight, a line's height upwards.
        const Point from = friends().node().derivedPosition() + Point{0, 457} * G::uiScale->scale();
        this->drag(from, from - Point{0, 307} * G::uiScale->scale());
        this->settle();
    }
    ASSERT_EQ(friends().slots().size(), 60U) << "the second page of the network's friends";
    EXPECT_EQ(friends().chosenCount(), 49);
    EXPECT_FALSE(friends().isChosen("invitable-60"));

    this->tap(friends().selectAllBox().node().derivedPosition());
    EXPECT_EQ(friends().chosenCount(), 60);
    this->tap(friends().selectAllBox().node().derivedPosition());
    EXPECT_EQ(friends().chosenCount(), 0);
    EXPECT_FALSE(friends().sendButton().mouseEnabled()) << "nobody to send to";
    EXPECT_TRUE(screen::shows("Invite 0"));
    this->closeBook();
}

TEST_F(InvitationsJourney, ReopeningShowsTheFetchedFriendsAtOnceWithoutAskingAgain) {
    this->start("grown");
    this->openInvitations();
    this->logIn();
    ASSERT_EQ(friends().slots().size(), 50U);
    this->closeBook();
    this->openInvitations();
    EXPECT_EQ(friends().slots().size(), 50U) << "at once, from what the network gave before";
    EXPECT_EQ(friends().chosenCount(), 50);
    this->closeBook();
}

TEST_F(InvitationsJourney, SendingOrCancellingTheGameRequestClosesTheBookAndOnlyAnErrorKeepsIt) {
    this->start("grown");
    this->openInvitations();
    this->logIn();
    using Answer = sandbox::StandInNetwork::Answer;
    for (const Answer answer : {Answer::Fail, Answer::No, Answer::Yes}) {
        if (!Reading<Journey>::openBook())
            this->openInvitations();
        ASSERT_EQ(friends().chosenCount(), 50);
        network->unattended = answer;
        this->tap(screen::text("Invite 50"));
        this->settle();
        EXPECT_EQ(static_cast<bool>(Reading<Journey>::openBook()), answer == Answer::Fail)
            << "an error keeps the page, chosen friends and all";
    }
    ASSERT_EQ(network->gameRequests.size(), 1U);
    EXPECT_EQ(network->gameRequests[0].size(), 50U);
    EXPECT_EQ(network->gameRequests[0][0], "invitable-01");
}

TEST_F(InvitationsJourney, WithNobodyLeftToInviteThePageSaysSoAndOffersNoSending) {
    network->invitableFriends = 0;
    this->start("grown");
    this->openInvitations();
    this->logIn();
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(TextIds::NO_FRIEND_LEFT_TO_INVITE)));
    EXPECT_FALSE(friends().controls().visible()) << "no send button, check box or scroll bar";
    EXPECT_TRUE(screen::all<ui::Checkbox>().empty());
    this->closeBook();
}

} // namespace
} // namespace zanderly
