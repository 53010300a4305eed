#include "base/Json.h"
#include "economy/alerts/AlertUri.h"
#include "economy/alerts/AlertsManager.h"
#include "extensions/facebook/Facebook.h"
#include "gui/buttons/GUITrigger.h"
#include "journeys/BookJourney.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "platform/ExtensionHost.h"
#include "sandbox/network/StandInNetwork.h"
#include "sandbox/server/LocalServer.h"
#include "script/properties/PlayerProperties.h"
#include "social/friends/InvitationsManager.h"
#include "support/ScriptedServices.h"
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

/// The invitations spread, by touch.
template <class Base>
class Inviting : public Reading<Base> {
protected:
    // The social book, which will hold this spread, is not built yet: the spread's two pages stand on a board.
    void openInvitations() {
        _board = make<WidgetBoard>();
        _section = make<ui::Section>();
        _section->uri->add("social/invitations_rewards");
        _status = make<ui::InvitationsStatusPageContent>();
        _social = make<ui::InvitationsSocialPageContent>();
        for (const auto& [content, alignment] :
             {std::pair<Ref<ui::PageContent>, int>(_status, -1), std::pair<Ref<ui::PageContent>, int>(_social, 1)}) {
            const auto page = make<ui::Page>();
            page->setContent(content);
            _section->addPage(page);
            _board->add(page, {0, -95});
            page->open(alignment);
        }
        this->frame(2);
    }

    void closeInvitations() {
        for (const Ref<ui::Page>& page : _section->getPages())
            page->close();
        _section->dispose();
        _board->dispose();
        this->frame();
    }

    InvitationTree& tree() const { return *_status->tree(); }
    ui::InvTier& tier(int index) const { return *tree().tiers().at(index); }
    /// Where a tier's reward stands; its picture is hit by its shape.
    Point rewardOf(int index) const { return tier(index).reward().node().derivedPosition(); }
    ui::InvitableFriendsView& friends() const { return *_social->view(); }

    Ref<WidgetBoard> _board;
    Ref<ui::Section> _section;
    Ref<ui::InvitationsStatusPageContent> _status;
    Ref<ui::InvitationsSocialPageContent> _social;
};

using InvitationsJourney = Inviting<Journey>;
using InvitationsScreens = Inviting<ScreenJourney>;
INSTANTIATE_SCREENS(InvitationsScreens);

const Value kCollected = "collected_invitation_tiers";
constexpr int kAppInviteText = 2147;
constexpr int kLoginText = 1969;
constexpr int kNobodyText = 1788;

TEST_P(InvitationsScreens, TheTreeFillsUpToTheFriendsAndAReachedTierIsCollectedOnce) {
    this->start("grown");
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 4) << "the two default friends and two who accepted";
    this->openInvitations();
    EXPECT_EQ(tree().invitations(), 0) << "every opening fills up from nothing";
    EXPECT_EQ(tree().currentTier(), 0);

    // Four friends on a scale of twenty, which takes five seconds, and the ghost shows once the fill has ended.
    std::set<const ui::InvTreeStyle*> ghosts;
    std::vector<int> highlights;
    for (int step = 0; step < 40; ++step) {
        this->frame();
        ghosts.insert(tree().ghostStyle());
        if (highlights.empty() || highlights.back() != tree().currentTier())
            highlights.push_back(tree().currentTier());
        if (tree().isFilling())
            EXPECT_FALSE(tree().ghostStyle()->visible());
    }
    this->settle();
    EXPECT_EQ(tree().invitations(), 4);
    EXPECT_EQ(highlights, (std::vector<int>{0, 1})) << "the highlight climbs past the tier at three";
    EXPECT_EQ(ghosts.size(), 2U) << "the ghost is made again only when the stage it shows changes";
    EXPECT_EQ(tree().presentStyle()->stage().range, (Point{3, 4}));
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
    EXPECT_EQ(json::encode(G::property->getValue(kCollected.text())), R"(["tier_3"])");
    EXPECT_EQ(Journey::stock("gold"), gold + 100);
    EXPECT_FALSE(tier(0).isPulsing());
    EXPECT_DOUBLE_EQ(tier(0).alpha(), InvitationTree::TIER_ALPHA_FADE_OUT);
    this->tap(rewardOf(0));
    this->settle();
    EXPECT_EQ(this->server().heard("collect_invitation_reward").size(), 1U) << "a collected tier takes no touch";
    this->screenshot("invitations-tree-collected");
    this->closeInvitations();

    // At the next opening the collected tier is grey from the start, and fades with the first view.
    this->openInvitations();
    EXPECT_FALSE(tier(0).isPulsing());
    this->settle();
    EXPECT_DOUBLE_EQ(tier(0).alpha(), InvitationTree::TIER_ALPHA_FADE_OUT);
    this->closeInvitations();
}

