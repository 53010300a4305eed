#pragma once

#include "world/tiles/ObjectMask.h"

/// Operations on footprints. None changes the masks that it is given, and a new mask is not laid anywhere.
namespace zanderly::interaction::ObjectMaskUtil {

// A mask that has never been laid contains no tile.
bool containsTileCoords(const world::ObjectMask& mask, world::TileCoords tile);
bool containsCoords(const world::ObjectMask& mask, int column, int row);

/// The table of cells grown by a margin on every side; with `excludeMask`, only the ring that was added.
Value inflateMask(const world::ObjectMask& mask, unsigned margin, bool excludeMask = false);
world::ObjectMask inflateObjectMask(const world::ObjectMask& mask, unsigned margin, bool excludeMask = false);

/// The cells of both, laid anchor on anchor.
world::ObjectMask mergeMasks(const world::ObjectMask& a, const world::ObjectMask& b);

} // namespace zanderly::interaction::ObjectMaskUtil
