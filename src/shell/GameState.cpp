/*
 * Holds the game mode and changes it through the event bus. The switching methods only dispatch a
 * request; `handleRequest` checks it, stores the mode, has the village follow and then announces
 * the change. `init` must therefore run on the present bus before a request can have an effect.
 */
#include "shell/GameState.h"

#include "shell/EventBus.h"
#include "shell/G.h"

#include <stdexcept>

namespace zanderly::shell {

void GameState::init() {
    G::eventBus->addEventListener(GameStateChanging::TYPE, this, &GameState::handleRequest);
    _state = NORMAL_MODE;
    _village.showGrid(false);
}

void GameState::switchToNormalMode() {
    G::eventBus->dispatchEvent(GameStateChanging(NORMAL_MODE));
}

void GameState::activateMoveMode() {
    G::eventBus->dispatchEvent(GameStateChanging(MOVE_MODE));
}

// A visit may start from home or from another visit, but not while moving. Moving starts only from
// normal, and normal is refused when it is already the mode, as is an unknown name.
bool GameState::allows(std::string_view mode) const {
    if (isVisit(mode))
        return !isInMoveMode();
    return mode == MOVE_MODE ? isInNormalMode() : mode == NORMAL_MODE && !isInNormalMode();
}

void GameState::handleRequest(const GameStateChanging& request) {
    if (!allows(request.getState()))
        throw std::logic_error("Illegal state transition!");

    // Read before `_state` is overwritten, since it alone tells a return from a visit, which
    // rebuilds the village, from the end of a move, which only hides the grid.
    const bool wasVisiting = isInVisitMode();
    _state = request.getState();
    if (isInVisitMode())
        _village.visit(_state, request.getStateData());
    else if (wasVisiting)
        _village.comeHome(request.getStateData());
    else
        _village.showGrid(isInMoveMode());
    G::eventBus->dispatchEvent(GameStateChanged(_state));
}

} // namespace zanderly::shell
