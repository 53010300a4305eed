#include "shell/Options.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Folder.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"

namespace zanderly::shell {
namespace {

constexpr std::string_view kFileName = "options";

Value defaults() {
    return Value::record({
        {"musicVolume", 50},
        {"ambientVolume", 50},
        {"sfxVolume", 50},
        {"notifications", false},
        {"showedNotificationsPrompt", false},
        {"allowNotificationsReminder", true},
        {"lastNotificationsReminder", platform::clock().now()},
        {"contentRevision", 0},
        {"fbReminderTime", 0},
        {"language", "auto"},
        {"playerId", ""},
        {"fullScreen", true},
    });
}

Value readStored() {
    try {
        return platform::storage().exists(kFileName) ? json::decode(platform::storage().readText(kFileName)) : Value();
    } catch (const DecodeError&) {
        return {};
    }
}

} // namespace

Options::Options() : _values(defaults()) {
    const Value stored = readStored();
    _newInstall = !stored.isRecord();
    for (const auto [key, fallback] : _values.fields()) {
        Value value = stored.has(key) ? stored[key] : fallback;
        // Written so that a volume that is no number counts as too loud, and falls back.
        if (key.text().ends_with("Volume") && !(value.toNumber() <= kFullVolume))
            value = value.isNumber() ? kFullVolume : fallback;
        _values.set(key, value);
    }
}

void Options::store(std::string_view key, Value value) {
    _values.set(key, std::move(value));
    // A setting that cannot be kept still holds for this run, and must not stop the screen that changed it.
    try {
        platform::storage().writeText(kFileName, json::encode(_values));
    } catch (const platform::FileError& error) {
        if (!std::exchange(_unsavedTold, true))
            platform::notice(
                text::format("The settings cannot be saved, and hold only until the game ends: {}", error.what()));
    }
}

} // namespace zanderly::shell
