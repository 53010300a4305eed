/*
 * Plays the social side of the game: player cards, tooltips, sharing, invitations, friends, deep
 * links, logins and achievements. Each journey starts the game on a fixture whose social network
 * and games service are scripted. It then acts by touch, by direct calls to the managers or by
 * playing a server message through the dispatcher or the identity manager. Results are read from
 * three sides: what the screen shows, what the server and the scripted services heard, and what
 * the managers now hold. Many requests are answered only as time passes, so a check right after a
 * call sees the request, and one after a wait sees its answer.
 */
#include "base/Json.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/drops/DropManager.h"
#include "extensions/GamesServices.h"
#include "extensions/facebook/Facebook.h"
#include "gui/text/GUITextField.h"
#include "journeys/WidgetBoard.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "platform/image/Bitmap.h"
#include "script/properties/PlayerProperties.h"
#include "shell/StageUtil.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/InvitationsManager.h"
#include "social/inbox/InboxManager.h"
#include "social/invoke/InvokeManager.h"
#include "social/wrappers/WrappersManager.h"
#include "support/Journey.h"
#include "support/ScriptedServices.h"
#include "ui/social/InviteTrigger.h"
#include "ui/social/WrapperTriggers.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/alerts/Badge.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityBadge.h"
#include "ui/widgets/players/IdentityLevel.h"
#include "ui/widgets/players/IdentityName.h"
#include "ui/widgets/players/Name.h"
#include "ui/widgets/tips/HeroTip.h"
#include "ui/widgets/tooltip/Tooltip.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;

const economy::AlertPath kInvitationsAlert{"social", "invitations_inbox", "invite_sent"};

// Gives the sender of each message, not the message's own id, in the order of the inbox. Two
// messages from one sender give that id twice.
std::vector<std::string> idsOf(const std::vector<social::InboxMessage>& messages) {
    std::vector<std::string> ids;
    ids.reserve(messages.size());
    for (const social::InboxMessage& message : messages)
        ids.push_back(message.senderId());
    return ids;
}

// Lists friends without the default ones: the same false makes getCount drop from 2 to 0 on a
// fresh start. Callers compare with ElementsAre, so the order of the manager's list matters too.
std::vector<std::string> friendIds() {
    std::vector<std::string> ids;
    for (const Ref<social::Identity>& identity : G::friendsMgr->getAll(false))
        ids.push_back(identity->getId());
    return ids;
}

/// The game with the social network and the games service played by scripts.
template <class Base>
struct WithServices : Base {
    // Both members are initialised after the Base constructor and before the test body calls
    // start(), so the game finds the scripted extensions already installed when it boots. A
    // journey can therefore also prepare their answers ahead of start().
    ScriptedNetwork network{this->installExtension(extensions::Facebook::kIdentifier)};
    ScriptedGamesService games{this->installExtension(extensions::GamesServices::kIdentifier)};
};

using FriendsJourney = WithServices<Journey>;
using FriendsScreens = WithServices<ScreenJourney>;
// FriendsScreens is used with TEST_P, and googletest runs such a test only for the parameters its
// suite is instantiated with.
INSTANTIATE_SCREENS(FriendsScreens);

/// The customary card: a picture with the badge, level and name around it.
Ref<IdentityAvatar> card(std::string_view id) {
    // Every part is built from the same id, so a single update of that identity has to reach all
    // of them. They are added as direct children of the avatar, which is where partOf looks.
    auto avatar = make<IdentityAvatar>(id);
    avatar->allowAlpha().create();
    avatar->add(make<IdentityBadge>(id)->create(), IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, 0, 0, 0.8, 0.8);
    avatar->add(make<IdentityLevel>(id)->setStyle("identity_level_bg").setTextStyle("numbers_40").create(),
                IdentityAvatar::LEFT, IdentityAvatar::BOTTOM);
    avatar->add(make<IdentityName>(id)->setTextStyle("describe_36", 300, 50).create(), IdentityAvatar::CENTER,
                IdentityAvatar::TOP, 0, -30);
    return avatar;
}

