#include "platform/desktop/SdlWindow.h"

#include "base/Text.h"
#include "platform/desktop/DesktopOptions.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <utility>

namespace zanderly::platform {
namespace {

std::runtime_error failure(std::string_view what) {
    return std::runtime_error(text::format("{}: {}", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// The driver is named, since SDL left to itself would open an invisible window where there is no display.
void chooseDriver(SdlWindow::Mode mode) {
    if (mode == SdlWindow::Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "x11" : "wayland");
    else if (!isSet("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on; --screenshot FILE works without one");
}

void startVideo(SdlWindow::Mode mode) {
    chooseDriver(mode);
    // The game tells fingers and the mouse apart by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // On a screen a signal asks the loop to quit; off it, it ends the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == SdlWindow::Mode::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw failure("The display cannot be opened");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The graphics driver keeps a little memory in its globals for good. Unloaded with the window, it would leave that
/// looking leaked; kept, the leak checker needs no exceptions and still sees every leak of ours.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    ::dl_iterate_phdr(collect, &names);
    for (const std::string& name : names)
        ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, WindowSize size, Mode mode) {
    startVideo(mode);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (_window)
        _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        const std::runtime_error error = failure("A window with OpenGL ES 3 cannot be opened");
        close();
        throw error;
    }
    keepLibrariesLoaded();
    if (mode == Mode::OnScreen)
        SDL_SetWindowMinimumSize(_window, kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(0); // The loop paces the frames.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    close();
}

void SdlWindow::close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowSize SdlWindow::size() const {
    WindowSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

void SdlWindow::swapBuffers() {
    if (!std::exchange(_shown, true))
        SDL_ShowWindow(_window);
    SDL_GL_SwapWindow(_window);
}

void SdlWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(SDL_GL_GetCurrentWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlWindow::setTextInput(bool wanted) {
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string SdlWindow::clipboardText() const {
    const std::unique_ptr<char, decltype(&SDL_free)> held(SDL_GetClipboardText(), SDL_free);
    return held ? text::repairUtf8(held.get()) : "";
}

void SdlWindow::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace zanderly::platform
