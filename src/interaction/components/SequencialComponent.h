#pragma once

#include "interaction/components/BaseComponent.h"
#include "world/tiles/ObjectMask.h"

#include <bitset>

namespace zanderly::interaction {

/// A piece of one tile that joins its neighbours of the same type, by playing the animation named after them.
class SequencialComponent : public BaseComponent {
public:
    static constexpr std::string_view SEQUENCIAL_COMPONENT_PATH = "path";
    static constexpr std::string_view SEQUENCIAL_COMPONENT_COURTYARD = "courtyard";
    /// The animation of a piece that joins nothing.
    static constexpr std::string_view kAlone = "start";

    /// Which of the eight tiles around hold a partner, clockwise from the north: n, ne, e, es, s, sw, w, wn.
    using Neighbours = std::bitset<8>;

    /// The piece that an asset record asks for, or none.
    static Ref<SequencialComponent> createSequencialComponent(const Value& asset, world::IInteractable& owner,
                                                              Kind kind = OBJECT_COMPONENT);

    void update() override;
    /// Where the next piece would continue the line: opposite a neighbour, or without any at the given position.
    Point getNextComponentAnticipatedPosition(Point position) const;

protected:
    SequencialComponent(world::IInteractable& owner, std::string_view type, Kind kind, const Value& neighboursMask)
        : BaseComponent(owner, std::string(type), kind), _mask(neighboursMask) {}

    virtual std::string getSequencialName(Neighbours neighbours) const = 0;

private:
    bool interactsWith(std::string_view type) const override { return type == getType(); }
    void interact(world::TileCoords partner) override;
    const world::ObjectMask* getNeighboursMask() const override { return &_mask; }

    world::ObjectMask _mask;
    Neighbours _neighbours;
};

/// Joins on its four sides: "start", "n", "ne", "nes" and so on.
class SequencialPathComponent final : public SequencialComponent {
public:
    SequencialPathComponent(world::IInteractable& owner, Kind kind);

private:
    std::string getSequencialName(Neighbours neighbours) const override;
};

/// Also fills each corner around which all three tiles are joined: "courtyard_ne", "s_courtyard_ne" and so on.
class SequencialCourtyardComponent final : public SequencialComponent {
public:
    SequencialCourtyardComponent(world::IInteractable& owner, Kind kind);

    static std::string nameOf(Neighbours neighbours);

private:
    std::string getSequencialName(Neighbours neighbours) const override { return nameOf(neighbours); }
};

} // namespace zanderly::interaction