// Walks the direct children and returns the first that casts to Part. It throws instead of
// returning null, so callers dereference the result at once, and a missing part fails the test
// with an exception rather than a crash.
template <class Part>
Ref<Part> partOf(const IdentityAvatar& avatar) {
    for (const Ref<gui::GUIContainer>& child : avatar.children()) {
        if (Ref<Part> part = child.as<Part>())
            return part;
    }
    throw std::logic_error("The card has no such part");
}

// Takes one card through three stages: no record yet, a full record, then a merge into another
// account. The widgets are built once and never replaced, so each later text must come from the
// card following its identity.
TEST_P(FriendsScreens, PlayerCardsShowTheirPlayerAndFollowAMerge) {
    this->start();
    const auto board = make<WidgetBoard>();
    const Ref<IdentityAvatar> pia = card("pia");
    board->add(pia, {-300, 0});
    board->add(card("_fake_"), {300, 0});
    // With showIfNone(true) a badge stays visible for a player who has none. The badge inside
    // card() lacks that option and is hidden in the same case, so the two variants are checked
    // side by side.
    const auto blank = board->add(make<IdentityBadge>("_fake_")->showIfNone(true).create(), {300, 300});
    const auto worn = board->add(make<IdentityBadge>("pia")->showIfNone(true).create(), {-300, 300});
    this->frame();
    EXPECT_FALSE(partOf<IdentityBadge>(*pia)->badge().visible());
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->numChildren(), 0);
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Villager");
    EXPECT_TRUE(blank->badge().visible());

    // The server's sample players come with the friends list; until then the records are applied here.
    G::identityMgr->update(json::decode(R"({"id": "pia", "properties": {"name": "Pia",
        "badge": {"id": "silver", "animal_id": "hedgehog"}}, "states": [{"id": "v1", "level": 7}]})"));
    this->frame();
    EXPECT_TRUE(partOf<IdentityBadge>(*pia)->badge().visible());
    EXPECT_EQ(partOf<IdentityBadge>(*pia)->badge().id(), "silver");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "7");
    EXPECT_TRUE(screen::shows("Pia"));
    this->screenshot("friends-player-cards");

    // The new record has the id "pia2" and names "pia" among its aliases, so the card built for
    // "pia" must turn to it. It carries no badge, hence the card's own badge hides while the worn
    // one falls back to blank. No frame is played before the checks: the change has to reach the
    // widgets within the update itself.
    G::identityMgr->update(json::decode(R"({"id": "pia2", "aliases": ["pia2", "pia"], "properties": {"name": "Pia B"},
        "states": [{"id": "v2", "level": 9}]})"));
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Pia B");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "9");
    EXPECT_FALSE(partOf<IdentityBadge>(*pia)->badge().visible());
    EXPECT_FALSE(worn->badge().animalPicture().visible()) << "the blank badge keeps no animal of the one before";
    // This update names only "pia2" and no aliases, so it reaches the card only if the earlier
    // merge lasted.
    G::identityMgr->update(
        json::decode(R"({"id": "pia2", "properties": {"name": "Pia C"}, "states": [{"level": 10}]})"));
    EXPECT_EQ(partOf<IdentityName>(*pia)->name().textField()->getText(), "Pia C");
    EXPECT_EQ(partOf<IdentityLevel>(*pia)->levelField()->getText(), "10");
    board->dispose();
}

TEST_F(FriendsJourney, AnAvatarOffersAVisitAndOneTooltipAtATime) {
    this->start();
    const auto board = make<WidgetBoard>();
    const auto first = board->add(make<IdentityAvatar>("pia")->allowDefaultActionMenu().create(), {-300, 0});
    const auto second = board->add(make<IdentityAvatar>("tom")->allowDefaultActionMenu().create(), {300, 0});
    this->frame();
    // Widgets are placed in the board's coordinates while touches land in the stage's, so onStage
    // converts between the two.
    this->tap(board->onStage({-300, 0}));
    ASSERT_TRUE(Tooltip::current());
    // Holding the first tooltip keeps it to compare with, so the next check proves that the second
    // tap brought up a different one.
    const Ref<Tooltip> shownFirst = Tooltip::current();
    this->tap(board->onStage({300, 0}));
    EXPECT_NE(Tooltip::current(), shownFirst);
    this->tap(board->onStage({-300, 0}));
    EXPECT_TRUE(Tooltip::current()) << "the first avatar's tooltip has closed, and a new touch opens one again";
    board->dispose();
    EXPECT_FALSE(Tooltip::current());
}

