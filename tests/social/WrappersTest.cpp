/*
 * Runs the social wrappers against scripted versions of the network and the games service. A test
 * sets the scripts, calls start, which builds the manager and subscribes to the wrappers' signals,
 * and then uses flush to let pending answers arrive. What the wrappers announce gathers in heard,
 * in order, and what they asked of the extensions is read back through callsOf or count. Settings
 * that affect the start, such as a kept login or a network that is not ready yet, have to be made
 * before it.
 */
#include "social/wrappers/WrappersManager.h"

#include "base/Json.h"
#include "extensions/GamesServices.h"
#include "extensions/facebook/Facebook.h"
#include "link/LanguageManager.h"
#include "quests/achievements/Achievement.h"
#include "quests/achievements/AchievementGroup.h"
#include "shell/BuildConfig.h"
#include "social/requests/PaginalRequest.h"
#include "social/requests/SocialRequest.h"
#include "social/wrappers/FacebookWrapper.h"
#include "social/wrappers/GamesServicesWrapper.h"
#include "support/LinkTest.h"
#include "support/ScriptedServices.h"
#include "ui/social/WrapperViews.h"

namespace zanderly::social {
namespace {

using testing::ElementsAre;

/// The registry with both services played by scripts, which the test may change before `start`.
class Wrappers : public LinkTest {
protected:
    void start() {
        G::wrappersMgr = make<WrappersManager>();
        // The listeners are added before the first flush, so a sign-in that the games service
        // makes on its own at the start is heard too.
        for (const char* type : {"facebook", "google_play_games_services"}) {
            const Ref<IAuthenticate> wrapper = G::wrappersMgr->getWrapper(type).as<IAuthenticate>();
            wrapper->onLoggedIn.add(owner.get(), [this](const std::string& which) { heard.push_back(which + " in"); });
            wrapper->onLoggedOut.add(owner.get(),
                                     [this](const std::string& which) { heard.push_back(which + " out"); });
        }
        network()->onProfileReady.add(owner.get(),
                                      [this](const std::string& which) { heard.push_back(which + " me"); });
        network()->onRequestResult.add(owner.get(), [this](const std::string&, const SocialRequest& request) {
            // The error follows the type without a space, so a request that failed with "busy"
            // reads "game_requestbusy".
            heard.push_back(request.type + (request.cancel ? " cancelled" : "") + request.error.value_or(""));
        });
    }

    static Ref<FacebookWrapper> network() { return G::wrappersMgr->getWrapper("facebook").as<FacebookWrapper>(); }
    static Ref<GamesServicesWrapper> games() {
        return G::wrappersMgr->getWrapper("google_play_games_services").as<GamesServicesWrapper>();
    }
    // Returns the arguments of each recorded call to the function as JSON, in the order of the
    // calls, so one comparison checks count, order and contents.
    std::vector<std::string> callsOf(std::string_view function) const {
        std::vector<std::string> found;
        for (const ScriptedExtension::Call& call : sdk.sdk->calls) {
            if (call.function == function)
                found.push_back(json::encode(call.arguments));
        }
        return found;
    }
    static Ref<quests::AchievementGroup> completedGroup(std::string_view rows) {
        auto group = make<quests::AchievementGroup>("friends");
        text::Set ids;
        for (const Value row : json::decode(rows).items()) {
            group->addData(row);
            ids.insert(row["id"].toText());
        }
        // Passing the id of each row marks the whole group as reached; the games service is told
        // 100 percent for such an achievement.
        group->init(Value::list(), Value::record(), ids);
        return group;
    }

