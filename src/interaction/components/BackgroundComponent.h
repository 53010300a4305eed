#pragma once

#include "interaction/components/BaseComponent.h"
#include "interaction/components/ComponentEvents.h"
#include "world/tiles/ObjectMask.h"

namespace zanderly::interaction {

/// Paves the ground under an object. A master paves its footprint. A slave also paves a strip that reaches over to a
/// master of the same pavement within the range of its map listeners.
class BackgroundComponent final : public BaseComponent {
public:
    static constexpr std::string_view BACKGROUND_MASTER_COMPONENT = "master";
    static constexpr std::string_view BACKGROUND_SLAVE_COMPONENT = "slave";

    /// The component that an asset record asks for, or none. An unknown type throws `std::invalid_argument`.
    static Ref<BackgroundComponent> createBackgroundComponent(const Value& asset, world::IInteractable& owner);

    /// From an asset's record {type, target}, whose target names the pavement's clip.
    BackgroundComponent(world::IInteractable& owner, const Value& background);

    /// Takes its pavements up, and lays them where the owner is now, unless it is invisible.
    void update() override;
    void destroy() override;

private:
    bool interactsWith(std::string_view type) const override;
    void interact(world::TileCoords partner) override { _master = partner; }
    const world::ObjectMask* getNeighboursMask() const override { return _range ? &*_range : nullptr; }

    void addPavements();
    /// Answers those that it has taken up.
    Pavements cleanPavements();
    void announce(Pavements touched) const;

    std::string _target;
    /// Only a slave has one.
    std::optional<world::ObjectMask> _range;
    /// The last tile of a master that the last look has found.
    std::optional<world::TileCoords> _master;
    Pavements _laid;
};

} // namespace zanderly::interaction
