#pragma once

#include "economy/costs/IPacket.h"

namespace zanderly::economy {

/// A price that is a resource list. When the player is short, charging it opens the missing-requirements popup.
class CostPacket : public IPacket {
public:
    explicit CostPacket(Value cost) : _cost(std::move(cost)) {}

    bool canAfford() override;
    void charge(std::string_view source, Callback callback = {}) override;
    std::string getLabel() override;
    Value getRawCost() override { return _cost; }
    PacketTypes getType() const override { return PacketTypes::COST_PACKET; }

protected:
    Value _cost;
};

/// A named price: a row of the table "packets".
class Packet : public CostPacket {
public:
    explicit Packet(const Value& row) : CostPacket(row["cost"]), _id(row["id"].textOr()) {}

    const std::string& getId() const { return _id; }
    PacketTypes getType() const override { return PacketTypes::REGULAR_PACKET; }

private:
    std::string _id;
};

/// The sum of named prices, each taken a number of times.
class Multipacket final : public CostPacket {
public:
    Multipacket() : CostPacket(Value::list()) {}

    /// Throws `std::invalid_argument` for a store pack.
    void add(IPacket& packet, std::int32_t count);

    PacketTypes getType() const override { return PacketTypes::MULTIPACKET; }

private:
    struct Member {
        Ref<IPacket> packet;
        double count;
    };

    void updateCost();

    std::vector<Member> _packets;
};

} // namespace zanderly::economy
