#pragma once

#include "script/requirements/RequirementDescription.h"

namespace zanderly::interaction {

/// A certain hero, who must be free.
class HeroRequirement final : public script::RequirementDescription {
public:
    explicit HeroRequirement(std::string heroId);

    /// The hero while free.
    const Ref<world::WorldObject>& getObject() const { return _free; }
    /// The hero while busy.
    const Ref<world::WorldObject>& getCandidate() const { return _candidate; }

    void update(const Ref<world::WorldObject>& object = nullptr) override;
    bool isFullfilled() const override { return static_cast<bool>(_free); }
    std::string getId() const override { return _heroId; }
    std::string_view getType() const override { return HERO_REQUIREMENT; }

private:
    void constructed() override;

    std::string _heroId;
    Ref<world::WorldObject> _free;
    Ref<world::WorldObject> _candidate;
};

} // namespace zanderly::interaction
