/*
 * Builds packets from the table and resolves content prices against them. An id looks up a shared
 * Packet, several ids or a multiplicator are gathered in a Multipacket, and a plain resource list
 * becomes a CostPacket of its own.
 */
#include "economy/costs/Packets.h"

#include "economy/costs/CostPacket.h"
#include "economy/costs/CostUtil.h"
#include "link/Content.h"
#include "script/ScriptError.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::economy {

void Packets::initialize() {
    _packets.clear();
    for (const Value row : G::cnt->getTable(T::PACKETS).items())
        _packets[row["id"].toText()] = make<Packet>(row);
}

Ref<IPacket> Packets::getPacket(const Value& cost, std::int32_t multiplicator) const {
    if (cost.isText())
        return combined(Value::list({cost}), multiplicator);
    if (!cost.isList()) {
        script::reportScriptError(text::format("Not a price: {}", cost));
        return nullptr;
    }
    // The first element decides how the whole list is read: text means packet ids, anything else
    // resource pairs.
    if (cost[0].isText())
        return combined(cost, multiplicator);
    return make<CostPacket>(CostUtil::multiplyResources(cost, multiplicator));
}

Ref<IPacket> Packets::named(const Value& id) const {
    if (const auto found = _packets.find(id.text()); found != _packets.end())
        return found->second;
    script::reportScriptError(text::format("Unknown packet: {}", id));
    return nullptr;
}

Ref<IPacket> Packets::combined(const Value& ids, std::int32_t multiplicator) const {
    // The shared packet itself is handed out here, keeping its id and type.
    if (ids.size() == 1 && multiplicator == 1)
        return named(ids[0]);
    const auto sum = make<Multipacket>();
    for (const Value id : ids.items()) {
        const Ref<IPacket> packet = named(id);
        // One unknown id voids the whole price, which would otherwise come out too low.
        if (!packet)
            return nullptr;
        sum->add(*packet, multiplicator);
    }
    return sum;
}

} // namespace zanderly::economy
