#pragma once

#include "base/Value.h"

namespace zanderly::platform {
class ExtensionContext;
struct StatusEvent;
} // namespace zanderly::platform

namespace zanderly::extensions {

class RequestQueue;

/// The platform's games service: signing in, achievements and leaderboards. Before `initialize`, and without the
/// extension, nothing happens and no callback is ever called.
class GamesServices : public virtual Object {
public:
    static constexpr std::string_view kIdentifier = "com.quindle.GamesServices";

    enum class LeaderboardVariant { LEADERBOARD_DAILY = 0, LEADERBOARD_WEEKLY = 1, LEADERBOARD_ALL_TIME = 2 };

    /// As the service reports it; the numbers mean what the service says.
    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        int type = 0;
        int state = 0;
        int progress = 0;
        int overall = 0;
    };

    /// The player's entry in a leaderboard.
    struct Score {
        std::string playerName;
        int rank = 0;
        int score = 0;
    };

    /// Hears of every sign-in and sign-out.
    class ILoginResultCallback : public virtual Object {
    public:
        virtual void onSignInSuccess() = 0;
        virtual void onSignInFail(int failureCode) = 0;
        virtual void onSignOut() = 0;
    };

    /// Hears the answer to `getAchievements`.
    class IAchievementsLoadedCallback : public virtual Object {
    public:
        virtual void onResult(const std::vector<Achievement>& achievements) = 0;
    };

    /// Hears the answer to `getPlayerScore`.
    class IPlayerScoreLoadedCallback : public virtual Object {
    public:
        virtual void onResult(const Score& score) = 0;
    };

    /// Throws if `getInstance` has made one.
    GamesServices();

    static bool isSupported();
    /// Only the first call counts. The callback is kept for the life of the process.
    static void initialize(std::string_view serviceType, Ref<ILoginResultCallback> callback = {});
    static GamesServices& getInstance();

    /// A quiet one shows none of the service's screens.
    void signIn(bool quiet) const { call("signIn", {quiet}); }
    void signOut() const { call("signOut"); }
    bool isSignedIn() const { return call("isSignedIn") == true; }

    void showAchievements() const { call("showAchievements"); }
    /// The progress is a percentage.
    void submitAchievement(std::string_view id, std::uint32_t progress = 100) const {
        call("submitAchievement", {id, progress});
    }
    void showLeaderboard(std::string_view id) const { call("showLeaderboard", {id}); }
    void submitScore(std::string_view id, std::uint32_t score) const { call("submitScore", {id, score}); }

    // These wait their turn in one queue.
    void getAchievements(Ref<IAchievementsLoadedCallback> callback);
    void getPlayerScore(std::string_view id, LeaderboardVariant variant, Ref<IPlayerScoreLoadedCallback> callback);

private:
    Value call(std::string_view function, std::initializer_list<Value> arguments = {}) const;
    void onStatus(const platform::StatusEvent& event);

    Ref<platform::ExtensionContext> _context;
    Ref<RequestQueue> _queue;
    Ref<ILoginResultCallback> _signInCallback;
};

} // namespace zanderly::extensions
