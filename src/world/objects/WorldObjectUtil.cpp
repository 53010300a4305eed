#include "world/objects/WorldObjectUtil.h"

#include "base/Numbers.h"
#include "behaviours/slots/PositioningTile.h"
#include "shell/G.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TransformationUtil.h"

#include <algorithm>

namespace zanderly::world::WorldObjectUtil {

using TransformationUtil::worldToTile;

void sortObjectsByDistanceFromCamera(std::span<Ref<WorldObject>> objects) {
    std::ranges::stable_sort(objects, {}, [center = G::camera->getCenterPosition()](const Ref<WorldObject>& object) {
        return distance(center, object->getPosition());
    });
}

Ref<WorldObject> getNearestObject(const behaviours::IPositioning& from, std::span<const Ref<WorldObject>> objects) {
    const auto nearest = std::ranges::min_element(
        objects, {}, [origin = worldToTile(from.getPosition())](const Ref<WorldObject>& object) {
            return object->positioning ? distance(origin, worldToTile(object->positioning->getPosition())) : kInfinity;
        });
    return nearest == objects.end() ? nullptr : *nearest;
}

Value getWorldObjectPositionData(const Tile& tile, const Value& positioning) {
    if (positioning["_type_"] == behaviours::PositioningTile::kKind)
        return Value::record({{"row", tile.coords.row}, {"col", tile.coords.column}});
    return Value::record({{"x", toInt32(tile.center.x)}, {"y", toInt32(tile.center.y)}});
}

} // namespace zanderly::world::WorldObjectUtil
