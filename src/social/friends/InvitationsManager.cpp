/*
 * Sends friend invitations, fetches suggested friends and raises alerts for the reward tiers that
 * the friend count has reached. Requests go out through G::c2s; the answers come back to the two
 * handlers registered on construction, which write the cool-down and the suggestions into the
 * player's identity properties before they fire the signals. Apart from that, each update of the
 * friends manager recomputes the count and the tier alerts.
 */
#include "social/friends/InvitationsManager.h"

#include "economy/alerts/AlertsManager.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TimeManager.h"
#include "social/Identity.h"
#include "social/friends/FriendsManager.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kNextInvitation = "next_invitation";
constexpr std::string_view kSuggestedFriends = "suggested_friends";
constexpr std::string_view kSuggestionTimeout = "suggestion_timeout";
constexpr std::string_view kCollectedTiers = "collected_invitation_tiers";
constexpr std::string_view kInvitationTimeout = "invitation_timeout";
constexpr std::string_view kInvitationTiers = "invitation_tiers";
constexpr std::string_view kOk = "ok";
constexpr std::string_view kInGame = "ingame";

// Registering, checking and collecting must name the same alert, so they all build its path here,
// with the tier's id as the last part.
economy::AlertPath tierPath(const Value& tier) {
    using namespace shell::AlertEnum;
    return {SOCIAL, INVITATIONS_REWARDS, tier["id"].toText()};
}

// A falsy value becomes 0, so a suggestion timeout that was never set counts as passed.
double numberOrZero(const Value& value) {
    return value.truthy() ? value.toNumber() : 0;
}

const link::Reply kSuggestions{"suggested_friends"};
const link::Reply kInvitationSent{"send_friend_invite"};

} // namespace

void InvitationsManager::constructed() {
    Object::constructed();
    link::ServerResponseManager& responses = G::dispatcher->responseMgr;
    responses.registerListener(this, kSuggestions, &InvitationsManager::handleSuggestionsRequest);
    responses.registerListener(this, kInvitationSent, &InvitationsManager::handleInvitationRequest);
}

void InvitationsManager::init() {
    G::friendsMgr->onUpdated.add(this, &InvitationsManager::recompute);
    // The signal tells only of later changes, so the friends already there are counted here.
    recompute();
}

void InvitationsManager::clean() {
    if (G::friendsMgr)
        G::friendsMgr->onUpdated.remove(this, &InvitationsManager::recompute);
    onInvitationsUpdated.removeAll();
    onSuggestionsUpdated.removeAll();
    onInvitationSendResult.removeAll();
    _invitationPending = false;
    // A reload drops the request, whose answer never comes.
    _suggestionsPending = false;
}

void InvitationsManager::recompute() {
    // Called without an argument, getCount() includes the default friends, so they too help to
    // reach a tier.
    _invitationsCount = G::friendsMgr->getCount();
    for (const Value tier : G::cnt->getParameter(kInvitationTiers).items()) {
        // A tier of value 5 opens at a count of 5. The validity check keeps a repeated
        // recomputation from registering the same alert twice.
        if (!areRewardsCollected(tier) && _invitationsCount >= tier["value"].toNumber() &&
            !G::alertsMgr->isValid(tierPath(tier)))
            G::alertsMgr->registerAlert(tierPath(tier), tier["rewards"]);
    }
    onInvitationsUpdated.dispatch();
}

void InvitationsManager::invite(const Identity& identity) {
    _invitationPending = true;
    _inviteById = true;
    G::c2s->inbox_send_friend_invite(Value::record({{"id", identity.getId()}}));
}

void InvitationsManager::inviteByToken(std::string_view token) {
    _invitationPending = true;
    // Tells the answer's handler that this invitation starts no cool-down.
    _inviteById = false;
    G::c2s->inbox_send_friend_invite(Value::record({{"token", token}}));
}

bool InvitationsManager::canInvite() const {
    // Strictly later: with a timestamp of 1000 this is false at 1000 and true at 1001.
    return getInvitationTimestamp() < G::timeMgr->getCurrentTime();
}

bool InvitationsManager::isInvitable(const Identity& identity) const {
    return &identity != G::identity.get() && !G::friendsMgr->has(identity.getId());
}

std::uint32_t InvitationsManager::getInvitationTimestamp() const {
    return G::identity->getProperties().obtain(kNextInvitation).toUint32();
}

void InvitationsManager::requestSuggestions() {
    const Identity::Properties& properties = G::identity->getProperties();
    const bool listed = properties.obtain(kSuggestedFriends).isList();
    const bool due = G::timeMgr->getCurrentTime() >= numberOrZero(properties.obtain(kSuggestionTimeout));
    // With a list at hand and a timeout of 500, nothing is asked at 499, but a new list is at 500.
    // Without a list the timeout does not matter.
    if (_suggestionsPending || (listed && !due))
        return;
    _suggestionsPending = true;
    G::c2s->suggested_friends();
}

void InvitationsManager::handleSuggestionsRequest(const Value& answer) {
    _suggestionsPending = false;
    Identity::Properties& properties = G::identity->getProperties();
    properties.change(kSuggestedFriends, answer["suggestions"]);
    properties.change(kSuggestionTimeout, answer["refresh"]);
    onSuggestionsUpdated.dispatch();
}

void InvitationsManager::handleInvitationRequest(const Value& answer) {
    _invitationPending = false;
    const std::string status = answer["status"].textOr();
    if (status == kOk && _inviteById) {
        G::analyticsMgr->sendFriendInvite(kInGame);
        // At time 1000 with a parameter of 60 this stores 1060. It comes before the dispatch, so
        // listeners already see the new cool-down.
        G::identity->getProperties().change(kNextInvitation, G::timeMgr->getCurrentTime() +
                                                                 G::cnt->getParameter(kInvitationTimeout).toNumber());
    }
    onInvitationSendResult.dispatch(status);
}

bool InvitationsManager::areRewardsCollected(const Value& tier) const {
    for (const Value id : G::property->getValue(kCollectedTiers).items()) {
        if (looseEquals(id, tier["id"]))
            return true;
    }
    return false;
}

void InvitationsManager::collectReward(const Value& tier, Point dropPosition) {
    const Value collected = G::property->getValue(kCollectedTiers);
    // The id goes into a copy, so the list that the property holds stays as it was until
    // setValue() replaces it.
    const Value list = collected.isList() ? collected.shallowCopy() : Value::list();
    list.push(tier["id"]);
    G::property->setValue(kCollectedTiers, list);
    G::alertsMgr->unregister(tierPath(tier), dropPosition);
    G::c2s->collect_invitation_reward(tier["id"]);
}

} // namespace zanderly::social
