#pragma once

#include "platform/Service.h"

#include <string>
#include <string_view>

namespace zanderly::platform {

/// What the device says about itself.
struct SystemInfo {
    /// The operating system's name and version, as "Linux 6.1.0".
    std::string description;
    /// Who made the runtime and for what, as "Zanderly Linux". It contains "Android" on that system.
    std::string manufacturer;
    /// As "en".
    std::string language;
    /// As "en_US".
    std::string locale;
};

/// The back end for the small things that are asked of the device.
class OperatingSystem : public Service<OperatingSystem> {
public:
    virtual ~OperatingSystem() = default;

    virtual SystemInfo info() const = 0;
    virtual bool isNetworkConnected() const = 0;
    virtual bool open(const std::string& address) = 0;
    virtual void writeDebugLine(std::string_view line) = 0;
    /// Where a device has no better place for it, a notice goes to the debug output.
    virtual void writeNotice(std::string_view line) { writeDebugLine(line); }
    /// Whether the debug output goes anywhere, so that writing it is worth the trouble.
    virtual bool isTracing() const { return false; }
    /// Whether the disk of the application's storage has too little room left to save the game.
    virtual bool isStorageFull() const { return false; }
};

SystemInfo systemInfo();

/// Whether the device has a network at all; it says nothing about any server.
bool isNetworkConnected();

/// Whether the disk of the application's storage is full, which a failure to reach the game may come from.
bool isStorageFull();

/// Hands a web, mail, text-message or store address to the system's handler. Answers false if that fails, and for
/// anything else, such as the path of a file.
bool openUrl(std::string_view address);

/// Writes a line to the debug output, which players do not see.
void trace(std::string_view line);
/// Tells whoever started the program something that they need to know, such as why the game cannot go on: on a
/// desktop, the terminal.
void notice(std::string_view line);
bool isTracing();

} // namespace zanderly::platform
