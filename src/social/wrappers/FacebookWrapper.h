#pragma once

#include "social/wrappers/Wrappers.h"

#include <optional>

namespace zanderly::extensions {
class ProfileTracker;
}

namespace zanderly::social {

class AchievementsUpdater;
class InvitableFriendsRequest;
namespace sdk {
class ProfileCallback;
}

/// The social network: login and profile, shares of the content table "feeds", invitations and achievements.
class FacebookWrapper : public ISocialNetwork, public IShare, public IAppInvite, public IAchievements {
public:
    static constexpr std::string_view ALIAS = shell::SocialAlias::FACEBOOK;
    static constexpr std::string_view USER_FRIENDS = "user_friends";

    /// Fires when the network's SDK is ready.
    WrapperSignal onInitialized;

    std::string getType() const override { return std::string(WrapperType::FACEBOOK); }
    std::string getAlias() const override { return std::string(ALIAS); }

    void login() override;
    bool isLoggedIn() const override;
    void logout() override;

    /// Only while logged in, with a profile that has an id.
    bool isProfileReady() const override;
    std::string getId() const override;
    std::string getToken() const override;
    std::string getProfilePictureUrl() const override;

    std::string getAppLinkUrl() const override;
    void invite(const std::vector<std::string>& ids) override;
    PaginalRequest& getInvitableFriends() override;

    void share(std::string_view feedId, const Value& parameters = Value::list()) override;

    void submitAchievement(const quests::Achievement& achievement) override;
    void submitAchievements(const Groups& groups) override;

    /// The feed's parameters for the share dialog: lockit numbers become their texts, and each text is filled with the
    /// parameters.
    static Value shareParameters(std::string_view feedId, const Value& parameters);

protected:
    void constructed() override;

private:
    void onSdkInitialized();
    void onLoggedInToSdk();
    void onProfileChanged(const std::optional<std::string>& id);
    void endDialog(SocialRequest request);
    void publish(const Value& links);
    void dropPublisher(AchievementsUpdater& publisher);

    Ref<InvitableFriendsRequest> _invitableFriends;
    Ref<extensions::ProfileTracker> _profileTracker;
    Ref<sdk::ProfileCallback> _profileCallback;
    std::vector<Ref<AchievementsUpdater>> _publishers;
};

} // namespace zanderly::social
