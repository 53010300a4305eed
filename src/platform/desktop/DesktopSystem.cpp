/*
 * Answers the runtime's questions about the machine from the C library, the kernel and SDL: time,
 * chance, language, network and disk space. It also opens addresses and writes to the standard
 * error stream. Queries that fail fall back to a plain answer instead of throwing, such as English
 * for the language or false for the network.
 */
#include "platform/desktop/DesktopSystem.h"

#include "base/Crypto.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "platform/Storage.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

namespace zanderly::platform {
namespace {

/// Less than a save of a large village and the records around it take.
constexpr std::uint64_t kRoomToSave = std::uint64_t{8} << 20;

template <class Duration>
Millis toMillis(Duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

bool leadsOutside(const ifaddrs& interface) {
    // An interface may have no address at all, in which case `ifa_addr` is null.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

#ifdef __linux__
// The program through which the system opens addresses. Without it every address would go nowhere, in silence.
constexpr std::string_view kOpener = "xdg-open";

bool hasOpener() {
    const char* const path = std::getenv("PATH");
    for (const std::string& folder : text::split(path ? path : "", ":")) {
        // An empty entry in PATH stands for the current folder, as it does for a shell.
        const std::string program = (folder.empty() ? std::string(".") : folder) + "/" + std::string(kOpener);
        if (::access(program.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}
#else
bool hasOpener() {
    return true;
}
#endif

/// Up to its query, which may hold a whole mail.
std::string_view shortened(std::string_view address) {
    return address.substr(0, address.find('?'));
}

} // namespace

Millis SystemClock::now() const {
    // The steady clock does not jump when the system's time is set, unlike `wallTime`, so
    // intervals belong here.
    return toMillis(std::chrono::steady_clock::now() - _start);
}

Millis SystemClock::wallTime() const {
    return toMillis(std::chrono::system_clock::now().time_since_epoch());
}

int SystemClock::timezoneOffsetMinutes() const {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&time, &local);
    // `tm_gmtoff` counts seconds east of UTC, while the result counts minutes west: two hours
    // ahead, 7200, gives -120.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

double SystemRandom::uniform() {
    // The upper 53 bits fill a double exactly, so the result cannot round up to 1.
    return static_cast<double>(_engine() >> 11) * 0x1p-53;
}

Bytes SystemRandom::strongBytes(std::size_t count) {
    // Not drawn from `_engine`, whose output can be predicted once enough of it has been seen.
    return crypto::strongRandom(count);
}

SystemInfo DesktopSystem::info() const {
    utsname names{};
    ::uname(&names);
    SystemInfo info{
        .description = std::string(names.sysname) + " " + names.release,
        .manufacturer = std::string("Zanderly ") + names.sysname,
        .language = "en",
        .locale = "en_US",
    };
    // SDL returns the whole list as one block, so a single `SDL_free` releases it. Only its first
    // entry, the most preferred, is read.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // "C" and "POSIX" name no language.
    if (preferred && preferred->language && text::toLower(preferred->language) == preferred->language) {
        info.language = preferred->language;
        // "pt" with "BR" gives "pt_BR". Without a country the locale is just "pt", so that "en_US"
        // does not linger beside another language.
        info.locale = preferred->country ? info.language + "_" + preferred->country : info.language;
    }
    return info;
}

bool DesktopSystem::isNetworkConnected() const {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return false;
    // Frees the list on the early return inside the loop as well.
    const ScopeGuard release([&] { ::freeifaddrs(interfaces); });
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next)
        if (leadsOutside(*interface))
            return true;
    return false;
}

bool DesktopSystem::isStorageFull() const {
    struct statvfs disk {};
    // The storage is asked for its root only if it is available. If the space cannot be found out,
    // the disk does not count as full.
    if (!Folders::isAvailable() || ::statvfs(storage().root().c_str(), &disk) != 0)
        return false;
    // `f_bavail` counts the blocks open to ordinary users, in units of `f_frsize`. With blocks of
    // 4096 bytes, fewer than 2048 count as full. The cast comes first so that the product is
    // worked out in 64 bits.
    return static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < kRoomToSave;
}

bool DesktopSystem::open(const std::string& address) {
    // The opener is looked for first, as SDL's success alone would not show that one exists.
    if (hasOpener() && SDL_OpenURL(address.c_str()) == 0)
        return true;
    std::cerr << "Cannot open " << shortened(address) << ": this system has no program that opens addresses\n";
    return false;
}

void DesktopSystem::writeDebugLine(std::string_view line) {
    if (_verbose)
        std::cerr << line << '\n';
}

void DesktopSystem::writeNotice(std::string_view line) {
    std::cerr << line << std::endl;
}

} // namespace zanderly::platform
