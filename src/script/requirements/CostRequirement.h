#pragma once

#include "script/requirements/RequirementDescription.h"

namespace zanderly::script {

class Price;

/// The price of an action: a packet id, a list of them, or a resource list.
class CostRequirement final : public RequirementDescription {
public:
    explicit CostRequirement(Value cost) : _cost(std::move(cost)) {}

    /// As a resource list.
    Value getCost() const;

    void update(const Ref<world::WorldObject>& object = nullptr) override;
    bool isFullfilled() const override;
    void commit(std::string_view source) override;
    void addFloatingTexts(std::vector<std::string>& texts) const override;
    std::string_view getType() const override { return COST_REQUIREMENT; }

private:
    void constructed() override;

    Value _cost;
    /// Empty for a price that the content does not know, which nobody can pay.
    Ref<Price> _price;
};

} // namespace zanderly::script
