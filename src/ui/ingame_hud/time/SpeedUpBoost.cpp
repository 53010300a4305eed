/*
 * Prices a schedule's wait, offers the boosts the player owns and carries out either way of
 * shortening it. Both actions keep one order: charge the player, tell the server, then update the
 * local schedule. A failed charge stops before the server or the schedule hears of it.
 */
#include "ui/ingame_hud/time/SpeedUpBoost.h"

#include "base/Numbers.h"
#include "economy/costs/CostUtil.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/session/ClientToServer.h"
#include "script/properties/PlayerProperties.h"
#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/TimeManager.h"
#include "ui/ingame_hud/IngameHud.h"

#include <algorithm>
#include <cmath>

namespace zanderly::ui {
namespace {

constexpr std::string_view kSource = "hasten";
constexpr int kSecondsToAMinute = 60;
constexpr int kSecondsToAnHour = 3600;

int ownedOf(const Value& boostId) {
    return G::property->getValue(boostId.toText()).toInt32();
}

double secondsOf(const Value& boostId) {
    return G::cnt->getData(T::SPEEDUP_BOOSTS, boostId)["time"].toNumber();
}

} // namespace

// The timeout is taken once here and read by the getters, so an instance serves the wait that was
// running when it was made.
SpeedUpBoost::SpeedUpBoost(script::Schedule& schedule) : _schedule(schedule), _timeout(schedule.getTimeout()) {}

std::vector<Value> SpeedUpBoost::getAvailableBoosts() {
    std::vector<Value> rows = G::cnt->getTable(T::SPEEDUP_BOOSTS).items().toVector();
    std::erase_if(rows, [](const Value& row) { return ownedOf(row["id"]) <= 0; });
    // Rows without a priority count as 0, and equal priorities keep their table order.
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row["priority"].orElse(0).toNumber(); });
    return rows;
}

std::string SpeedUpBoost::getBoostFormattedTime(std::int32_t seconds) {
    const bool inHours = seconds >= kSecondsToAnHour;
    return link::LockitUtil::getTextWithParameters(
        G::cnt->getLockit(inHours ? TextIds::HOURS_SHORT : TextIds::MINUTES_SHORT),
        {seconds / (inHours ? kSecondsToAnHour : kSecondsToAMinute)});
}

Value SpeedUpBoost::getHastenCost() const {
    return _timeout->getHastenCost();
}

double SpeedUpBoost::getRemainingTime() const {
    return _timeout->getStopUnixTime() - G::timeMgr->getCurrentTime();
}

int SpeedUpBoost::getMaxBoostCount(const Value& boostId) const {
    // With 1000 seconds left, 300-second boosts round up to 4, but a player with 3 gets 3. The
    // lower limit of 1 applies once the time is up.
    return std::min(ownedOf(boostId), std::max(1, toInt32(std::ceil(getRemainingTime() / secondsOf(boostId)))));
}

std::uint32_t SpeedUpBoost::getInitializerTextId() const {
    const Value row = _schedule->getInitializerData();
    // The first non-zero id wins, so a name on the data stack overrides the row's tooltip texts.
    for (const Value& candidate :
         {_schedule->getDataStack().peek("name_text_id"), row["tooltip_text_id"], row["tooltip_details"]["text_id"]}) {
        if (candidate.toUint32() != 0)
            return candidate.toUint32();
    }
    return 0;
}

bool SpeedUpBoost::hasten() const {
    if (!economy::CostUtil::checkAndCharge(getHastenCost(), kSource))
        return false;
    G::c2s->hasten(_schedule->getUId().getRaw());
    IngameHud::destroyCurrent();
    _schedule->hasten();
    return true;
}

bool SpeedUpBoost::hastenBoost(const Value& boostId, int amount) const {
    if (!economy::CostUtil::checkAndCharge(Value::list({Value::list({boostId, amount})}), kSource))
        return false;
    G::c2s->hasten_boost(_schedule->getUId().getRaw(), boostId, amount);
    // Compared with the time left before the schedule takes the boost: two of 300 seconds close
    // the panel at 600 left, but not at 601.
    if (secondsOf(boostId) * amount >= getRemainingTime())
        IngameHud::destroyCurrent();
    _schedule->hastenBoost(boostId, amount);
    return true;
}

} // namespace zanderly::ui
