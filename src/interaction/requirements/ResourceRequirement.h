#pragma once

#include "script/requirements/RequirementDescription.h"

namespace zanderly::interaction {

/// An amount of one of the player's properties, which the action uses up.
class ResourceRequirement final : public script::MultiRequirementDescription {
public:
    ResourceRequirement(std::string propertyId, std::int32_t required);

    void update(const Ref<world::WorldObject>& object = nullptr) override;
    void commit(std::string_view source) override;
    void addFloatingTexts(std::vector<std::string>& texts) const override;
    std::string getId() const override { return _propertyId; }
    std::string_view getType() const override { return RESOURCE_REQUIREMENT; }

private:
    void constructed() override;

    std::string _propertyId;
};

} // namespace zanderly::interaction
