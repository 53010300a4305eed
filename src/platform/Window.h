#pragma once

#include <string>

namespace zanderly::platform {

/// A size in whole pixels.
struct WindowSize {
    int width = 1024;
    int height = 768;
};

/// The back end under the stage. A real one keeps an OpenGL ES 3 context current on the game's thread.
class Window {
public:
    virtual ~Window() = default;

    virtual WindowSize size() const = 0;
    virtual bool hasOpenGl() const = 0;
    virtual void swapBuffers() = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setTextInput(bool wanted) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

} // namespace zanderly::platform