// The first share runs through login, dialog, reward and thanks; the second, inside the cool-down,
// opens the dialog again but brings no reward.
TEST_F(FriendsJourney, TheLevelUpShareButtonLogsInSharesAndPaysOncePerCoolDown) {
    this->start();
    // From level 1, the 60 xp dropped next raise the player to level 2, which opens the popup and
    // is the level that the share's text must name.
    G::property->setValue("level", 1);
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 60]])"));
    this->awaitPopup("levelUpPopup");
    // Read once the popup stands and before the tap, so that the later checks measure only what
    // the share adds.
    const double premium = Journey::stock("premium");
    this->tap(screen::text(TextIds::SHARE));
    this->wait(1s);
    EXPECT_TRUE(this->network.loggedIn) << "the tap logged in first";
    EXPECT_EQ(this->network.sdk->count("shareLinkDialog"), 1U);
    EXPECT_THAT(json::encode(this->network.sdk->lastArguments("shareLinkDialog")), testing::HasSubstr("level 2"));
    this->wait(3s);
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
    EXPECT_EQ(this->server().heard("collect_share_reward").size(), 1U);
    EXPECT_TRUE(screen::shows(G::cnt->getLockit(TextIds::SHARED)));
    // The cooling-down button still offers a share, and reads as no share already made.
    const std::string offer = G::cnt->getLockit(TextIds::SHARE);
    // The comparison takes one character more than the offer. For an offer of five letters the
    // first six must be those letters and a space, so the label has to begin with the offer and go
    // on after it; a label equal to the bare offer fails.
    EXPECT_EQ(screen::text(TextIds::SHARED).as<gui::IText>()->getText().substr(0, offer.size() + 1), offer + " ")
        << "the button reads as if it were spent";
    // The login linked the network's account to the player's, which a hero says.
    EXPECT_TRUE(screen::shows("Connected"));
    // The hero has to be dismissed first, as the thanks appear only after this tap.
    this->tap(screen::text("OK"));
    this->playUntil([] { return screen::shows("Thanks for sharing!"); });
    this->wait(3s);

    this->tap(screen::text(TextIds::SHARED));
    this->playUntil([] { return screen::shows("Shared!"); });
    EXPECT_FALSE(screen::shows("Thanks for sharing!")) << "nothing to thank for";
    this->wait(3s);
    // The dialog opened a second time, yet the server was still asked for only one reward.
    EXPECT_EQ(this->network.sdk->count("shareLinkDialog"), 2U);
    EXPECT_EQ(this->server().heard("collect_share_reward").size(), 1U) << "the second share earns nothing";
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
}

