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
#include "world/objects/WorldObjectManager.h"

/// The sample economy, worked through the initializers that its objects offer rather than through their panels.
namespace zanderly::sample {

enum Uid {
    kField = 801,
    kScarecrow = 803,
    kWindmill,
    kBakery,
    kBarn = 810,
    kBeehive = 820,
    kBerryBush = 830,
    kDryPatch,
    kMarket = 840,
    kCollector
};

inline world::WorldObject& object(Uid uid) {
    for (const Ref<world::WorldObject>& each : G::objects->all()) {
        if (each->getUId().getId() == uid)
            return *each;
    }
    throw std::out_of_range(text::format("No object {}", static_cast<int>(uid)));
}

inline Value property(Uid uid, std::string_view key) {
    return object(uid).properties->getValue(key);
}

/// The ids of what a tap on it offers.
inline std::vector<std::string> offers(Uid uid) {
    std::vector<std::string> ids;
    if (const auto descriptor = object(uid).getInterfaceDescriptor()) {
        for (const Ref<script::Initializer>& initializer : descriptor->getAllInitializers())
            ids.push_back(initializer->getId().toText());
    }
    return ids;
}

/// `args` is a list of [key, value], written as JSON.
inline void perform(Uid uid, std::string_view id, std::string_view args = "[]") {
    for (const Ref<script::Initializer>& initializer : object(uid).getInterfaceDescriptor()->getAllInitializers()) {
        if (initializer->getId() == id) {
            initializer->addArgs(json::decode(args)).perform(object(uid));
            return;
        }
    }
    ADD_FAILURE() << id << " is not on offer";
}

/// Runs script records, written as JSON, on the object in a schedule.
inline void run(Uid uid, std::string_view records) {
    const Ref<script::Schedule> schedule = G::macros->createSchedule("predefined", "test");
    schedule->pushMacro()
        .setMembers({object(uid).getUId().getTarget()})
        .initMembers()
        .parseExpressions(json::decode(records));
    schedule->execute();
}

/// The whole length of the wait that it is in, in seconds.
inline std::uint32_t waitLength(Uid uid) {
    const auto timeout = G::macros->getScheduleForTarget(object(uid).getUId())->getTimeout();
    return timeout->getStopUnixTime() - timeout->getStartUnixTime();
}

} // namespace zanderly::sample
