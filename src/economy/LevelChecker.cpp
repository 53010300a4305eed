/*
 * Compares the player's experience with the level table and carries out each level-up that is due.
 * The check runs once at init and again whenever picked-up rewards contain experience. It takes
 * both numbers from the player's properties, so the experience must already be booked there when
 * the event arrives. clean undoes the listening that init began.
 */
#include "economy/LevelChecker.h"

#include "economy/drops/DropManager.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/events/ScreenEvents.h"
#include "shell/events/WorldEvents.h"

namespace zanderly::economy {
namespace {

using shell::RewardsEvent;
namespace GameEnum = shell::GameEnum;

void reachLevel(std::int32_t level, const Value& rewards) {
    G::analyticsMgr->sendPropertyChangeArray(rewards, link::PropertySourcesEnum::LEVEL_UP);
    // The drop is set up before the popup opens, so it is already waiting for that popup to close.
    G::dropMgr->delayedDropAtScreenCenter(rewards, shell::PopupClosedEvent::TYPE,
                                          DropManager::popupNamed(shell::PopupEnum::LEVEL_UP_POPUP));
    G::c2s->request_level_up();
    G::analyticsMgr->sendLevelUp(level);
    G::screens->openPopup(shell::PopupEnum::LEVEL_UP_POPUP, level);
    // The property is written last and still holds the old level during the calls above, which is
    // why the new level is passed to them.
    G::property->setValue(GameEnum::LEVEL, level);
}

// One check can pass several levels. With 250 experience at level 3 and thresholds of 100, 200 and
// 400 in rows 3, 4 and 5, it reaches levels 4 and 5 and stops at 400. Experience equal to the
// threshold is enough.
void checkLevel() {
    const std::int32_t xp = G::property->getValue(GameEnum::XP).toInt32();
    for (std::int32_t level = G::property->getValue(GameEnum::LEVEL).toInt32();; ++level) {
        const Value row = G::cnt->getData(T::LEVELS, std::to_string(level));
        const std::int32_t threshold = row["next_level_xp"].toInt32();
        // A threshold of zero or less ends the climb. Otherwise such a row would be passed with
        // any experience and the loop would run on.
        if (threshold <= 0 || threshold > xp)
            return;
        reachLevel(level + 1, row["rewards"]);
    }
}

} // namespace

void LevelChecker::init() {
    G::eventBus->addEventListener(RewardsEvent::REWARDS_PICKED_UP, this, &LevelChecker::onRewardsPickedUp);
    checkLevel();
}

void LevelChecker::clean() {
    G::eventBus->removeEventListeners(this);
}

void LevelChecker::onRewardsPickedUp(const RewardsEvent& event) {
    for (const Value pair : event.getRewards().items()) {
        // One entry of experience is enough, since checkLevel reads the total and not the amount
        // in the event. Returning here keeps it to one check for each event.
        if (pair[0] == GameEnum::XP)
            return checkLevel();
    }
}

} // namespace zanderly::economy