TEST_P(FriendsScreens, AShareSaysItWentOutClearOfThePopupsButtons) {
    this->start();
    G::property->setValue("level", 1);
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 60]])"));
    this->awaitPopup("levelUpPopup");
    this->tap(screen::text(TextIds::SHARE));
    this->playUntil([] { return ui::HeroTip::showsTip(); });
    EXPECT_FALSE(screen::shows("Thanks for sharing!")) << "the hero speaks first";
    this->tap(screen::text("OK"));
    // Each word says it over the level-up popup, whose bright number lies beneath it, and while it rises the fastest
    // it crosses neither the popup's own button nor the share's.
    const auto readable = [this](const std::string& said) {
        // Follows one rising word for 30 frames, checking its position before each frame is
        // played, so the place where it first appears counts too. The ASSERT macros leave only
        // this lambda, not the test, so the journey goes on to the next word after a failure.
        this->playUntil([&] { return screen::shows(said); });
        const Ref<gui::GUIContainer> word = screen::text(said);
        const Rect stage{0, 0, shell::StageUtil::stageWidth(), shell::StageUtil::stageHeight()};
        Rect letters;
        for (int frame = 0; frame < 30; ++frame) {
            const Rect rising = screen::inkOf(*word);
            for (const int button : {TextIds::COLLECT, TextIds::SHARED})
                ASSERT_FALSE(rising.intersects(screen::inkOf(*screen::text(button))))
                    << said << " crosses " << G::cnt->getLockit(button) << " after " << frame << " frames";
            // A rectangle equals its intersection with the stage only when it lies wholly inside,
            // so a word cut off at any edge fails.
            ASSERT_EQ(rising.intersection(stage), rising) << said << " leaves the screen";
            // Halfway through, the word's place is kept for the contrast check after the loop,
            // along with a screenshot of it.
            if (frame == 15) {
                letters = rising;
                this->screenshot(said == "Shared!" ? "share-again" : "share-thanks");
            }
            this->frame();
        }
        // The picture for the contrast must be taken once the word is gone, so that the place kept
        // in letters shows the background alone. The Ref still holds the word itself for its side
        // of the comparison.
        this->playUntil([&] { return !screen::shows(said); });
        EXPECT_GE(screen::contrast(*word, letters, this->picture()), 3.0) << said;
    };
    readable("Thanks for sharing!");
    this->tap(screen::text(TextIds::SHARED));
    readable("Shared!");
}

// Separates owning a reward from seeing it arrive: the stock rises while the hero still speaks,
// and the pieces fly only after the tap on OK.
TEST_F(FriendsJourney, AShareThatLogsInFirstPaysAtOnceAndShowsEveryPieceOnceTheHeroHasSpoken) {
    this->start();
    G::property->setValue("level", 1);
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 60]])"));
    this->awaitPopup("levelUpPopup");
    // Lets the level-up's own drops come to rest, so that they cannot blur the amounts of gold and
    // premium read next or the later count of flying pieces.
    this->settle();
    const double gold = Journey::stock("gold");
    const double premium = Journey::stock("premium");
    this->tap(screen::text(TextIds::SHARE));
    this->wait(1s);
    ASSERT_TRUE(screen::shows("Connected"));
    EXPECT_EQ(Journey::stock("gold"), gold + 50) << "the player holds the reward at once";
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
    EXPECT_EQ(G::dropMgr->numFlying(), 0U) << "nothing flies under the hero's balloon";

    this->tap(screen::text("OK"));
    this->frame();
    // Only one frame has passed since the tap, so all the pieces of the reward must set off
    // together. The expected number comes from the share_reward parameter, split into single
    // pieces, and so follows a change of the content.
    EXPECT_EQ(G::dropMgr->numFlying(), economy::DropManager::ungroup(G::cnt->getParameter("share_reward")).size())
        << "the coins fly with the gem";
    this->settle();
    EXPECT_EQ(Journey::stock("gold"), gold + 50) << "shown, not paid twice";
    EXPECT_EQ(Journey::stock("premium"), premium + 1);
}

// The social book, whose pages open the inbox and collect the tiers, comes later; until then these journeys call the
// managers that its pages would.

