#pragma once

#include "base/Object.h"
#include "world/tiles/TileCoords.h"

#include <string>
#include <vector>

namespace zanderly::world {
class IInteractable;
class ObjectMask;
class Tile;
} // namespace zanderly::world

namespace zanderly::interaction {

/// Makes something on the map look different by what stands around it. It looks at a few tiles near its owner, and
/// `G::components` has it look again when something happens on one of them.
class BaseComponent : public virtual Object {
public:
    /// Where its partners are: among the objects and the thing being placed, or among the pavements.
    enum Kind { OBJECT_COMPONENT, PAVEMENT_COMPONENT };

    /// What others test to decide whether they join it.
    const std::string& getType() const { return _type; }
    Kind getKind() const { return _kind; }

    /// Nothing joins an invisible one. It does not update by this.
    void setVisible(bool visible) { _visible = visible; }
    /// Looks at the tiles of the neighbour mask, and calls `interact` for each that holds a partner.
    virtual void update();
    virtual void destroy();

protected:
    BaseComponent(world::IInteractable& owner, std::string type, Kind kind);
    void constructed() override;

    virtual bool interactsWith(std::string_view type) const = 0;
    virtual void interact(world::TileCoords partner) = 0;
    /// The tiles to look at, around its own as the anchor; null for none.
    virtual const world::ObjectMask* getNeighboursMask() const = 0;

    /// Visible, and not destroyed.
    bool isActive() const { return _visible && _owner; }
    world::IInteractable& getOwner() const { return *_owner; }
    world::TileCoords ownTile() const;

private:
    friend class ComponentIndex;

    bool findsPartnerOn(world::Tile& tile) const;
    bool hasPartner(const world::IInteractable& other) const;

    Weak<world::IInteractable> _owner;
    std::string _type;
    Kind _kind;
    bool _visible = true;
    /// Its key in the index, which updates older components first.
    std::uint64_t _serial = 0;
};

using Components = std::vector<Ref<BaseComponent>>;

} // namespace zanderly::interaction
