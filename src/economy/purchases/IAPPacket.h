#pragma once

#include "economy/costs/IPacket.h"

namespace zanderly::economy {

/// A price paid through the platform store: one product of "iap_packets", sold as one store item. Charging it buys
/// that item; until the store has described the product, it offers to add a store account instead.
class IAPPacket final : public IPacket {
public:
    /// The product's row, and the table and id of the store item that sells it.
    IAPPacket(Value packetData, std::string itemTable, std::string itemId);

    bool canAfford() override { return true; }
    void charge(std::string_view source, Callback callback = {}) override;
    /// The store's price text; empty until the store has described the product.
    std::string getLabel() override;
    Value getRawCost() override { return Value::null(); }
    PacketTypes getType() const override { return PacketTypes::IAP_PACKET; }

    void setStoreData(Value storeData) { _storeData = std::move(storeData); }
    /// Null until the store has described the product.
    const Value& getStoreData() const { return _storeData; }
    const Value& getPacketData() const { return _packetData; }
    const std::string& itemTable() const { return _itemTable; }
    const std::string& itemId() const { return _itemId; }

private:
    Value _packetData;
    Value _storeData = Value::null();
    std::string _itemTable;
    std::string _itemId;
};

} // namespace zanderly::economy