TEST_F(FriendsJourney, InvitationsAreAnsweredInBatchesAndMoreFriendsOpenATierOnce) {
    // Follows invitations from the inbox through the batch sent to the server to the new friends,
    // the tier they open, and a restart that shows what the server kept.
    this->start();
    EXPECT_EQ(G::alertsMgr->property("count", kInvitationsAlert), 4) << "the sample invitations, less the expired one";
    EXPECT_EQ(G::friendsMgr->getCount(), 2);
    EXPECT_EQ(G::friendsMgr->getCount(false), 0);

    G::inboxMgr->update();
    this->wait(1s);
    std::vector<social::InboxMessage> received = G::inboxMgr->obtain("invite_sent");
    ASSERT_EQ(received.size(), 5U) << "the expired one too, which its page drops unsent";
    // Does what the inbox page would do with expired messages, on this local list only. A message
    // that expires exactly now counts as expired, and four of the five remain.
    std::erase_if(received, [](const social::InboxMessage& message) {
        return message.expirationTimestamp() <= G::timeMgr->getCurrentTime();
    });
    ASSERT_EQ(received.size(), 4U);
    // The answers are only queued here. The flush below sends both acceptances as one request with
    // two ids, and the rejection as another.
    G::inboxMgr->accept(received[0].id());
    G::inboxMgr->accept(received[1].id());
    G::inboxMgr->reject(received[2].id());
    this->wait(1s);
    EXPECT_TRUE(this->server().heard("accepted_messages").empty()) << "nothing goes before the flush";
    EXPECT_EQ(G::alertsMgr->property("count", kInvitationsAlert), 2);
    G::inboxMgr->flush();
    this->wait(2s);
    ASSERT_EQ(this->server().heard("accepted_messages").size(), 1U);
    EXPECT_EQ(this->server().heard("accepted_messages")[0]["messages_to_accept"].size(), 2U);
    EXPECT_EQ(this->server().heard("delete_messages").size(), 1U);
    // The new friends are the senders of the accepted messages, in the order of acceptance; the
    // rejected sender must not appear.
    EXPECT_THAT(friendIds(), ElementsAre(received[0].senderId(), received[1].senderId()));

    const Value tiers = G::cnt->getParameter("invitation_tiers");
    const economy::AlertPath firstTier{"social", "invitations_rewards", tiers[0]["id"].toText()};
    ASSERT_TRUE(G::alertsMgr->isValid(firstTier)) << "four friends with the default ones";
    EXPECT_FALSE(G::alertsMgr->isValid({"social", "invitations_rewards", tiers[1]["id"].toText()}));
    const double gold = Journey::stock("gold");
    G::invitationsMgr->collectReward(tiers[0], {500, 400});
    this->wait(3s);
    // Rewards are lists of pairs of a name and an amount, so [0][1] is the amount in the first
    // pair: 50 for a pair such as ["gold", 50]. The check holds only as long as the first tier's
    // first pair is gold.
    EXPECT_EQ(Journey::stock("gold"), gold + tiers[0]["rewards"][0][1].toNumber());
    EXPECT_EQ(this->server().heard("collect_invitation_reward").size(), 1U);
    // This removal stays on the client, as the restart below brings both friends back. The signal
    // is dispatched by hand so that the listeners look at the shorter list.
    G::friendsMgr->remove(received[0].senderId());
    G::friendsMgr->onUpdated.dispatch();
    EXPECT_FALSE(G::alertsMgr->isValid(firstTier)) << "a collected tier is not offered again";

    this->restart();
    EXPECT_EQ(G::friendsMgr->getCount(false), 2) << "the friends are the server's";
    EXPECT_TRUE(G::invitationsMgr->areRewardsCollected(tiers[0]));
}

TEST_F(FriendsJourney, AnInvitationFromAFriendIsRejectedAtOnceAndAGoneMessageStaysGone) {
    this->start();
    G::inboxMgr->update();
    this->wait(1s);
    const std::string player = G::identity->getId();
    // The server never invites between friends, so such a message is played here.
    G::dispatcher->dispatchEvent("get_messages", json::decode(R"([["messages", [
        {"id": "m-friend", "message_type": "invite_sent", "sender_id": "friend_linda", "receiver_id": ")" +
                                                              player +
                                                              R"("},
        {"id": "m-mine", "message_type": "invite_sent", "sender_id": ")" +
                                                              player + R"(", "receiver_id": "x"}]]])"));
    // Without a second argument obtain gives the received messages, and with "sent" those that the
    // player sent. The two played messages therefore land in different lists, and the friend's one
    // in neither.
    EXPECT_THAT(idsOf(G::inboxMgr->obtain("invite_sent")), testing::Not(testing::Contains("friend_linda")));
    EXPECT_THAT(idsOf(G::inboxMgr->obtain("invite_sent", "sent")), ElementsAre(player));
    // No flush has been called yet, so this request shows that the refusal of a friend's
    // invitation does not wait for one, unlike an answer that the player gives.
    ASSERT_EQ(this->server().heard("delete_messages").size(), 1U);
    EXPECT_EQ(json::encode(this->server().heard("delete_messages")[0]["messages_to_delete"]), R"(["m-friend"])");

    const std::string first = G::inboxMgr->obtain("invite_sent").at(0).id();
    const std::size_t count = G::inboxMgr->obtain("invite_sent").size();
    G::inboxMgr->accept(first);
    // An expired view runs out again when it comes back into sight.
    G::inboxMgr->timeout(first);
    // The message leaves the list once, by being accepted. The timeout on the same id must neither
    // bring it back nor take away a second one.
    EXPECT_EQ(G::inboxMgr->obtain("invite_sent").size(), count - 1);
    // Also forgets the acceptance queued above, so the flush that follows has nothing to send.
    G::inboxMgr->removeAll();
    G::inboxMgr->flush();
    this->wait(1s);
    EXPECT_TRUE(this->server().heard("accepted_messages").empty()) << "closing the inbox drops what was not sent";
}

