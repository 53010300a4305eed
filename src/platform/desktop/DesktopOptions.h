#pragma once

#include "platform/Window.h"

#include <filesystem>

namespace zanderly::platform {

inline constexpr WindowSize kSmallestWindow{320, 240};

/// How the application is started on a desktop.
struct DesktopOptions {
    WindowSize size;
    std::filesystem::path package;
    std::filesystem::path storage;
    /// If given, there is no window: the picture is saved here once it has settled, and the program ends.
    std::filesystem::path screenshot;
    /// What the application was asked to open.
    std::string link;
    bool verbose = false;
};

} // namespace zanderly::platform
