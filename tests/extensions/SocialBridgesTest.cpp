/*
 * Drives the Facebook and games-service bridges against a scripted extension that writes down the
 * calls it gets, while the tests send its status events by hand. Recorders play the callbacks and
 * turn what they hear into short lines, so one list shows both the content and the order of the
 * answers. Apart from the first, each test installs the extension before its calls. The last call,
 * looked at between statuses, shows when a waiting call was let through.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "extensions/GamesServices.h"
#include "extensions/facebook/Dialogs.h"
#include "extensions/facebook/Facebook.h"
#include "extensions/facebook/GraphRequest.h"
#include "extensions/facebook/Trackers.h"
#include "support/PlatformTest.h"

namespace zanderly::extensions {
namespace {

using testing::ElementsAre;

/// Writes down whatever a bridge tells it.
struct Recorder : IInitializeCallback,
                  ILoginResultCallback,
                  IDialogCallback,
                  IGraphRequestCallback,
                  IProfileTrackerCallback,
                  GamesServices::ILoginResultCallback,
                  GamesServices::IAchievementsLoadedCallback,
                  GamesServices::IPlayerScoreLoadedCallback {
    // The logout made here joins the queue behind a login that is already waiting, so it becomes
    // the last call only after that login has been answered.
    void onInitialized() override {
        heard.emplace_back("initialized");
        Facebook::logout();
    }
    void onSuccess() override { heard.emplace_back("success"); }
    void onCancel() override { heard.emplace_back("cancel"); }
    void onError(const std::string& message) override { heard.push_back("error " + message); }
    void onError(int code, const std::string& message) override {
        heard.push_back(text::format("{} {}", code, message));
    }
    void onComplete(const Value& result) override { heard.push_back(json::encode(result)); }
    void onCurrentProfileChanged(const std::optional<Profile>& old, const std::optional<Profile>& current) override {
        heard.push_back(text::format("{} to {}", old ? old->id : "nobody", current->id));
    }
    void onSignInSuccess() override { heard.emplace_back("in"); }
    void onSignInFail(int failureCode) override { heard.push_back(text::format("failed {}", failureCode)); }
    void onSignOut() override { heard.emplace_back("out"); }
    void onResult(const std::vector<GamesServices::Achievement>& achievements) override {
        heard.push_back(text::format("{} at {}", achievements.at(0).id, achievements.at(0).progress));
    }
    void onResult(const GamesServices::Score& score) override {
        heard.push_back(text::format("{} is {}", score.playerName, score.rank));
    }

    std::vector<std::string> heard;
};

class SocialBridgesTest : public PlatformTest {
protected:
    void send(const std::string& code, const std::string& level = {}) {
        extension->sendStatus(code, level);
        flush();
    }

    // Joins the function's name and its JSON arguments, as in initialize[]. At least one call must
    // have been made.
    std::string lastCall() const {
        return extension->calls.back().function + json::encode(extension->calls.back().arguments);
    }

    Bridges bridges;
    Ref<ScriptedExtension> extension;
    const Ref<Recorder> recorder = make<Recorder>();
};

TEST_F(SocialBridgesTest, WithoutTheExtensionsEverythingIsNeutral) {
    system.details.manufacturer = "Zanderly Android";
    Facebook::initialize(recorder);
    GamesServices::initialize("google", recorder);
    GamesServices::getInstance().getAchievements(recorder);
    flush();
    EXPECT_FALSE(Facebook::isSupported() || Facebook::isLoggedIn() || GamesServices::isSupported());
    EXPECT_FALSE(GamesServices::getInstance().isSignedIn());
    // A profile is there even without the extension, as value() would throw on an empty optional.
    EXPECT_EQ(Facebook::getCurrentProfile().value().id, "");
    EXPECT_THAT(recorder->heard, ElementsAre());
}

TEST_F(SocialBridgesTest, CallsWaitForTheAnswerBeforeThemWhileTrackersHearAtOnce) {
    extension = installExtension(Facebook::kIdentifier);
    const auto tracker = make<ProfileTracker>(*recorder);
    tracker->startTracking();
    Facebook::initialize(recorder);
    Facebook::loginForRead({"user_friends"}, recorder);
    // loginForRead still waits behind initialize, so this success reaches no callback and lets
    // nothing through.
    send("FBE_AUTH_LOGIN_SUCCESS");
    EXPECT_EQ(lastCall(), "initialize[]");

    send("FBE_SDK_INITIALIZE");
    EXPECT_EQ(lastCall(), R"(loginForRead[["user_friends"]])");
    send("FBE_CURRENT_PROFILE_CHANGED", R"({"currentProfile": {"id": "7"}})");
    // This answer ends the login and lets through the logout that onInitialized queued.
    send("FBE_AUTH_LOGIN_ERROR", "denied");
    EXPECT_EQ(lastCall(), "logout[]");

    tracker->stopTracking();
    send("FBE_CURRENT_PROFILE_CHANGED", R"({"currentProfile": {"id": "8"}})");
    EXPECT_THAT(recorder->heard, ElementsAre("initialized", "nobody to 7", "error denied"));
}

TEST_F(SocialBridgesTest, ReadsTheTokensPermissions) {
    extension = installExtension(Facebook::kIdentifier);
    EXPECT_FALSE(Facebook::getCurrentAccessToken());
    // The permissions come as one bracketed text, not as a JSON list. It is split at the commas
    // with blanks kept, so [a,b, c] ends in " c", and [] gives no entries.
    extension->answer("getAccessToken", R"({"token": "t", "permissions": "[a,b, c]", "declinedPermissions": "[]"})");
    const AccessToken token = Facebook::getCurrentAccessToken().value();
    EXPECT_THAT(token.permissions, ElementsAre("a", "b", " c"));
    EXPECT_THAT(token.declinedPermissions, ElementsAre());
}

TEST_F(SocialBridgesTest, DialogsAndGraphRequestsSendFlatParametersAndSurviveAMalformedAnswer) {
    extension = installExtension(Facebook::kIdentifier);
    GameRequestDialog{.message = "Come", .recipients = {"1", "2"}}.show(recorder);
    // Parameters passed to show take the place of the dialog's own, so the quote is not sent. The
    // null is left out and the number 5 travels as the text "5".
    ShareLinkDialog{.quote = "unsent"}.show(recorder, json::decode(R"({"ref": 5, "none": 0})"));
    const auto friends = GraphRequest::newGraphPathRequest("/me", recorder, json::decode(R"({"after": null})"));
    // Each execution is a call of its own: the first gets the completion and the second the error.
    friends.execute();
    friends.execute();

    EXPECT_EQ(lastCall(), R"(gameRequestDialog[["message","Come","recipients","1,2"]])");
    send("FBE_DIALOG_ERROR", R"({"error": "busy"})");
    EXPECT_EQ(lastCall(), R"(shareLinkDialog[["ref","5"]])");
    // This answer is not valid JSON: it costs one reported error and the recorder hears nothing,
    // but the queue still moves on to the graph request.
    send("FBE_DIALOG_SUCCESS", "{");
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_EQ(lastCall(), R"(pathRequest["/me",[],"GET"])");
    // The raw field holds JSON within a JSON text, so it is decoded a second time before the
    // callback gets the value.
    send("FBE_GRAPH_REQUEST_COMPLETE", R"({"raw": "{\"data\": []}"})");
    send("FBE_GRAPH_REQUEST_ERROR", R"({"code": 190, "message": "expired"})");
    EXPECT_THAT(recorder->heard, ElementsAre("error busy", R"({"data":[]})", "190 expired"));
}

TEST_F(SocialBridgesTest, TheGamesServiceKeepsItsFirstCallbackAndQueuesItsQuestions) {
    extension = installExtension(GamesServices::kIdentifier);
    const auto late = make<Recorder>();
    GamesServices::initialize("google", recorder);
    GamesServices::initialize("other", late);
    GamesServices& service = GamesServices::getInstance();
    // Sent at once, with no sign-in answered yet, and with 100 added when the caller gives only
    // the name.
    service.submitAchievement("first");
    EXPECT_EQ(lastCall(), R"(submitAchievement["first",100])");

    service.getAchievements(recorder);
    service.getPlayerScore("levels", GamesServices::LeaderboardVariant::LEADERBOARD_WEEKLY, recorder);
    // A failed sign-in is told to the first callback but does not drop the questions; the score
    // still waits until the achievements have loaded.
    send("GSE_AUTH_SIGN_IN_FAIL", "4");
    EXPECT_EQ(lastCall(), "getAchievements[]");
    send("GSE_ACHIEVEMENTS_LOADED", R"([{"id": "first", "progress": 40}])");
    EXPECT_EQ(lastCall(), R"(getPlayerScore["levels",1])");
    send("GSE_PLAYER_SCORE_LOADED", R"({"player": "Ada", "rank": 3})");
    EXPECT_THAT(recorder->heard, ElementsAre("failed 4", "first at 40", "Ada is 3"));
    EXPECT_THAT(late->heard, ElementsAre());
}

} // namespace
} // namespace zanderly::extensions
