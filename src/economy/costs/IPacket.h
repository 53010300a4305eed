#pragma once

#include "script/requirements/Price.h"

namespace zanderly::economy {

enum class PacketTypes { REGULAR_PACKET, COST_PACKET, MULTIPACKET, IAP_PACKET };

/// A price.
class IPacket : public script::Price {
public:
    /// The text for a price button.
    virtual std::string getLabel() = 0;
    virtual PacketTypes getType() const = 0;
};

} // namespace zanderly::economy
