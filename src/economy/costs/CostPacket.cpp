/*
 * Charges prices held as resource lists, and sums named prices into one such list. Every check,
 * label and charge reads _cost, so a Multipacket has to refresh it whenever its members change.
 */
#include "economy/costs/CostPacket.h"

#include "economy/costs/CostUtil.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/Screens.h"

namespace zanderly::economy {

bool CostPacket::canAfford() {
    return CostUtil::canAffordList(_cost);
}

void CostPacket::charge(std::string_view source, Callback callback) {
    if (!canAfford()) {
        // The popup may retry after this call has ended, so the closure holds the packet and its
        // own copy of the source. A retry checks the price afresh.
        const auto retry = [packet = Ref(this), source = std::string(source), callback] {
            packet->charge(source, callback);
        };
        G::screens->showMissingCost(_cost, retry);
        return;
    }
    CostUtil::charge(_cost, source);
    if (callback)
        callback();
}

std::string CostPacket::getLabel() {
    return link::LockitUtil::getCostText(_cost);
}

void Multipacket::add(IPacket& packet, std::int32_t count) {
    if (packet.getType() == PacketTypes::IAP_PACKET)
        throw std::invalid_argument("Cannot add IAPPacket to Multipacket");
    // Found by identity: the same packet added with 1 and then 2 is one member with count 3.
    auto member = std::ranges::find(_packets, Ref<IPacket>(packet), &Member::packet);
    if (member == _packets.end())
        member = _packets.insert(member, {packet, 0});
    member->count += count;
    updateCost();
}

void Multipacket::updateCost() {
    _cost = Value::list();
    for (const auto& [packet, count] : _packets)
        CostUtil::sumCosts(_cost, CostUtil::multiplyResources(packet->getRawCost(), count));
}

} // namespace zanderly::economy