    ScriptedNetwork sdk{installExtension(extensions::Facebook::kIdentifier)};
    ScriptedGamesService service{installExtension(extensions::GamesServices::kIdentifier)};
    std::vector<std::string> heard;
};

TEST_F(Wrappers, TheServiceLoggedInToLastComesFirst) {
    start();
    EXPECT_EQ(G::wrappersMgr->getDefault<IShare>(), network());
    EXPECT_EQ(G::wrappersMgr->getDefault<ILeaderboards>(), games());
    // Both services offer this interface, and before any login the network comes first.
    EXPECT_EQ(G::wrappersMgr->getDefault<IAchievements>(), network());
    EXPECT_FALSE(G::wrappersMgr->getWrapper("apple_game_center"));
    EXPECT_THAT(G::wrappersMgr->getWrappers<IAppInvite>(), ElementsAre(network()));

    flush();
    EXPECT_THAT(heard, ElementsAre("google_play_games_services in"));
    EXPECT_EQ(G::wrappersMgr->getDefault<IAchievements>(), games());
    network()->login();
    flush();
    EXPECT_EQ(G::wrappersMgr->getDefault<IAchievements>(), network());
    // The network logged in last, yet the games service still answers here: the order only chooses
    // among wrappers that have the interface asked for.
    EXPECT_EQ(G::wrappersMgr->getDefault<IAchievementsViewer>(), games());
}

TEST_F(Wrappers, AFailedSignInChangesNothing) {
    service.signInSucceeds = false;
    start();
    flush();
    games()->login();
    flush();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(G::wrappersMgr->getDefault<IAchievements>(), network());
}

TEST_F(Wrappers, ALoginBeforeTheNetworkIsReadyWaitsForIt) {
    sdk.readyAtOnce = false;
    start();
    network()->login();
    // Both calls come before the network is ready; together they must end in one loginForRead and
    // one announcement.
    network()->login();
    flush();
    EXPECT_THAT(callsOf("loginForRead"), ElementsAre());
    sdk.finishInitializing();
    flush();
    EXPECT_THAT(callsOf("loginForRead"), ElementsAre(R"([["user_friends"]])"));
    EXPECT_THAT(heard, ElementsAre("google_play_games_services in", "facebook in", "facebook me"));
    EXPECT_TRUE(network()->isProfileReady());
    EXPECT_EQ(network()->getId(), "net-7");
    EXPECT_EQ(network()->getToken(), "token-of-net-7");
}

TEST_F(Wrappers, AKeptLoginIsAnnouncedOnceTheNetworkIsReady) {
    service.signInSucceeds = false;
    sdk.loggedIn = true;
    start();
    flush();
    EXPECT_THAT(heard, ElementsAre("facebook in", "facebook me"));
    // The kept login needs nothing from the player, so the announcement must come without a
    // loginForRead.
    EXPECT_THAT(callsOf("loginForRead"), ElementsAre());
    network()->logout();
    EXPECT_FALSE(network()->isProfileReady());
}

TEST_F(Wrappers, ACancelledOrFailedLoginAnnouncesNothing) {
    // Keeps the games service silent, so that an empty record speaks for the network alone.
    service.signInSucceeds = false;
    start();
    for (const char* outcome : {"CANCEL", "ERROR"}) {
        sdk.loginOutcome = outcome;
        network()->login();
        flush();
    }
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Wrappers, ASharedTextStaysOneValueWhateverItHolds) {
    G::languageMgr->loadTexts("1#+#Level %p{0}, with \"%p{1}\"\n");
    // The quote is a text id, the ref a template of its own, and the image given as 0 is left out
    // of the call.
    setTables(R"({"feeds": [{"id": "level_up", "facebook": {"quote": 1, "ref": "at %p{0}", "image_url": 0}}]})");
    sdk.loggedIn = true;
    start();
    flush();
    heard.clear();
    // The second parameter holds quotes and what looks like a further field. It has to arrive
    // escaped inside the quote value; built by plain joining, it would add a content_url to the
    // dialog.
    network()->share("level_up", Value::list({7, R"(x", "content_url": "elsewhere)"}));
    sdk.dialogOutcome = "CANCEL";
    // With one parameter given, the second placeholder has no value and comes out as "!%p{1}".
    network()->share("level_up", Value::list({8}));
    flush();

    EXPECT_THAT(callsOf("shareLinkDialog"),
                ElementsAre(R"([["quote","Level 7, with \"x\", \"content_url\": \"elsewhere\"","ref","at 7"]])",
                            R"([["quote","Level 8, with \"!%p{1}\"","ref","at 8"]])"));
    EXPECT_THAT(heard, ElementsAre("share", "share cancelled"));
}

TEST_F(Wrappers, AShareCarriesTheAppLinkOfANetworkThatInvites) {
    start();
    // The setting is shared by the whole process, so the old value is kept and put back before the
    // comparison.
    const std::string kept = std::exchange(BuildConfig::settings().facebookAppLinkURL, "https://app.example/z");
    const Value shared = ui::ShareView::withAppLink(
        Value::list({"t0k", "%APP_LINK_URL%/invitation?token=t0k %APP_LINK_URL%", 5}), *network());
    BuildConfig::settings().facebookAppLinkURL = kept;
    // Only the first placeholder in a text is replaced, and the number 5 passes through unchanged.
    EXPECT_EQ(json::encode(shared), R"(["t0k","https://app.example/z/invitation?token=t0k %APP_LINK_URL%",5])");
}

TEST_F(Wrappers, AnInvitationWithoutFriendsOpensTheNetworksOwnPicker) {
    G::languageMgr->loadTexts("1971#+#Join me\n1972#+#Come along\n");
    sdk.loggedIn = true;
    start();
    flush();
    heard.clear();
    // An empty list goes to appInviteDialog; with friends it is gameRequestDialog, whose
    // recipients are joined by commas into "f1,f2". Both report under the type game_request.
    network()->invite({});
    sdk.dialogOutcome = "ERROR";
    network()->invite({"f1", "f2"});
    flush();
    EXPECT_EQ(sdk.sdk->count("appInviteDialog"), 1U);
    EXPECT_THAT(callsOf("gameRequestDialog"),
                ElementsAre(R"([["message","Come along","recipients","f1,f2","title","Join me"]])"));
    EXPECT_THAT(heard, ElementsAre("game_request", "game_requestbusy"));
}

TEST_F(Wrappers, OnlyAchievementsThatTheNetworkLacksArePosted) {
    sdk.loggedIn = true;
    sdk.granted = {"publish_actions"};
    sdk.graph["/me/achievements/"] = R"({"data": [{"data": {"url": "links/b"}}]})";
    start();
    flush();
    // Of the five rows only a and c are posted: the network already lists the link of b, d has an
    // empty link and e has none.
    const auto group = completedGroup(R"([{"id": "a", "group": "friends", "fb_link": "links/a"},
        {"id": "b", "group": "friends", "fb_link": "links/b"}, {"id": "c", "group": "friends", "fb_link": "links/c"},
        {"id": "d", "group": "friends", "fb_link": ""}, {"id": "e", "group": "friends"}])");
    network()->submitAchievements({group});
    flush();
    // One without a link of its own, as most of the game's are, is not the network's.
    network()->submitAchievement(*group->getAchievements().at(4));
    flush();
    EXPECT_THAT(callsOf("postRequest"), ElementsAre(R"(["me/achievements",["achievement","links/a"]])",
                                                    R"(["me/achievements",["achievement","links/c"]])"));
    EXPECT_EQ(sdk.sdk->count("loginForPublish"), 0U);
}

