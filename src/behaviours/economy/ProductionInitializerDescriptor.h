#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::behaviours {

/// A row of "productions": paying the ingredients and putting it in the queue.
class ProductionInitializerDescriptor final : public script::InitializerDescriptor {
public:
    explicit ProductionInitializerDescriptor(const Value& row);

    Ref<script::Initializer> create(script::ITarget& target) override;
    std::uint32_t getActionTime() const override;
    Value getArgs(const Ref<script::ITarget>& target) const override;
};

} // namespace zanderly::behaviours
