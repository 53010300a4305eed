#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "economy/alerts/AlertPath.h"
#include "shell/Enums.h"

#include "social/inbox/InboxMessage.h"
#include <optional>

namespace zanderly::social {

/// The messages of one type: those the player sent and those the player received, and the count that its alert shows.
class InboxGroup {
public:
    explicit InboxGroup(std::string_view type);

    const std::string& type() const { return _type; }
    int count() const { return _count; }

    std::vector<InboxMessage> sent;
    std::vector<InboxMessage> received;

    /// Takes the number, or without one the number received, and shows it in the alert tree.
    void recount(std::optional<int> count = {});
    /// Only keeps the number, for an alert tree that is not built yet.
    void keep(int count) { _count = count; }

private:
    std::string _type;
    economy::AlertPath _alertPath;
    int _count = 0;
};

/// The player's social messages as the server keeps them, by type. While the social book is closed the server's
/// counters feed the alerts; while it is open the full list does. Answers go to the server in batches.
class InboxManager : public virtual Object {
public:
    static constexpr std::string_view ALL = "all";
    static constexpr std::string_view SENT = shell::InboxCategory::SENT;
    static constexpr std::string_view RECEIVED = shell::InboxCategory::RECEIVED;

    /// Fires after a full list was applied.
    Signal<> onMessagesUpdated;

    void init();
    void clean();

    /// Asks for the full list.
    void update();
    void accept(std::string_view id);
    void reject(std::string_view id);
    /// Forgets an expired message without telling the server.
    void timeout(std::string_view id);
    void flush();
    void removeAll();

    std::vector<InboxMessage> obtain(std::string_view type, std::string_view category = RECEIVED);
    bool has(std::string_view type, std::string_view category = RECEIVED);

    // The server's "get_messages", "message_counter", "accepted_message" and "delete_messages".
    void handleMessagesUpdate(const Value& data);
    void handleCountersUpdate(const Value& data);
    void handleAcceptingStatus(const Value& data);
    void handleRejectingStatus(const Value&) {}

protected:
    void constructed() override;

private:
    InboxGroup& groupOf(std::string_view type);
    std::vector<InboxMessage>& listOf(InboxGroup& group, const InboxMessage& message);
    /// Whether it was known.
    bool removeMessage(std::string_view id);
    bool passes(const InboxMessage& message) const;

    text::Map<InboxMessage> _messages;
    /// Made when a type is first met, and kept for the process.
    text::Map<InboxGroup> _groups;
    std::vector<std::string> _accepted;
    std::vector<std::string> _rejected;
    bool _fullList = false;
    /// The server tells the counts with the player's identity, before the game and its alert tree have started.
    bool _started = false;
};

} // namespace zanderly::social
