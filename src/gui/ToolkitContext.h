#pragma once

#include "base/EventDispatcher.h"
#include "base/Object.h"
#include "base/Signal.h"

#include <string_view>
#include <utility>

namespace zanderly::vexlin {
class Device;
}

namespace zanderly::gui {

class FontAtlasManager;
class MobileUIScale;
class SwipeUtil;

/// What the toolkit needs of the running game: the renderer that it draws with, the player's touches as the game lets
/// them through, the frame and the second, the toolkit's services that the game keeps, and somewhere for warnings. The
/// toolkit knows nothing of the game itself; start-up answers this from what it has made.
class ToolkitContext : public virtual Object {
public:
    virtual vexlin::Device& device() const = 0;
    virtual FontAtlasManager& fonts() const = 0;
    virtual const MobileUIScale& scale() const = 0;
    virtual SwipeUtil& swipes() const = 0;
    /// Copies of the touches that the game's locks let through, by their `platform::TouchEvent` type.
    virtual EventDispatcher& touches() const = 0;
    /// Forgets the fingers that the game counts as down.
    virtual void forgetTouches() const = 0;
    /// Fires at the start of each frame.
    virtual Signal<>& enterFrame() const = 0;
    /// Fires once a second, on the game's clock.
    virtual Signal<>& everySecond() const = 0;
    virtual void warn(std::string_view line) const = 0;

    /// The context that start-up installs with the registry and lets go of with it (app/GameSetup.cpp). Empty outside.
    static const Ref<ToolkitContext>& installed() { return _installed; }
    static void install(Ref<ToolkitContext> context) { _installed = std::move(context); }

private:
    static inline Ref<ToolkitContext> _installed;
};

} // namespace zanderly::gui
