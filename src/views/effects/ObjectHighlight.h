#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::views {

/// Lifts an object, and those that take part in its action, above the village, and fades what stands around it.
/// There is at most one at a time.
class ObjectHighlight final : public virtual Object {
public:
    /// Takes the present highlight away first; without an object it does only that.
    static void create(const Ref<world::WorldObject>& object);
    static void clean();

private:
    using Objects = std::vector<Ref<world::WorldObject>>;

    struct HiddenObject {
        Weak<world::WorldObject> object;
        double previousAlpha;
    };

    struct HighlightedObject {
        Weak<world::WorldObject> object;
        Weak<vexlin::Node> previousLayer;
    };

    void fadeAround(const world::WorldObject& object, Objects spared);
    void lift(world::WorldObject& object);
    void undo();

    std::vector<HighlightedObject> _highlightedObjects;
    std::vector<HiddenObject> _hiddenObjects;
};

} // namespace zanderly::views