TEST_F(FriendsJourney, AnInviteButtonWaitsForItsAnswerAndTheOthersForTheCoolDown) {
    this->start();
    const auto board = make<WidgetBoard>();
    // Puts a button at x on the board's middle line; the taps below aim at the same coordinates.
    const auto invite = [&](std::string_view id, double x) {
        const auto trigger = make<InviteTrigger>(id);
        trigger->setExtendableStyle("button_green", 40, 300).create();
        return board->add(trigger, {x, 0});
    };
    const auto maple = invite("sample_maple", -400);
    const auto rowan = invite("sample_rowan", 0);
    const auto linda = invite("friend_linda", 400);
    this->wait(1s);
    EXPECT_FALSE(linda->visible()) << "a default friend";
    EXPECT_EQ(maple->label()->getText(), G::cnt->getLockit(TextIds::INVITE));

    this->tap(board->onStage({-400, 0}));
    // Checked before any time passes: the tap itself sends the invitation, and only the label
    // waits for the answer.
    EXPECT_EQ(this->server().heard("send_friend_invite").size(), 1U);
    this->wait(1s);
    EXPECT_EQ(maple->label()->getText(), G::cnt->getLockit(TextIds::INVITED));
    EXPECT_NE(rowan->label()->getText(), G::cnt->getLockit(TextIds::INVITE)) << "the others count down";
    this->tap(board->onStage({0, 0}));
    EXPECT_EQ(this->server().heard("send_friend_invite").size(), 1U) << "a counting button takes no tap";
    // The end of the cool-down as counted by the client. The next identity brings the server's own
    // value, and the two may differ by no more than 2, or the button would open too early or too
    // late.
    const double countedTo = G::invitationsMgr->getInvitationTimestamp();
    // The server tells of the new friend with the player's next identity.
    G::c2s->get_identity();
    this->wait(2s);
    EXPECT_NEAR(G::invitationsMgr->getInvitationTimestamp(), countedTo, 2) << "the cards and the server wait as long";
    EXPECT_FALSE(maple->visible()) << "the sample player accepted at once, and a friend is not invited";

    std::vector<std::string> statuses;
    G::invitationsMgr->onInvitationSendResult.add(
        board.get(), [&statuses](const std::string& status) { statuses.push_back(status); });
    for (const std::string& token : {std::string(), std::string("no-such-token"), G::identity->getToken()})
        G::invitationsMgr->inviteByToken(token);
    G::invitationsMgr->invite(*G::identityMgr->obtain("sample_rowan"));
    this->wait(2s);
    // The results arrive in the order of the calls. The player's own token gives "reflection", and
    // the direct invitation of sample_rowan, which goes past the button, still falls within the
    // cool-down started by the first one.
    EXPECT_THAT(statuses, ElementsAre("no_receiver_specified", "invalid_token", "reflection", "time_limit_exceeded"));
    board->dispose();
}

