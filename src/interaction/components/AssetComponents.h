#pragma once

#include "views/objects/AssetParts.h"

namespace zanderly::interaction {

/// The parts of an asset's view as placement makes them: a sequencial component for a piece of a path or a fence, and
/// a background component for the ground that it paves.
class AssetComponents final : public views::AssetParts {
public:
    Parts make(const Value& asset, world::WorldObject& object) override;
    void setVisible(const Parts& parts, bool visible) override;
    void destroy(const Parts& parts) override;
};

} // namespace zanderly::interaction
