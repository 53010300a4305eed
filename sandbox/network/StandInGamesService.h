#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::sandbox {

/// Stands in for the games service: a sign-in that is asked for shows a box to confirm, a quiet one succeeds only
/// once the player has signed in before, and the achievements and leaderboard screens are boxes too. The sign-in is
/// remembered across starts.
class StandInGamesService : public platform::NativeExtension {
public:
    static constexpr std::string_view kFileName = "games_service.json";

    static Ref<StandInGamesService> install(bool withBoxes);

    explicit StandInGamesService(bool withBoxes) : _withBoxes(withBoxes) {}

    Value call(std::string_view function, Value arguments) override;

    bool isSignedIn() const;

private:
    void signIn(bool quiet);
    void setSignedIn(bool signedIn) const;
    void show(const std::string& question);

    bool _withBoxes;
    int _achievementsSubmitted = 0;
};

} // namespace zanderly::sandbox
