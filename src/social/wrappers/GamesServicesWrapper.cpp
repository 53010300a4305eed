/*
 * Adapts the platform's games bridge to the wrapper faces. Requests go straight to the bridge's
 * single instance, and its sign-in answers come back through a callback object that raises the
 * wrapper's login signals. The first sign-in starts during construction, while later ones come
 * through login().
 */
#include "social/wrappers/GamesServicesWrapper.h"

#include "extensions/GamesServices.h"
#include "quests/achievements/Achievement.h"
#include "shell/G.h"
#include "social/wrappers/WrappersManager.h"

#include <cmath>

namespace zanderly::social {
namespace {

extensions::GamesServices& service() {
    return extensions::GamesServices::getInstance();
}

} // namespace

/// The bridge keeps its sign-in callback for the life of the process, so this one holds the wrapper weakly.
class GamesServicesWrapper::SignIn final : public extensions::GamesServices::ILoginResultCallback {
public:
    explicit SignIn(GamesServicesWrapper& wrapper) : _wrapper(wrapper) {}

    void onSignInSuccess() override {
        // An answer that arrives after the wrapper is gone is dropped.
        if (_wrapper)
            _wrapper->onSignedIn();
    }
    // A failed sign-in raises no signal, so listeners only ever hear of successes and sign-outs.
    void onSignInFail(int) override {}
    void onSignOut() override {
        if (_wrapper)
            _wrapper->onLoggedOut.dispatch(_wrapper->getType());
    }

private:
    Weak<GamesServicesWrapper> _wrapper;
};

void GamesServicesWrapper::constructed() {
    IWrapper::constructed();
    // The callback is handed over before signIn(), so that the answer has a receiver.
    extensions::GamesServices::initialize(GOOGLE_PLAY_SERVICES_GAMES, make<SignIn>(*this));
    service().signIn(true);
}

void GamesServicesWrapper::onSignedIn() {
    // The order of preference changes before the signal, so a listener that asks for the default
    // wrapper already gets this one.
    G::wrappersMgr->setDefault(*this);
    onLoggedIn.dispatch(getType());
}

void GamesServicesWrapper::login() {
    service().signIn(false);
}

bool GamesServicesWrapper::isLoggedIn() const {
    return service().isSignedIn();
}

void GamesServicesWrapper::logout() {
    service().signOut();
}

void GamesServicesWrapper::showAchievements() {
    service().showAchievements();
}

void GamesServicesWrapper::submitAchievement(const quests::Achievement& achievement) {
    // Cut off, not rounded: a progress of 0.999 gives 99.9 and is sent as 99, so unfinished steps
    // do not show as 100.
    const double percent = std::trunc(achievement.getProgress() * 100);
    service().submitAchievement(achievement.getId(), Value(percent).toUint32());
}

void GamesServicesWrapper::showLeaderboard(std::string_view leaderboardId) {
    service().showLeaderboard(leaderboardId);
}

void GamesServicesWrapper::submitScore(std::string_view leaderboardId, std::uint32_t value) {
    service().submitScore(leaderboardId, value);
}

} // namespace zanderly::social
