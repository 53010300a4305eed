#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::interaction {

/// A row of "object_constructions": one step of building or upgrading.
class BuildingInitializerDescriptor final : public script::InitializerDescriptor {
public:
    explicit BuildingInitializerDescriptor(const Value& row);

    Ref<script::Initializer> create(script::ITarget& target) override;
    std::uint32_t getActionTime() const override;
    Value getArgs(const Ref<script::ITarget>& target) const override;
};

} // namespace zanderly::interaction
