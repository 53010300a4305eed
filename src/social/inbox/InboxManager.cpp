/*
 * Keeps the player's social messages and the counts shown in the alert tree. Counters from the
 * server set the counts until update() asks for the full list; from then on counters are ignored
 * and the counts come from the received messages, until removeAll() switches back. Accepting or
 * rejecting takes a message out of the map and its group at once and queues its id, and flush()
 * sends the queues.
 */
#include "social/inbox/InboxManager.h"

#include "economy/alerts/AlertsManager.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/Common.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "social/Identity.h"
#include "social/IdentityManager.h"
#include "social/friends/FriendsManager.h"

#include <algorithm>

namespace zanderly::social {
namespace {

// The inbox is there from the start to hear these.
const link::Reply kMessages{"get_messages", link::Reply::Unheard::IsAnError};
const link::Reply kCounters{"message_counter", link::Reply::Unheard::IsAnError};
const link::Reply kAccepted{"accepted_message"};
const link::Reply kDeleted{"delete_messages"};
constexpr std::string_view kInvitation = shell::InboxType::INVITE_SENT;

// Element 0 of each pair becomes the key and element 1 the value, so [["a", 3]] gives a record
// with a = 3.
Value pairsToRecord(const Value& pairs) {
    return shell::Common::arrayToDict(pairs, 0, 1);
}

} // namespace

InboxGroup::InboxGroup(std::string_view type)
    : _type(type), _alertPath({shell::AlertEnum::SOCIAL, shell::AlertEnum::INVITATIONS_INBOX, type}) {}

// A given 0 is not the same as no number: it clears the alert even if received messages are
// listed. Sent messages never count.
void InboxGroup::recount(std::optional<int> count) {
    _count = count.value_or(static_cast<int>(received.size()));
    if (_count > 0)
        G::alertsMgr->registerAlert(_alertPath, {}, Value::record({{"count", _count}}));
    else if (G::alertsMgr->isValid(_alertPath))
        G::alertsMgr->unregister(_alertPath);
}

void InboxManager::constructed() {
    Object::constructed();
    link::ServerResponseManager& responses = G::dispatcher->responseMgr;
    // From the start: the server tells the counts with the player's identity.
    responses.registerListener(this, kCounters, &InboxManager::handleCountersUpdate);
    responses.registerListener(this, kAccepted, &InboxManager::handleAcceptingStatus);
    responses.registerListener(this, kDeleted, &InboxManager::handleRejectingStatus);
}

void InboxManager::init() {
    G::dispatcher->responseMgr.registerListener(this, kMessages, &InboxManager::handleMessagesUpdate);
    _started = true;
    for (auto& [type, group] : _groups)
        group.recount(group.count());
}

// Undoes only what init() registered. The counter listener stays, and with _started off its
// numbers are kept without touching the alert tree.
void InboxManager::clean() {
    if (G::dispatcher && G::dispatcher->responseMgr.isRegistered(this, kMessages, &InboxManager::handleMessagesUpdate))
        G::dispatcher->responseMgr.unregister(this, kMessages, &InboxManager::handleMessagesUpdate);
    _started = false;
    removeAll();
}

void InboxManager::update() {
    G::c2s->inbox_get_messages(ALL);
    _fullList = true;
}

void InboxManager::accept(std::string_view id) {
    // Only a known message is queued, so a second answer to the same one, or an answer after its
    // timeout, sends nothing.
    if (removeMessage(id))
        _accepted.emplace_back(id);
}

void InboxManager::reject(std::string_view id) {
    if (removeMessage(id))
        _rejected.emplace_back(id);
}

void InboxManager::timeout(std::string_view id) {
    // A view that runs out may do so again when it comes back into sight, after the message has gone.
    removeMessage(id);
}

void InboxManager::flush() {
    // The exchange empties the queue as it is sent, so no id goes out twice.
    if (!_accepted.empty())
        G::c2s->inbox_accept_messages(Value::listOf(std::exchange(_accepted, {})));
    if (!_rejected.empty())
        G::c2s->inbox_reject_messages(Value::listOf(std::exchange(_rejected, {})));
}

// Answers not yet flushed are dropped, so flush() has to come first if they matter. The groups
// stay, with their counts and alerts, until the next recount.
void InboxManager::removeAll() {
    _fullList = false;
    _messages.clear();
    for (auto& [type, group] : _groups) {
        group.sent.clear();
        group.received.clear();
    }
    _accepted.clear();
    _rejected.clear();
}

// Even a query through obtain() or has() makes the group of a new type.
InboxGroup& InboxManager::groupOf(std::string_view type) {
    const auto found = _groups.find(type);
    if (found != _groups.end())
        return found->second;
    return _groups.emplace(std::string(type), InboxGroup(type)).first->second;
}

std::vector<InboxMessage>& InboxManager::listOf(InboxGroup& group, const InboxMessage& message) {
    return G::identity->isAliasOf(message.senderId()) ? group.sent : group.received;
}

bool InboxManager::removeMessage(std::string_view id) {
    const auto found = _messages.find(id);
    if (found == _messages.end())
        return false;
    // A copy, because the erase destroys the entry while its type, sender and id are still needed
    // to find it in the group.
    const InboxMessage message = found->second;
    _messages.erase(found);
    InboxGroup& group = groupOf(message.type());
    std::erase_if(listOf(group, message), [&](const InboxMessage& listed) { return listed.id() == message.id(); });
    group.recount();
    return true;
}

// Returns a copy, so a caller may accept or reject messages while going through it. Any category
// but SENT gives the received ones.
std::vector<InboxMessage> InboxManager::obtain(std::string_view type, std::string_view category) {
    InboxGroup& group = groupOf(type);
    return category == SENT ? group.sent : group.received;
}

bool InboxManager::has(std::string_view type, std::string_view category) {
    return !obtain(type, category).empty();
}

// An invitation is refused if both ends are the same account, or if either end is already a
// friend. Other types pass.
bool InboxManager::passes(const InboxMessage& message) const {
    if (message.type() != kInvitation)
        return true;
    const std::string sender = message.senderId();
    const std::string receiver = message.receiverId();
    if (G::identityMgr->obtain(sender)->isAliasOf(receiver))
        return false;
    return !G::friendsMgr->has(sender) && !G::friendsMgr->has(receiver);
}

void InboxManager::handleMessagesUpdate(const Value& data) {
    // An answer that arrives after removeAll() is ignored.
    if (!_fullList)
        return;
    for (const Value record : pairsToRecord(data)["messages"].items()) {
        const InboxMessage message(record);
        if (!_messages.contains(message.id())) {
            _messages.emplace(message.id(), message);
            InboxGroup& group = groupOf(message.type());
            listOf(group, message).push_back(message);
        }
        // This only queues the rejection; the flush after the loop sends them all as one batch.
        if (!passes(message))
            reject(message.id());
    }
    flush();
    // Every group is recounted, even one without messages in this list, so that a number left by
    // the counters gives way to the real size.
    for (auto& [type, group] : _groups)
        group.recount();
    onMessagesUpdated.dispatch();
}

void InboxManager::handleCountersUpdate(const Value& data) {
    if (_fullList)
        return;
    for (const Field field : pairsToRecord(data).fields()) {
        InboxGroup& group = groupOf(field.key.text());
        if (_started)
            group.recount(field.value.toInt32());
        else
            group.keep(field.value.toInt32());
    }
}

void InboxManager::handleAcceptingStatus(const Value&) {
    // Friends follow from the player's relations, so the identity is fetched again after an
    // acceptance.
    G::c2s->get_identity();
}

} // namespace zanderly::social
