#include "shell/GameState.h"

#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "world/village/GameManager.h"
#include "world/village/VisitManager.h"

#include <stdexcept>

namespace zanderly::shell {

void GameState::init() {
    G::eventBus->addEventListener(GameStateChanging::TYPE, this, &GameState::handleRequest);
    _state = NORMAL_MODE;
    G::gameMgr->setGridVisibility(false);
}

void GameState::switchToNormalMode() {
    G::eventBus->dispatchEvent(GameStateChanging(NORMAL_MODE));
}

void GameState::activateMoveMode() {
    G::eventBus->dispatchEvent(GameStateChanging(MOVE_MODE));
}

bool GameState::allows(std::string_view mode) const {
    if (isVisit(mode))
        return !isInMoveMode();
    return mode == MOVE_MODE ? isInNormalMode() : mode == NORMAL_MODE && !isInNormalMode();
}

void GameState::handleRequest(const GameStateChanging& request) {
    if (!allows(request.getState()))
        throw std::logic_error("Illegal state transition!");

    const bool wasVisiting = isInVisitMode();
    _state = request.getState();
    if (isInVisitMode())
        visit(request.getStateData());
    else if (wasVisiting)
        comeHome(request.getStateData());
    else
        G::gameMgr->setGridVisibility(isInMoveMode());
    G::eventBus->dispatchEvent(GameStateChanged(_state));
}

void GameState::visit(const Value& data) {
    if (_state == FRIEND_VISIT_MODE)
        G::uris->notification({"friend", "visited"}, *make<script::TargetFriend>(data["friend_id"].textOr()))
            .dispatch();
    G::visitMgr->changeVillage({data["objects"], data["expansions"]});
}

void GameState::comeHome(const Value& data) {
    G::playerState.set("macros", data["macros"]);
    G::playerState.set("schedule", data["schedule"]);
    G::visitMgr->changeVillage({data["objects"], data["expansions"], data["macros"], data["schedule"]});
}

} // namespace zanderly::shell