TEST_F(Wrappers, PublishingWaitsForThePermissionAndNeverAsksAgainOnceDeclined) {
    sdk.loggedIn = true;
    sdk.graph["/me/achievements/"] = R"({"data": []})";
    start();
    flush();
    const Ref<quests::AchievementGroup> group =
        completedGroup(R"([{"id": "a", "group": "friends", "fb_link": "links/a"}])");
    network()->submitAchievement(*group->getAchievements().at(0));
    flush();
    EXPECT_THAT(callsOf("loginForPublish"), ElementsAre(R"([["publish_actions"]])"));
    EXPECT_EQ(sdk.sdk->count("postRequest"), 1U);

    // The permission used by the first submission is withdrawn and marked as declined. The
    // unchanged counts below show that the second submission stops before it asks the player or
    // reads the network's list.
    sdk.granted.clear();
    sdk.declined = {"publish_actions"};
    network()->submitAchievement(*group->getAchievements().at(0));
    flush();
    EXPECT_EQ(sdk.sdk->count("loginForPublish"), 1U);
    EXPECT_EQ(sdk.sdk->count("pathRequest"), 1U);
}

TEST_F(Wrappers, InvitableFriendsComePageByPage) {
    sdk.loggedIn = true;
    start();
    flush();
    sdk.graph["/me/invitable_friends"] = R"({"data": [{"id": "1", "name": "Ann",
        "picture": {"data": {"url": "https://pictures.example/1"}}}], "paging": {"next": "more", "cursors": {"after": "c1"}}})";
    PaginalRequest& friends = network()->getInvitableFriends();
    friends.requestNext();
    flush();
    // This page has a cursor but no "next", which is what marks it as the last one.
    sdk.graph["/me/invitable_friends"] =
        R"({"data": [{"id": "2", "name": "Bo"}], "paging": {"cursors": {"after": "c2"}}})";
    friends.requestNext();
    flush();
    // With the last page reached this sends nothing, so the count of pathRequest calls stays at
    // two.
    friends.requestNext();
    flush();
    EXPECT_TRUE(friends.isLast());
    const std::vector<std::string> pages = callsOf("pathRequest");
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[0], testing::Not(testing::HasSubstr("after")));
    EXPECT_THAT(pages[1], testing::HasSubstr(R"("after","c1")"));
    // The pages are joined, the nested picture is flattened to its address, and a friend without a
    // picture has no such entry.
    EXPECT_EQ(json::encode(friends.getRequestData()),
              R"([{"id":"1","name":"Ann","picture":"https://pictures.example/1"},{"id":"2","name":"Bo"}])");
}

TEST_F(Wrappers, TheGamesServiceHearsEveryStepAsAPercentage) {
    start();
    flush();
    const Ref<quests::AchievementGroup> group = completedGroup(R"([{"id": "a", "group": "friends"}])");
    games()->submitAchievement(*group->getAchievements().at(0));
    games()->showAchievements();
    EXPECT_EQ(json::encode(service.service->lastArguments("submitAchievement")), R"(["a",100])");
    EXPECT_EQ(service.service->count("showAchievements"), 1U);
}

/// Without the network's extension nothing is ever logged in or ready.
using WrappersWithoutServices = LinkTest;

TEST_F(WrappersWithoutServices, NothingIsReady) {
    G::wrappersMgr = make<WrappersManager>();
    flush();
    // The wrappers exist even without their extensions, so getDefault gives an object to call; the
    // login on it must come to nothing.
    const Ref<ISocialNetwork> network = G::wrappersMgr->getDefault<ISocialNetwork>();
    network->login();
    flush();
    EXPECT_FALSE(network->isLoggedIn());
    EXPECT_FALSE(network->isProfileReady());
    EXPECT_FALSE(G::wrappersMgr->getDefault<IAchievementsViewer>()->isLoggedIn());
}

} // namespace
} // namespace zanderly::social
