#pragma once

#include "shell/events/IngameEvent.h"

#include <functional>

namespace zanderly::shell {

/// An event about a game mode, which the server hears as {state}.
class GameStateEvent : public IngameEvent {
public:
    const std::string& getState() const { return _state; }

protected:
    GameStateEvent(std::string_view type, std::string_view state) : IngameEvent(type), _state(state) {}

private:
    QueuedEvent::ServerData serverData() const override {
        return [state = _state] { return Value::record({{"state", state}}); };
    }

    std::string _state;
};

/// Asks for another game mode. The data of a visit or a return holds the village to show.
class GameStateChanging : public GameStateEvent {
public:
    static constexpr std::string_view TYPE = "game_state_change_request";

    explicit GameStateChanging(std::string_view state, Value stateData = nullptr)
        : GameStateEvent(TYPE, state), _stateData(std::move(stateData)) {}

    const Value& getStateData() const { return _stateData; }

private:
    Value _stateData;
};

/// The game mode has changed.
class GameStateChanged : public GameStateEvent {
public:
    static constexpr std::string_view TYPE = "game_state_change";

    explicit GameStateChanged(std::string_view state) : GameStateEvent(TYPE, state) {}
};

/// Whether the player is at home, moving something, or visiting. It changes only on a request over the event bus, and
/// a request for a change that is not allowed throws.
class GameState : public virtual Object {
public:
    static constexpr std::string_view NORMAL_MODE = "normal";
    static constexpr std::string_view MOVE_MODE = "move";
    static constexpr std::string_view FRIEND_VISIT_MODE = "friend";
    static constexpr std::string_view NEIGHBOUR_VISIT_MODE = "neighbour";

    /// What a change of mode does to the village, which the world answers: the grid shows in the move mode, a visit
    /// lays out another's village from the request's data, and coming home the player's own.
    struct Village {
        std::function<void(bool visible)> showGrid;
        std::function<void(std::string_view mode, const Value& data)> visit;
        std::function<void(const Value& data)> comeHome;
    };

    explicit GameState(Village village) : _village(std::move(village)) {}

    /// Listens on the present event bus and goes to the normal mode, unannounced.
    void init();

    const std::string& getCurrentState() const { return _state; }
    bool isInNormalMode() const { return _state == NORMAL_MODE; }
    bool isInMoveMode() const { return _state == MOVE_MODE; }
    bool isInVisitMode() const { return isVisit(_state); }

    void switchToNormalMode();
    void activateMoveMode();

private:
    static bool isVisit(std::string_view mode) { return mode == FRIEND_VISIT_MODE || mode == NEIGHBOUR_VISIT_MODE; }

    bool allows(std::string_view mode) const;
    void handleRequest(const GameStateChanging& request);

    Village _village;
    std::string _state{NORMAL_MODE};
};

} // namespace zanderly::shell
