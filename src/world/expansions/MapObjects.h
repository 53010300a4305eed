#pragma once

#include "base/Value.h"

namespace zanderly::link {
class Content;
}

// How the objects of the game maps come to the expansions that hold them.
namespace zanderly::world {

/// Lists on each expansion's row, under the id of each game map, that map's objects that lie in its square.
void distributeMapObjects(const Value& maps, const Value& expansions);

/// Has every install of content do so before anyone reads its tables.
void distributeMapObjectsAtEachInstall(link::Content& content);

} // namespace zanderly::world