TEST_F(FriendsJourney, FriendsFollowTheCurrentPlayerAndCountAnAccountOnce) {
    this->start();
    // A login makes another identity the player's; the server's answers are played here.
    G::identityMgr->update(json::decode(R"({"id": "pal", "aliases": ["pal", "pal_old"]})"));
    // "pal" and "pal_old" are already known as aliases of one account, so they give one friend,
    // and "pen" is merely pending. The count of 3 is that friend plus the two default ones.
    G::dispatcher->dispatchEvent("set_identity", json::decode(R"({"id": "account_b", "relations": [
        {"id": "pal", "type": "identity", "state": "friend"}, {"id": "pal_old", "type": "identity", "state": "friend"},
        {"id": "pen", "type": "identity", "state": "pending"}]})"));
    EXPECT_THAT(friendIds(), ElementsAre("pal"));
    EXPECT_EQ(G::friendsMgr->getCount(), 3);

    G::identityMgr->update(json::decode(R"({"id": "account_b", "relations": [
        {"id": "pal", "type": "identity", "state": "friend"}, {"id": "pen", "type": "identity", "state": "friend"}]})"));
    EXPECT_THAT(friendIds(), ElementsAre("pal", "pen")) << "the list follows the identity that is the player's now";

    // The merge joins two accounts that are both in the list. Only "pal" remains there, while
    // has() still finds the friend under the absorbed id "pen".
    G::identityMgr->update(json::decode(R"({"id": "pal", "aliases": ["pal", "pal_old", "pen"]})"));
    EXPECT_THAT(friendIds(), ElementsAre("pal")) << "a merge into a listed friend keeps the account once";
    EXPECT_TRUE(G::friendsMgr->has("pen"));
}

TEST_F(FriendsJourney, SuggestionsAreAskedOnceAndAgainAfterAReload) {
    this->start();
    // The second call comes while the first is still unanswered and must not send another request.
    G::invitationsMgr->requestSuggestions();
    G::invitationsMgr->requestSuggestions();
    EXPECT_EQ(this->server().heard("suggested_friends").size(), 1U);
    // A reload drops the request unanswered.
    G::invitationsMgr->clean();
    // clean() has forgotten the pending request, so this call sends the second one. Its answer is
    // stored in the player's properties, and the last call below is content with that.
    G::invitationsMgr->requestSuggestions();
    this->wait(1s);
    EXPECT_EQ(this->server().heard("suggested_friends").size(), 2U);
    EXPECT_TRUE(G::identity->getProperties().obtain("suggested_friends").isList());
    G::invitationsMgr->requestSuggestions();
    EXPECT_EQ(this->server().heard("suggested_friends").size(), 2U) << "the stored ones hold until they expire";
}

// The link arrives while the tutorial's lock is closed, outlives a reload, and is handed out once
// when level 2 opens the lock.
TEST_F(FriendsJourney, ALinkWaitsForTheTutorialThroughAReloadAndIsReadOnce) {
    this->start();
    putRow(T::PARAMETERS, R"({"id": "tutorial_unlock", "value": "selling_goods"})");
    std::vector<std::string> types;
    std::vector<std::string> args;
    // Before the social book, which takes the arguments into its code field.
    G::invokeMgr->onInvoked.add(
        G::invokeMgr.get(),
        [&types, &args](const std::string& type) {
            types.push_back(type);
            args.push_back(json::encode(G::invokeMgr->getArgs(type)));
        },
        ListenOptions(1));
    // The query is decoded before it is split: %26 and %3D become & and =, which gives token=abc,
    // extra=1+2%zz and token=def. The later token replaces the first, the plus sign stays a plus,
    // and the malformed %zz is kept as written.
    this->invoke("zedadezuzez://open/invitation?token=abc%26extra%3D1+2%zz&token=def");
    this->wait(1s);
    EXPECT_THAT(types, ElementsAre()) << "the tutorial's lock is closed";
    this->reload();
    putRow(T::PARAMETERS, R"({"id": "tutorial_unlock", "value": "selling_goods"})");
    this->invoke("");
    // These 20 xp bring the player to level 2, where the lock opens and the waiting link is
    // announced.
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 20]])"));
    this->playUntil([] { return Journey::stock("level") >= 2; });
    this->wait(1s);
    EXPECT_THAT(types, ElementsAre("invitation"));
    EXPECT_THAT(args, ElementsAre(R"({"token":"def","extra":"1+2%zz"})"));
    EXPECT_FALSE(G::invokeMgr->hasArgs("invitation")) << "the social book's code page took them";
    this->invoke("");
    this->wait(1s);
    EXPECT_THAT(types, ElementsAre("invitation")) << "a link is spent once read";
    // The token alone is as long as the limit, so with the scheme and path before it the whole
    // link is certainly over it.
    this->invoke("zedadezuzez://invitation?token=" + std::string(social::InvokeManager::MAX_LINK_LENGTH, 'a'));
    this->wait(1s);
    EXPECT_THAT(types, ElementsAre("invitation")) << "an overlong link is refused unread";
}

