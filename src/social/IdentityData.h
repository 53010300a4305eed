#pragma once

#include "base/Value.h"

namespace zanderly::social {

/// A view of one of an account's villages.
class IdentityStateData {
public:
    explicit IdentityStateData(Value raw) : _raw(std::move(raw)) {}

    std::string id() const { return _raw["id"].textOr(); }
    std::int32_t lastActionTime() const { return _raw["last_action_time"].toInt32(); }
    std::int32_t level() const { return _raw["level"].toInt32(); }
    std::string registrationDevice() const { return _raw["registration_device"].textOr(); }
    std::uint32_t registrationTime() const { return _raw["registration_time"].toUint32(); }

private:
    Value _raw;
};

/// A view of the badge that an identity wears: a tier, earned with an animal.
class IdentityBadgeData {
public:
    explicit IdentityBadgeData(Value raw = Value::record()) : _raw(std::move(raw)) {}

    const Value& raw() const { return _raw; }
    Value getId() const { return _raw["id"]; }
    void setId(const Value& tierId) { _raw.set("id", tierId); }
    Value getAnimalId() const { return _raw["animal_id"]; }
    void setAnimalId(const Value& animalId) { _raw.set("animal_id", animalId); }

    /// The badge's tier among those of the parameter "badges_tiers", or null.
    Value getData() const;

private:
    Value _raw;
};

} // namespace zanderly::social
