#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "base/Value.h"
#include "shell/Enums.h"

#include <cstdint>

namespace zanderly::quests {
class Achievement;
class AchievementGroup;
} // namespace zanderly::quests

// The faces of the outside services. A wrapper is one service, and takes on the faces that the service supports.
namespace zanderly::social {

class PaginalRequest;
struct SocialRequest;

namespace WrapperType = shell::WrapperType;

/// Signals of a wrapper carry its type.
using WrapperSignal = Signal<const std::string&>;

/// One outside service.
class IWrapper : public virtual Object {
public:
    virtual std::string getType() const = 0;
};

/// A service that the player logs in to.
class IAuthenticate : public virtual IWrapper {
public:
    /// Fires after each successful login.
    WrapperSignal onLoggedIn;
    WrapperSignal onLoggedOut;

    virtual void login() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logout() = 0;
};

/// A service that keeps the player's achievements.
class IAchievements : public virtual IAuthenticate {
public:
    using Groups = std::vector<Ref<quests::AchievementGroup>>;

    virtual void submitAchievement(const quests::Achievement& achievement) = 0;
    virtual void submitAchievements(const Groups& groups) = 0;
};

/// A social network, on which the player has a profile.
class ISocialNetwork : public virtual IAuthenticate {
public:
    /// Fires when the profile became known after a login.
    WrapperSignal onProfileReady;

    virtual bool isProfileReady() const = 0;
    virtual std::string getId() const = 0;
    virtual std::string getToken() const = 0;
    /// A short fixed name of the network.
    virtual std::string getAlias() const = 0;
    virtual std::string getProfilePictureUrl() const = 0;
};

/// A service whose dialogs end with a `SocialRequest`.
class IRequestDialogs : public virtual IAuthenticate {
public:
    /// Fires when a dialog ends, in the order of priority.
    Signal<const std::string&, const SocialRequest&> onRequestResult;
};

/// A service that shares the rows of the content table "feeds".
class IShare : public virtual IRequestDialogs {
public:
    /// The parameters fill the feed's numbered placeholders.
    virtual void share(std::string_view feedId, const Value& parameters = Value::list()) = 0;
};

/// A service that invites friends to the game.
class IAppInvite : public virtual IRequestDialogs {
public:
    /// An empty list lets the player pick the friends in the service's own dialog.
    virtual void invite(const std::vector<std::string>& ids) = 0;
    virtual std::string getAppLinkUrl() const = 0;
    virtual PaginalRequest& getInvitableFriends() = 0;
};

/// A service with its own achievements screen.
class IAchievementsViewer : public virtual IAchievements {
public:
    virtual void showAchievements() = 0;
};

/// A service that keeps scores.
class ILeaderboards : public virtual IAuthenticate {
public:
    virtual void submitScore(std::string_view leaderboardId, std::uint32_t value) = 0;
};

/// A service with its own leaderboard screens.
class ILeaderboardsViewer : public virtual ILeaderboards {
public:
    virtual void showLeaderboard(std::string_view leaderboardId) = 0;
};

} // namespace zanderly::social
