#pragma once

#include "base/Value.h"

namespace zanderly::script {

class ITarget;

/// Names a world object, a macro or a schedule, alike on the client and on the server. A plain value that keys ordered
/// and hashed containers; two are the same when their text forms are.
class UId {
public:
    static constexpr std::string_view SOURCE_CLIENT = "client";
    static constexpr std::string_view SOURCE_SERVER = "server";
    static constexpr std::string_view SOURCE_CONTENT = "content";
    /// Things of the player's own village have no origin.
    static constexpr std::string_view ORIGIN_FRIEND = "friend";

    /// The invalid identifier, -1[null]@null.
    UId();
    /// From a record {id, source, origin, type}. Later free numbers lie above every client number read.
    explicit UId(const Value& record);

    static UId newInvalid() { return {}; }
    /// A client identifier of the type "object", "macro" or "schedule" that has not been seen yet.
    static UId newFree(std::string_view type = "object");
    static UId fromString(std::string_view text);
    /// Starts the numbering afresh, when the whole game goes. A reload keeps counting.
    static void resetCounters();

    std::int32_t getId() const { return _id; }
    // Each is the empty text when absent.
    std::string_view getSource() const { return _source.text(); }
    std::string_view getOrigin() const { return _origin.text(); }
    std::string_view getType() const { return _type.text(); }
    /// Whether it comes from another village than the player's own.
    bool hasOrigin() const { return _origin.truthy(); }

    /// A new record {id, source, origin, type}.
    Value getRaw() const;
    /// As in 12[object]@client or 12[object]@client:friend.
    const std::string& toString() const { return _text; }

    /// A new target on what is registered under this identifier now, or none. Throws for an unknown type.
    Ref<ITarget> getTarget() const;
    /// A new target that looks this identifier up at each use, so it may name something that is made later.
    Ref<ITarget> asTarget() const;

    bool operator==(const UId& other) const { return _text == other._text; }
    auto operator<=>(const UId& other) const { return _text <=> other._text; }

private:
    UId(std::int32_t id, const Value& source, const Value& origin, const Value& type);

    std::int32_t _id;
    Value _source;
    Value _origin;
    Value _type;
    std::string _text;
};

} // namespace zanderly::script

template <>
struct std::hash<zanderly::script::UId> {
    std::size_t operator()(const zanderly::script::UId& uid) const noexcept {
        return std::hash<std::string>{}(uid.toString());
    }
};
