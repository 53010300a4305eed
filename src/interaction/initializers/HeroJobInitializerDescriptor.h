#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::interaction {

/// A row of "hero_jobs" or "hero_quest_jobs": sending its hero to work. `create` dresses the button for the hut.
class HeroJobInitializerDescriptor final : public script::InitializerDescriptor {
public:
    HeroJobInitializerDescriptor(std::string_view table, const Value& row);

    Ref<script::Initializer> create(script::ITarget& target) override;
    std::uint32_t getActionTime() const override;
    Value getArgs(const Ref<script::ITarget>& target) const override;
};

} // namespace zanderly::interaction
