#pragma once

#include "base/Value.h"

#include <set>

namespace zanderly::script {
class ITarget;
class Properties;
} // namespace zanderly::script

namespace zanderly::world {

/// Keeps an object of the player's own listed on the URI tree under its "core" and its "shop_objects", where quests,
/// hints and the shop's limits count it.
class WorldObjectPersist : public virtual Object {
public:
    explicit WorldObjectPersist(script::Properties& properties);

    /// Lists it again, which has the listeners there test it anew.
    void dispatch();
    /// Withdraws it from wherever it was listed.
    void destroy();

private:
    void constructed() override;
    void handleChange(std::string_view key, const Value& oldValue, const Value& newValue);
    void persist(std::string_view key, const std::string& value);

    Ref<script::Properties> _properties;
    Ref<script::ITarget> _target;
    std::set<std::pair<std::string, std::string>> _persisted;
};

} // namespace zanderly::world
