#pragma once

#include "base/Text.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/language/Macro.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "script/targets/ITarget.h"
#include "shell/G.h"
#include "support/Journey.h"
#include "support/ScriptTest.h"
#include "world/objects/WorldObject.h"

/// The sample economy, worked through the initializers that its objects offer rather than through their panels.
namespace zanderly::sample {

inline Value property(std::string_view name, std::string_view key) {
    return Journey::object(name)->properties->getValue(key);
}

/// The ids of what a tap on it offers.
inline std::vector<std::string> offers(std::string_view name) {
    std::vector<std::string> ids;
    if (const auto descriptor = Journey::object(name)->getInterfaceDescriptor()) {
        for (const Ref<script::Initializer>& initializer : descriptor->getAllInitializers())
            ids.push_back(initializer->getId().toText());
    }
    return ids;
}

/// Throws if a tap on it does not offer that.
inline Ref<script::Initializer> offered(std::string_view name, std::string_view id) {
    for (const auto& initializer : Journey::object(name)->getInterfaceDescriptor()->getAllInitializers()) {
        if (initializer->getId() == id)
            return initializer;
    }
    throw std::out_of_range(text::format("{} does not offer {}", name, id));
}

/// `args` is a list of [key, value], written as JSON.
inline void perform(std::string_view name, std::string_view id, std::string_view args = "[]") {
    offered(name, id)->addArgs(json::decode(args)).perform(Journey::object(name));
}

/// Runs script records, written as JSON, on the object in a schedule.
inline void run(std::string_view name, std::string_view records) {
    const Ref<script::Schedule> schedule = G::macros->createSchedule("predefined", "test");
    schedule->pushMacro()
        .setMembers({Journey::object(name)->getUId().getTarget()})
        .initMembers()
        .parseExpressions(json::decode(records));
    schedule->execute();
}

/// The whole length of the wait that it is in, in seconds.
inline std::uint32_t waitLength(std::string_view name) {
    const auto timeout = G::macros->getScheduleForTarget(Journey::object(name)->getUId())->getTimeout();
    return timeout->getStopUnixTime() - timeout->getStartUnixTime();
}

} // namespace zanderly::sample
