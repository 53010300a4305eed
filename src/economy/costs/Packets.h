#pragma once

#include "base/Text.h"
#include "economy/costs/IPacket.h"

namespace zanderly::economy {

/// Turns the prices of the content into packets.
class Packets final : public virtual Object {
public:
    /// Reads the table "packets". Packets handed out earlier stay valid.
    void initialize();

    /// From a packet id, a list of ids or a resource list. Anything else, or an unknown id, is a content error and
    /// gives no packet.
    Ref<IPacket> getPacket(const Value& cost, std::int32_t multiplicator = 1) const;

private:
    Ref<IPacket> named(const Value& id) const;
    Ref<IPacket> combined(const Value& ids, std::int32_t multiplicator) const;

    text::Map<Ref<IPacket>> _packets;
};

} // namespace zanderly::economy