/// Tiers at these thresholds, with the rewards of the sample's.
std::string tiersAt(const std::array<int, 5>& values) {
    Value tiers = Value::list();
    const Value sample = G::cnt->getParameter("invitation_tiers");
    for (std::size_t index = 0; index < values.size(); ++index)
        tiers.push(Value::record(
            {{"id", sample[index]["id"]}, {"value", values[index]}, {"rewards", sample[index]["rewards"]}}));
    return json::encode(Value::record({{"id", "invitation_tiers"}, {"value", tiers}}));
}

TEST_P(InvitationsScreens, EachStageReadsAsALargerTree) {
    this->start("grown");
    // The player's four friends reach a later stage each time the thresholds come lower.
    const std::array<std::array<int, 5>, 5> thresholds{
        {{5, 8, 12, 16, 20}, {2, 5, 8, 12, 20}, {1, 3, 5, 8, 12}, {1, 2, 3, 5, 8}, {1, 2, 3, 4, 5}}};
    for (std::size_t index = 0; index < thresholds.size(); ++index) {
        this->putRow("parameters", tiersAt(thresholds[index]));
        this->openInvitations();
        this->settle();
        EXPECT_EQ(tree().presentStage(), static_cast<int>(index) + 2);
        this->screenshot(text::format("invitations-tree-stage-{}", index + 3));
        this->closeInvitations();
    }
}

TEST_F(InvitationsJourney, ClosingDuringAFillStopsItAndTheNextOpeningFillsFromNothing) {
    this->start("grown");
    this->openInvitations();
    this->wait(300ms);
    const int midway = tree().invitations();
    EXPECT_LT(midway, 4);
    const Ref<InvitationTree> held(tree());
    this->closeInvitations();
    this->wait(2s);
    EXPECT_EQ(held->invitations(), midway) << "the closed page's fill went with it";
    this->openInvitations();
    EXPECT_EQ(tree().invitations(), 0);
    this->settle();
    EXPECT_EQ(tree().invitations(), 4);

    // Fewer friends, as when one has gone, which no screen here does: the count drops at once.
    tree().fillTo(2);
    EXPECT_EQ(tree().invitations(), 2);
    EXPECT_FALSE(tree().isFilling());
    EXPECT_EQ(tree().currentTier(), 0);
    EXPECT_EQ(tree().presentStage(), 2);
    this->closeInvitations();
}

