#pragma once

#include "platform/PreferencesFile.h"

#include <optional>

namespace zanderly::platform {

/// The device extension of a desktop: dialogs drawn in the game's own look, the machine's memory and locale, mail
/// through the system's opener, and preferences in a file.
class DesktopDevice : public NativeExtension {
public:
    static constexpr std::string_view kIdentifier = "com.quindle.Device";

    /// What the player is asked.
    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        /// Empty for no cancel button.
        std::string cancel;
    };

    Value call(std::string_view function, Value arguments) override;

    /// Tells the game which button was chosen, or with nothing that the box was dismissed.
    void answer(const std::optional<std::string>& label);

protected:
    /// Shows the box and sees to it that `answer` is called.
    virtual void show(const Dialog& dialog);

private:
    Ref<PreferencesFile> _preferences = make<PreferencesFile>();
};

} // namespace zanderly::platform
