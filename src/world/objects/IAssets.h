#pragma once

#include "script/behaviours/BaseObjectBehaviour.h"

namespace zanderly::world {

/// The list of assets that a world object's view shows: its assets slot, which the behaviours implement. The front one
/// is the main asset.
class IAssets : public script::BaseObjectBehaviour {
public:
    using BaseObjectBehaviour::BaseObjectBehaviour;

    virtual const Value& all() const = 0;
    /// Null beyond the end.
    virtual Value getData(std::size_t index = 0) const = 0;

    void dropAsset() { popAsset(); }
    /// Null if there is none.
    virtual Value popAsset() = 0;
    /// The object gets a copy, since the record may be content.
    virtual void pushAsset(const Value& record) = 0;
};

} // namespace zanderly::world
