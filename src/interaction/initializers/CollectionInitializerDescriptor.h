#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::interaction {

/// A row of "collections": trading in one of each element. Its initializer answers true once it has started.
class CollectionInitializerDescriptor final : public script::InitializerDescriptor {
public:
    explicit CollectionInitializerDescriptor(const Value& row);

    Ref<script::Initializer> create(script::ITarget& target) override;
    std::uint32_t getActionTime() const override;
    Value getArgs(const Ref<script::ITarget>& target) const override;
};

} // namespace zanderly::interaction