// The games service is signed in by the start alone, without a tap. The network's login then takes
// over as the default for achievements, and a second tap on the same button logs out and clears
// the tick.
TEST_F(FriendsJourney, TheGamesServiceSignsInQuietlyAndTheNetworkLoginTicksItsButton) {
    this->start();
    EXPECT_TRUE(this->games.signedIn);
    EXPECT_EQ(G::wrappersMgr->getDefault<social::IAchievements>()->getType(), "google_play_games_services");
    const auto board = make<WidgetBoard>();
    const auto login = board->add(make<SocialNetworkLoginView>());
    this->wait(1s);
    EXPECT_FALSE(login->trigger()->isChecked());
    this->tap(login->trigger());
    this->wait(1s);
    EXPECT_TRUE(login->trigger()->isChecked());
    EXPECT_EQ(G::wrappersMgr->getDefault<social::IAchievements>()->getType(), "facebook");
    // The login linked the network's account to the player's, which a hero says over the button.
    this->tap(screen::text("OK"));
    this->settle();
    // The hero's message must be gone before this tap, as it lies over the button.
    this->tap(login->trigger());
    this->wait(1s);
    EXPECT_FALSE(login->trigger()->isChecked());
    board->dispose();
}

TEST_F(FriendsJourney, AShareButtonWaitsForTheEndOfTheTutorial) {
    this->start();
    putRow(T::PARAMETERS, R"({"id": "tutorial_unlock", "value": "selling_goods"})");
    const auto board = make<WidgetBoard>();
    const auto share = board->add(make<ShareView>("level_up", Value::list({1})));
    // Kept so that the last check can compare the object itself: opening the lock must reveal the
    // existing button, not build another.
    const Ref<ShareTrigger> trigger = share->trigger();
    EXPECT_FALSE(share->visible());
    G::dropMgr->dropAtScreenCenter(json::decode(R"([["xp", 20]])"));
    this->playUntil([] { return Journey::stock("level") >= 2; });
    EXPECT_TRUE(share->visible());
    EXPECT_EQ(share->trigger(), trigger) << "shown as it was built";
    board->dispose();
}

TEST_F(FriendsJourney, AchievementsReachTheGamesServiceStepByStepAndTheNetworkAtItsLogin) {
    // Both answers have to be ready before start(). The network grants the permission to publish
    // and reports no achievement as already earned, so the one completed during loading is still
    // to be posted at the login.
    this->network.granted = {"publish_actions"};
    this->network.graph["/me/achievements/"] = R"({"data": []})";
    this->start();
    EXPECT_EQ(json::encode(this->games.service->lastArguments("submitAchievement")), R"(["neighbours_1",100])")
        << "the first hero completes it as the village loads";
    EXPECT_EQ(this->network.sdk->count("postRequest"), 0U) << "nobody is logged in to the network yet";

    const auto board = make<WidgetBoard>();
    const auto login = board->add(make<SocialNetworkLoginView>());
    this->wait(1s);
    this->tap(login->trigger());
    this->wait(2s);
    // Nothing is completed between the login and this check; the post makes up for the achievement
    // that the games service received when the village loaded.
    EXPECT_EQ(json::encode(this->network.sdk->lastArguments("postRequest")),
              R"(["me/achievements",["achievement","achievements/neighbours_1"]])");
    board->dispose();
}

} // namespace
} // namespace zanderly::ui
