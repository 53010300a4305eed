#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::social {

class Identity;

/// Friend invitations through the game server, their cool-down, the suggested friends, and the reward tiers that more
/// friends open.
class InvitationsManager : public virtual Object {
public:
    /// Fires after each recomputation of the tiers.
    Signal<> onInvitationsUpdated;
    Signal<> onSuggestionsUpdated;
    /// Fires with the status of each answer to an invitation.
    Signal<const std::string&> onInvitationSendResult;

    void init();
    void clean();

    void invite(const Identity& identity);
    void inviteByToken(std::string_view token);
    /// Whether the cool-down after the last invitation from a player card has passed.
    bool canInvite() const;
    /// Neither the player nor a friend.
    bool isInvitable(const Identity& identity) const;
    bool isPending() const { return _invitationPending; }
    std::uint32_t getInvitationTimestamp() const;
    int getInvitationsCount() const { return _invitationsCount; }

    void requestSuggestions();

    bool areRewardsCollected(const Value& tier) const;
    void collectReward(const Value& tier, Point dropPosition);

    /// The server's "suggested_friends" and "send_friend_invite".
    void handleSuggestionsRequest(const Value& answer);
    void handleInvitationRequest(const Value& answer);

protected:
    void constructed() override;

private:
    void recompute();

    bool _inviteById = false;
    bool _invitationPending = false;
    bool _suggestionsPending = false;
    int _invitationsCount = 0;
};

} // namespace zanderly::social
