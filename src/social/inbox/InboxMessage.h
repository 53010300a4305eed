#pragma once

#include "base/Value.h"

namespace zanderly::social {

/// A view of one social message as the server keeps it: an invitation, or the answer to one.
class InboxMessage {
public:
    explicit InboxMessage(Value raw) : _raw(std::move(raw)) {}

    const Value& raw() const { return _raw; }
    std::string id() const { return _raw["id"].toText(); }
    std::string type() const { return _raw["message_type"].textOr(); }
    std::string senderId() const { return _raw["sender_id"].toText(); }
    std::string receiverId() const { return _raw["receiver_id"].toText(); }
    std::int32_t sendTimestamp() const { return _raw["sending_timestamp"].toInt32(); }
    std::int32_t expirationTimestamp() const { return _raw["expires_timestamp"].toInt32(); }
    Value params() const { return _raw["params"]; }

private:
    Value _raw;
};

} // namespace zanderly::social
