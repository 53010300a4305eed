#pragma once

#include "script/behaviours/IBehaviour.h"
#include "script/properties/ObjectStorage.h"
#include "script/properties/Properties.h"

namespace zanderly::script {

/// The player's resources and counters, `G::property`, with the storages that they fill and provide.
class PlayerProperties final : public Properties, public IBehaviour {
public:
    using Properties::Properties;

    Ref<ITarget> getTarget() const override { return Properties::getTarget(); }
    /// Adopts the "properties" of the player state.
    void init() override;
    void destroy() override;
    void setup(Value properties) override;

    /// Made empty on first use.
    Storage& getStorage(std::string_view name);
    /// The ids of the properties that the player has some of; with a name, only those that fill that storage.
    std::vector<std::string> stored(std::string_view storage = {}) const;

    /// Whether paying a resource list would leave every property at or above its `minimum`.
    bool canCharge(const Value& cost) const;
    /// Pays a resource list, whether or not it can be afforded, and tells analytics of each change with its source.
    void charge(const Value& cost, std::string_view source);
    /// Whether the amount fits. Pass the same limits for all rewards that must fit together.
    bool canStore(std::string_view id, std::int32_t amount, RunningLimits& limits) const;

private:
    void constructed() override;
    Ref<Properties> actionProperties() override { return this; }
    void updateStorages(std::string_view key, const Value& oldValue, const Value& newValue);

    text::Map<Ref<Storage>> _storages;
    ObjectStorages _propertyStorages;
};

} // namespace zanderly::script
