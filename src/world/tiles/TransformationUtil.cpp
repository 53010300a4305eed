/*
 * Carries points through a chain of conversions: stage to world by the camera's zoom and the
 * object layer's position, world to tile by the inverse matrix, and tile point to address by
 * division. The longer conversions are built from the short ones, so the pointer, the screen
 * centre and tile lookups share the same steps. Those that touch the stage need `G::camera` and
 * the installed layers.
 */
#include "world/tiles/TransformationUtil.h"

#include "shell/G.h"
#include "shell/StageUtil.h"
#include "vexlin/scene/Node.h"
#include "world/WorldLayers.h"
#include "world/camera/Camera.h"

namespace zanderly::world::TransformationUtil {
namespace {

constexpr double TILEMAP_ROTATION_ANGLE = kPi / 4;
constexpr double TILEMAP_SCALEY_FACTOR = 0.48;

Point objectLayerPosition() {
    return WorldLayers::installed().worldLayer(WorldLayers::Layer::Object).position();
}

} // namespace

const Matrix& transformMtx() {
    // The turn must come before the squash, which then acts on the world's vertical. One tile edge
    // of 52.5 units spans about 37.1 across and 17.8 in height.
    static const Matrix matrix = Matrix().rotate(TILEMAP_ROTATION_ANGLE).scale(1, TILEMAP_SCALEY_FACTOR);
    return matrix;
}

const Matrix& inverseTransformMtx() {
    static const Matrix matrix = transformMtx().inverted();
    return matrix;
}

Point tileToWorld(Point tilePoint) {
    return transformMtx().transformPoint(tilePoint);
}

Point worldToTile(Point worldPoint) {
    return inverseTransformMtx().transformPoint(worldPoint);
}

Point worldToStage(Point worldPoint) {
    return (worldPoint + objectLayerPosition()) * G::camera->currentZoom();
}

Point stageToWorld(Point stagePoint) {
    // Undoes `worldToStage` in reverse order: the layer's position is in world units, so the zoom
    // goes first.
    return stagePoint / G::camera->currentZoom() - objectLayerPosition();
}

Point tileCoordsToWorld(TileCoords coords) {
    return tileToWorld(coords.bounds().center());
}

Point tileCoordsToStage(TileCoords coords) {
    return worldToStage(tileCoordsToWorld(coords));
}

TileCoords tilePointToCoords(Point tilePoint, Rounding rounding) {
    // At 50 units, 50 / 52.5 is about 0.95: truncating gives index 0, rounding gives 1.
    const auto index = [rounding](double units) {
        return toInt32(rounding == Rounding::Nearest ? roundHalfUp(units / kTileSize) : units / kTileSize);
    };
    return {.column = index(tilePoint.x), .row = index(tilePoint.y)};
}

TileCoords getTileCoordsUnderPoint(Point worldPoint, Rounding rounding) {
    return tilePointToCoords(worldToTile(worldPoint), rounding);
}

TileCoords mouseToTileCoords() {
    return getTileCoordsUnderPoint(stageToWorld(platform::stage().pointer()));
}

TileCoords screenCenterToTileCoords() {
    return getTileCoordsUnderPoint(
        stageToWorld({shell::StageUtil::stageWidth() / 2, shell::StageUtil::stageHeight() / 2}));
}

Point screenCenterToWorld() {
    return tileCoordsToWorld(screenCenterToTileCoords());
}

Tile& getTileUnderPoint(Point worldPoint, Rounding rounding) {
    // The result is a reference, so the address is clamped before the lookup, and the map must
    // already be initialised.
    TileCoords coords = getTileCoordsUnderPoint(worldPoint, rounding);
    coords.clampCoordsToMap();
    return *G::getTileByCoords(coords);
}

Tile& stageToTile(Point stagePoint) {
    return getTileUnderPoint(stageToWorld(stagePoint));
}

} // namespace zanderly::world::TransformationUtil
