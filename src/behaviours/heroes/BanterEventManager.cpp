/*
 * Starts banters from two sources: listeners that react to the player's deeds, and a timer that
 * polls for requests. init sets up a listener for each trigger row and starts the first wait; each
 * poll then arms the next one. Both paths pick a hero through availableHero and pass the banter on
 * by script, one as an action and the other as a macro schedule. clean gives up the timer and
 * destroys the listeners.
 */
#include "behaviours/heroes/BanterEventManager.h"

#include "behaviours/heroes/ControllerHero.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "platform/Timer.h"
#include "script/language/ReusableContext.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "script/uris/Listener.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/RandomUtil.h"
#include "shell/T.h"
#include "shell/logging/Logger.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"

#include <algorithm>
#include <limits>

namespace zanderly::behaviours {
namespace {

namespace Logger = shell::Logger;
using shell::RandomUtil;

// The poll's waits are given in seconds, while the timer takes milliseconds.
constexpr platform::Millis kSecond = 1000;
constexpr std::string_view kPollParameter = "hero_banter_resource_poll";

/// A row of "hero_banter_triggers". It never completes.
class BanterListener final : public script::Listener {
public:
    BanterListener(const Value& row, script::RequirementTargetDescriptor& descriptor)
        : Listener(row["id"].toText(), descriptor.getUri(), 0, std::numeric_limits<std::int32_t>::max(), false),
          _targetDescriptor(descriptor) {}

    bool accepts(script::ITarget& target, const Ref<script::ExecutionContext>& context) override {
        // The row's target alone decides whether an event counts; the listener adds no condition
        // of its own.
        return _targetDescriptor->holds(target, context);
    }
    std::int32_t getPriority() const override { return PRIORITY_BANTER; }

private:
    Ref<script::RequirementTargetDescriptor> _targetDescriptor;
};

/// Of those who have nothing to say at present, the one with the lowest id.
Ref<script::ITarget> availableHero() {
    Ref<world::WorldObject> first;
    for (const Ref<world::WorldObject>& object : G::categories->getObjectsFromCategories({"hero"})) {
        const auto hero = object->controller<ControllerHero>();
        // An object without a ControllerHero counts as available. Taking the lowest id makes the
        // choice independent of the list's order: of the free heroes 7, 3 and 5 it is 3.
        if ((!hero || hero->isBanterAvailable()) && (!first || object->getUId().getId() < first->getUId().getId()))
            first = object;
    }
    if (!first)
        return nullptr;
    Logger::debug("hero_banters:banter_available_hero(hero={})", first->toString());
    return make<script::TargetObject>(*first);
}

void speak(const Value& banter) {
    Logger::debug("banter_dispatch(banter={})", banter);
    // With no free hero the trigger passes unheard; nothing is queued for later.
    if (const auto hero = availableHero()) {
        const Value action = Value::record({{"type", "action"},
                                            {"name", "banter"},
                                            {"target", 0},
                                            {"args", Value::list({Value::list({"banter", banter})})}});
        script::ReusableContext::of(Value::list({action}))->executeTargets({hero});
    }
}

} // namespace

void BanterEventManager::init() {
    for (const Value row : G::cnt->getTable(T::HERO_BANTER_TRIGGERS).items()) {
        const auto descriptor = make<script::RequirementTargetDescriptor>(row["type"], row["target"]);
        // The details are filled in before the listener is built, because its constructor reads
        // the descriptor's URI.
        _triggers.push_back(make<BanterListener>(row, descriptor->fillUriDetails()));
        // The banter is captured by value, as the row is gone after this pass of the loop.
        _triggers.back()->updated.add(this, [banter = row["banter"]] { speak(banter); });
    }
    schedulePoll("offset");
}

void BanterEventManager::clean() {
    _requestTimer = nullptr;
    // The member is emptied before the first listener is destroyed, so a second clean finds
    // nothing to do.
    for (const Ref<script::Listener>& trigger : std::exchange(_triggers, {}))
        trigger->destroy();
}

void BanterEventManager::schedulePoll(std::string_view range) {
    const Value seconds = G::cnt->getParameter(kPollParameter)[range];
    // Without a usable range no timer is armed. A bad "offset" means that polling never starts,
    // and a bad "interval" makes the current poll the last.
    if (!seconds.isList() || seconds.size() < 2) {
        G::handleContentError(shell::InfoType::MISSING_PROPERTIES,
                              Value::record({{"table", T::PARAMETERS}, {"id", kPollParameter}, {"properties", range}}));
        return;
    }
    // A range of no time would poll in every turn.
    const int delay = std::max(1, RandomUtil::getRandomNumber(seconds[0].toInt32(), seconds[1].toInt32()));
    // Runs once, so that each wait gets a fresh random length: a range of [60, 120] gives 60000 to
    // 120000 milliseconds.
    _requestTimer = make<platform::Timer>(delay * kSecond, 1);
    _requestTimer->completed.add(this, &BanterEventManager::requestPoll);
    _requestTimer->start();
}

void BanterEventManager::requestPoll() {
    // Arms the next wait before anything can return early; otherwise one poll without a free hero
    // or a request would end the polling.
    schedulePoll("interval");
    const Value requests = Value::list();
    // Gathers the request rows regardless of their locks, which are not looked at here.
    for (const Value row : G::cnt->getTable(T::HERO_BANTERS).items())
        if (row["type"] == shell::BANTER_TYPE_REQUEST)
            requests.push(row["id"]);
    const auto hero = availableHero();
    if (!hero || requests.empty())
        return;

    Logger::debug("requestPoll");
    const auto schedule = G::macros->createSchedule("predefined", "banter_resource");
    schedule->pushMacro().setMembers({hero}).initMembers().addExpressions(
        *interaction::singleActionScript("banter_resource"));
    // With three requests the number runs from 1 to 3, and the subtraction turns it into an index
    // from 0 to 2. requests is known not to be empty at this point.
    schedule->push("banter", requests[RandomUtil::getRandomNumber(1, static_cast<int>(requests.size())) - 1]).execute();
}

} // namespace zanderly::behaviours
