#pragma once

#include "base/Object.h"

#include <vector>

namespace zanderly::script {
class Initializer;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::behaviours {

/// The user actions that are possible for an animal. Each has the requirement that a mood puts on it, if any, and is
/// marked if the animal's surroundings make it earn more trust than usual.
std::vector<Ref<script::Initializer>> careActionsFor(world::WorldObject& animal);

} // namespace zanderly::behaviours
