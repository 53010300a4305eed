#pragma once

#include "base/Object.h"

#include <functional>

namespace zanderly::platform {
class CommandLine;
class DesktopApp;
} // namespace zanderly::platform

/// What the desktop programs share.
namespace zanderly::app::DesktopClient {

/// Adds the options that override the build's settings, except the addresses of the servers.
void addSettings(platform::CommandLine& commandLine);

/// Plays until the application quits, takes the game down, and answers the exit code. What `makeCompanion` makes once
/// the game is launched is held for as long as it runs.
int run(platform::DesktopApp& app, const std::function<Ref<Object>()>& makeCompanion = {});

} // namespace zanderly::app::DesktopClient
