#pragma once

#include "base/Geometry.h"
#include "base/Value.h"

namespace zanderly::vexlin {
class Material;
class Node;
} // namespace zanderly::vexlin

namespace zanderly::world {

/// A picture, on the map, of something that comes with a locked plot; it takes no touches. The views make it.
class ExpansionPreview : public virtual Object {
public:
    virtual void setMaterial(vexlin::Material& material) = 0;
    virtual void destroy() = 0;

    using Maker = Ref<ExpansionPreview> (*)(vexlin::Node& layer, const Value& assets, Point at);

    /// A constant of this type in the view's source file registers it for the whole run.
    struct Registration {
        explicit Registration(Maker maker) { _maker = maker; }
    };

    /// The assets drawn at that place of the layer; none without the views.
    static Ref<ExpansionPreview> show(vexlin::Node& layer, const Value& assets, Point at) {
        return _maker ? _maker(layer, assets, at) : nullptr;
    }

private:
    static inline Maker _maker = nullptr;
};

} // namespace zanderly::world
