#pragma once

#include "base/Object.h"

#include <string_view>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

class Schedule;

/// A schedule, yet to be executed, that runs the action of that name on the object and reports it to the server.
Ref<Schedule> predefinedSchedule(world::WorldObject& object, std::string_view action);

} // namespace zanderly::script
