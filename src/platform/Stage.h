#pragma once

#include "platform/InputEvents.h"

namespace zanderly::platform {

class Window;

/// The surface that the game fills, in unscaled pixels from its top left corner, and the source of all input:
///
///     platform::stage().addEventListener(platform::KeyboardEvent::kDown, this, &InputDevices::onKeyDown);
///
/// The game hears its touches through one listener, its input manager.
class Stage : public EventDispatcher, public Service<Stage> {
public:
    static constexpr std::string_view kSoftKeyboardActivate = "softKeyboardActivate";
    static constexpr std::string_view kSoftKeyboardDeactivate = "softKeyboardDeactivate";

    explicit Stage(Window& window);

    Signal<> resized;
    /// Hears each input event before the listeners do, and may stop it. For the display list.
    Signal<const Event&> inputCaptured;

    int width() const { return _width; }
    int height() const { return _height; }
    /// Dots per inch.
    double dpi() const;

    /// Where the mouse or the primary touch point was last seen.
    Point pointer() const { return _pointer; }
    /// True on a desktop too, whose left button is the primary touch point. The wheel arrives either way.
    bool supportsTouchEvents() const { return _supportsTouchEvents; }

    /// What shows where nothing is drawn, as 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color; }

    void setKeepAwake(bool keepAwake);

    /// Starts or ends text input. The matching event follows in a later turn.
    void setSoftKeyboardShown(bool shown);
    bool isSoftKeyboardShown() const { return _softKeyboardShown; }

    Window& window() const { return _window; }

private:
    friend class Input;

    Window& _window;
    int _width;
    int _height;
    Point _pointer;
    std::uint32_t _color = 0xFFFFFF;
    bool _supportsTouchEvents = true;
    bool _softKeyboardShown = false;
};

inline Stage& stage() {
    return Stage::current();
}

} // namespace zanderly::platform
