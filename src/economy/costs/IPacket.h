#pragma once

#include "base/Value.h"

#include <functional>

namespace zanderly::economy {

enum class PacketTypes { REGULAR_PACKET, COST_PACKET, MULTIPACKET, IAP_PACKET };

/// A price.
class IPacket : public virtual Object {
public:
    using Callback = std::function<void()>;

    virtual bool canAfford() = 0;
    /// Pays and then calls back: at once, after the player has bought what was missing, or never. The source is for
    /// analytics, and may be empty.
    virtual void charge(std::string_view source, Callback callback = {}) = 0;
    /// The text for a price button.
    virtual std::string getLabel() = 0;
    /// The resource list, which must not be changed; null for a store pack.
    virtual Value getRawCost() = 0;
    virtual PacketTypes getType() const = 0;
};

} // namespace zanderly::economy
