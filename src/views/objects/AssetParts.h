#pragma once

#include "base/Value.h"

#include <utility>
#include <vector>

namespace zanderly::interaction {
class BaseComponent;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// What an asset's record may join to its view: the piece of a path or a fence that takes its shape from its
/// neighbours, and the ground that it paves. The views know them only as this; start-up installs placement's answer.
class AssetParts : public virtual Object {
public:
    using Parts = std::vector<Ref<interaction::BaseComponent>>;

    /// Those that the record asks for, the ground first; none if it asks for none.
    virtual Parts make(const Value& asset, world::WorldObject& object) = 0;
    /// Nothing joins a hidden part, and the ground is laid or lifted at once.
    virtual void setVisible(const Parts& parts, bool visible) = 0;
    virtual void destroy(const Parts& parts) = 0;

    /// The answer that start-up installs with the registry and lets go of with it (app/GameSetup.cpp). Empty outside.
    static const Ref<AssetParts>& installed() { return _installed; }
    static void install(Ref<AssetParts> parts) { _installed = std::move(parts); }

private:
    static inline Ref<AssetParts> _installed;
};

} // namespace zanderly::views
