#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::behaviours {

/// A row of "equipments": using one of an item on an object.
class EquipmentInitializerDescriptor final : public script::InitializerDescriptor {
public:
    explicit EquipmentInitializerDescriptor(const Value& row);

    /// The item's row of the table "properties".
    const Value& getPropertyData() const { return _propertyData; }

    Ref<script::Initializer> create(script::ITarget& target) override;
    std::uint32_t getActionTime() const override;

private:
    Value _propertyData;
};

} // namespace zanderly::behaviours
