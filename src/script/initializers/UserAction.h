#pragma once

#include "script/initializers/InitializerDescriptor.h"

namespace zanderly::script {

/// A row of "user_actions": a macro on offer for every object that has the categories of its first member. Rows of
/// "custom_actions" add members' categories, arguments and costs for some of those objects.
class UserAction final : public InitializerDescriptor {
public:
    static constexpr std::string_view TYPE = "user_actions";

    explicit UserAction(const Value& row);

    /// What an object must have for the action to be offered, sorted.
    const std::vector<std::string>& getCategories() const { return _categories; }

    /// Throws `std::invalid_argument` for a row of an unknown type.
    Ref<Initializer> create(ITarget& target) override;
    std::uint32_t getActionTime() const override;
    /// Without a target, every custom action counts.
    Value getArgs(const Ref<ITarget>& target) const override;

private:
    std::vector<Value> customActionsFor(const Ref<world::WorldObject>& object) const;
    Value macroMembersData(const std::vector<Value>& customActions) const;

    std::vector<std::string> _categories;
    std::vector<Value> _customActions;
};

} // namespace zanderly::script
