#pragma once

#include "platform/Window.h"

struct SDL_Window;

namespace zanderly::platform {

/// A desktop window with its OpenGL ES 3 context.
class SdlWindow : public Window {
public:
    /// An offscreen window needs no display.
    enum class Mode { OnScreen, Offscreen };

    /// Throws, with a line fit for the player, if there is no display or no such context.
    SdlWindow(const std::string& title, WindowSize size, Mode mode);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    WindowSize size() const override;
    bool hasOpenGl() const override { return true; }
    void swapBuffers() override;
    void setKeepAwake(bool keepAwake) override;
    void setFullScreen(bool fullScreen) override;
    void setTextInput(bool wanted) override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

private:
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// Until the first frame is drawn, the window is kept off the screen, where it would stand empty.
    bool _shown = false;
};

} // namespace zanderly::platform
