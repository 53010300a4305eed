#pragma once

#include "base/Json.h"
#include "support/TestGame.h"

namespace zanderly {

/// The grown village as it was saved before the reward of its restored questline's first quest was handed out, which
/// the game shows again at once. The sample village has none, so that nothing stands in front of its other journeys.
inline void startGrownWithARewardToHandOut(TestGame& game) {
    game.start("grown");
    const Value state = json::decode(json::encode(game.server().village()));
    game.quit();
    for (const Value record : state["active_questlines"].items()) {
        if (record["id"] == "old_friends")
            record["completed_quests"].set("old_1", false);
    }
    game.server().saveVillage(json::encode(state));
    game.launch();
    game.awaitLoad();
}

} // namespace zanderly
