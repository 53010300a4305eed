#pragma once

#include "script/targets/ITarget.h"

namespace zanderly::script {

/// A world object, held weakly: once that is destroyed, the target is an empty shell without behaviours.
///
/// A filter may begin with "category" and a name. The rest are details that must all hold: ["properties", key, value],
/// ["properties", key, operator, operand], ["satisfies", name], ["satisfies", name, value] or
/// ["satisfies", name, key, value, ...].
class TargetObject final : public ITarget {
public:
    static constexpr std::string_view TYPE = "object";
    static constexpr std::string_view CATEGORY = "category";

    /// An empty shell.
    TargetObject() = default;
    explicit TargetObject(world::WorldObject& object);
    /// A new target, which is an empty shell without an object.
    static Ref<TargetObject> of(const Ref<world::WorldObject>& object);

    bool verify(const Value& filter) override;
    Value instance() const override;
    std::string_view type() const override { return TYPE; }
    Ref<world::WorldObject> worldObject() const override;

private:
    Weak<world::WorldObject> _object;
};

} // namespace zanderly::script
