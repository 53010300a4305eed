#pragma once

#include "base/Value.h"

#include <algorithm>

namespace zanderly::shell {

/// The settings that stay on this device. Every change is saved at once, or else kept for this run alone.
class Options : public virtual Object {
public:
    static constexpr double kFullVolume = 100;

    /// Loads the stored options. A missing or damaged file gives the defaults.
    Options();

    /// Whether there was nothing to load.
    bool newInstall() const { return _newInstall; }

    double musicVolume() const { return _values["musicVolume"].toNumber(); }
    void setMusicVolume(double value) { store("musicVolume", std::min(value, kFullVolume)); }
    double ambientVolume() const { return _values["ambientVolume"].toNumber(); }
    void setAmbientVolume(double value) { store("ambientVolume", std::min(value, kFullVolume)); }
    double sfxVolume() const { return _values["sfxVolume"].toNumber(); }
    void setSfxVolume(double value) { store("sfxVolume", std::min(value, kFullVolume)); }

    bool showedNotificationsPrompt() const { return _values["showedNotificationsPrompt"].truthy(); }
    bool allowNotificationsReminder() const { return _values["allowNotificationsReminder"].truthy(); }
    void setAllowNotificationsReminder(bool value) { store("allowNotificationsReminder", value); }
    std::uint32_t lastNotificationsReminder() const { return _values["lastNotificationsReminder"].toUint32(); }
    void setLastNotificationsReminder(std::uint32_t value) { store("lastNotificationsReminder", value); }
    std::int32_t contentRevision() const { return _values["contentRevision"].toInt32(); }
    void setContentRevision(std::int32_t value) { store("contentRevision", value); }
    std::int32_t fbReminderTime() const { return _values["fbReminderTime"].toInt32(); }
    std::string language() const { return _values["language"].textOr(); }
    void setLanguage(std::string_view value) { store("language", value); }
    std::string playerId() const { return _values["playerId"].textOr(); }
    bool fullScreen() const { return _values["fullScreen"].truthy(); }
    void setFullScreen(bool value) { store("fullScreen", value); }
    /// Writes the file again, as after its folder was removed.
    void writeAgain() { store("language", _values["language"]); }

private:
    void store(std::string_view key, Value value);

    Value _values;
    bool _newInstall = true;
    bool _unsavedTold = false;
};

} // namespace zanderly::shell
