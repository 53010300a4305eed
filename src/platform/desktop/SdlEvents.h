#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <map>
#include <utility>

struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace zanderly::platform {

/// Hands what happened to the window over to `Input` and the loop.
class SdlEvents {
public:
    /// Delivers everything that is waiting.
    void pump();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleMotion(Point at);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    /// The touch point ids of the fingers that are down, by device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t> _fingers;
    std::int32_t _fingersSeen = 0;
    bool _buttonDown = false;
};

} // namespace zanderly::platform
