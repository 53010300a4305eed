/*
 * Forwards plain function calls to the current back end. The queries and `openUrl` throw
 * `std::logic_error` if there is none, while the functions for debug output and notices then do
 * nothing, so they can be called before or after its lifetime.
 */
#include "platform/OperatingSystem.h"

#include "base/Text.h"

#include <algorithm>

namespace zanderly::platform {
namespace {

// Addresses also come from the server, and the system's handler would as readily start a local program.
constexpr std::string_view kOpenableSchemes[] = {
    "http:", "https:", "mailto:", "sms:", "market:", "amzn:", "itms-apps:", "fb:"};

bool isOpenable(std::string_view address) {
    const std::string lower = text::toLower(address);
    // A C string ends at a NUL, so the part after it could be lost on the way to the handler.
    return address.find('\0') == std::string_view::npos &&
           std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

} // namespace

SystemInfo systemInfo() {
    return OperatingSystem::current().info();
}

bool isNetworkConnected() {
    return OperatingSystem::current().isNetworkConnected();
}

bool isStorageFull() {
    return OperatingSystem::current().isStorageFull();
}

bool openUrl(std::string_view address) {
    return isOpenable(address) && OperatingSystem::current().open(std::string(address));
}

void trace(std::string_view line) {
    if (OperatingSystem::isAvailable())
        OperatingSystem::current().writeDebugLine(line);
}

void notice(std::string_view line) {
    if (OperatingSystem::isAvailable())
        OperatingSystem::current().writeNotice(line);
}

bool isTracing() {
    return OperatingSystem::isAvailable() && OperatingSystem::current().isTracing();
}

} // namespace zanderly::platform