TEST_F(InvitationsJourney, ASaplingWithoutFriendsAndABareColumnWithFewerThanFiveTiers) {
    this->start();
    ASSERT_EQ(G::invitationsMgr->getInvitationsCount(), 2);
    this->putRow("parameters", R"({"id": "invitation_tiers", "value": [
        {"id": "a", "value": 2, "rewards": [["gold", 1]]}, {"id": "b", "value": 3, "rewards": [["gold", 2]]},
        {"id": "c", "value": 6, "rewards": [["gold", 3]]}, {"id": "d", "value": 9, "rewards": [["gold", 4]]},
        {"id": "e", "value": 30, "rewards": [["gold", 5]]}]})");
    G::invitationsMgr->init();
    this->openInvitations();
    EXPECT_EQ(tree().presentStage(), 0) << "the sapling of no friends";
    EXPECT_LT(tree().presentStyle()->alpha(), 0.1) << "it fades in";
    std::set<int> shown{tree().presentStage()};
    while (tree().isFilling() || shown.empty()) {
        this->frame();
        shown.insert(tree().presentStage());
    }
    this->settle();
    EXPECT_EQ(shown, (std::set<int>{0, 1, 3}))
        << "with a first tier at two, the smallest trunk of its own is passed over";
    EXPECT_EQ(tree().currentTier(), 1);
    EXPECT_TRUE(tier(0).isPulsing());
    EXPECT_EQ(tree().ghostStyle()->stage().range, (Point{3, 5}));
    this->closeInvitations();

    this->putRow("parameters", R"({"id": "invitation_tiers", "value": [{"id": "a", "value": 1,
        "rewards": [["gold", 1]]}]})");
    this->openInvitations();
    EXPECT_EQ(this->takeProblems().size(), 1U) << "the stages need five thresholds";
    this->settle();
    EXPECT_EQ(tree().presentStyle(), nullptr);
    EXPECT_EQ(tree().currentTier(), -1);
    this->closeInvitations();
}

/// The game with the sandbox's social network, which answers yes to every question.
template <class Base>
struct WithNetwork : Inviting<Base> {
    WithNetwork() { platform::extensions().install(extensions::Facebook::kIdentifier, network); }

    /// By the page's invite button, which logs in first; a hero says that the account was linked.
    void logIn() {
        this->tap(screen::text(kAppInviteText));
        this->wait(1s);
        this->tap(screen::text("OK"));
        this->settle();
    }

    const Ref<sandbox::StandInNetwork> network = make<sandbox::StandInNetwork>(false);
};
using InvitableFriendsJourney = WithNetwork<Journey>;
using InvitableFriendsScreens = WithNetwork<ScreenJourney>;
INSTANTIATE_SCREENS(InvitableFriendsScreens);

TEST_P(InvitableFriendsScreens, ALoginFillsTheListAndAllFriendsAreChosenPageByPage) {
    this->start("grown");
    this->openInvitations();
    EXPECT_FALSE(friends().visible());
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(kLoginText)));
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
    this->closeInvitations();
}

TEST_F(InvitableFriendsJourney, ReopeningShowsTheFetchedFriendsAtOnceWithoutAskingAgain) {
    this->start("grown");
    this->openInvitations();
    this->logIn();
    ASSERT_EQ(friends().slots().size(), 50U);
    this->closeInvitations();
    this->openInvitations();
    EXPECT_EQ(friends().slots().size(), 50U) << "at once, from what the network gave before";
    EXPECT_EQ(friends().chosenCount(), 50);
    this->closeInvitations();
}

/// The game with the social network played by a script, logged in from an earlier run.
struct WithScriptedNetwork : Inviting<Journey> {
    WithScriptedNetwork() { network.loggedIn = true; }
    ScriptedNetwork network{this->installExtension(extensions::Facebook::kIdentifier)};
};
using ScriptedFriendsJourney = WithScriptedNetwork;

TEST_F(ScriptedFriendsJourney, WithNobodyLeftToInviteThePageSaysSoAndOffersNoSending) {
    network.graph["/me/invitable_friends"] = R"({"data": [], "paging": {}})";
    this->start("grown");
    this->openInvitations();
    this->settle();
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(kNobodyText)));
    EXPECT_FALSE(friends().controls().visible()) << "no send button, check box or scroll bar";
    EXPECT_TRUE(screen::all<ui::Checkbox>().empty());
    this->closeInvitations();
}

} // namespace
} // namespace zanderly
