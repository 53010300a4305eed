#pragma once

#include "social/wrappers/Wrappers.h"

namespace zanderly::social {

/// The platform's games service: a quiet sign-in at start, its own achievements and leaderboard screens.
class GamesServicesWrapper : public IAchievementsViewer, public ILeaderboardsViewer {
public:
    // The services that the bridge can talk to.
    static constexpr std::string_view GOOGLE_PLAY_SERVICES_GAMES = "google";
    static constexpr std::string_view AMAZON_GAME_CIRCLE = "amazon";
    static constexpr std::string_view APPLE_GAME_CENTER = "ios";

    std::string getType() const override { return std::string(WrapperType::GOOGLE_PLAY_GAMES_SERVICES); }

    void login() override;
    bool isLoggedIn() const override;
    void logout() override;

    void showAchievements() override;
    /// Every step of an achievement, as a whole percentage.
    void submitAchievement(const quests::Achievement& achievement) override;
    /// The service learns of achievements step by step only.
    void submitAchievements(const Groups&) override {}

    void showLeaderboard(std::string_view leaderboardId) override;
    void submitScore(std::string_view leaderboardId, std::uint32_t value) override;

protected:
    void constructed() override;

private:
    class SignIn;
    void onSignedIn();
};

} // namespace zanderly::social
