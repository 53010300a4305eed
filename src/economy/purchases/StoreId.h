#pragma once

#include "base/Value.h"

namespace zanderly::economy {

/// A product of the platform store. The store knows it by its full id; the content and the caches use the short one.
class StoreId {
public:
    /// Either form, in any case.
    explicit StoreId(std::string_view text);
    /// From a row of "iap_packets".
    static StoreId ofPacket(const Value& row);

    /// What every full id begins with: the runtime's word and the application id, each followed by a point.
    static std::string prefix();

    const std::string& shortId() const { return _shortId; }
    std::string fullId() const { return prefix() + _shortId; }

private:
    std::string _shortId;
};

} // namespace zanderly::economy
