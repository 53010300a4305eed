#pragma once

#include "extensions/Bridge.h"

/// What the device can tell and do: dialog boxes, memory, language, mail.
namespace zanderly::extensions::Device {

inline constexpr std::string_view kIdentifier = "com.quindle.Device";

// The levels of status events. With the first, the code is the label of the chosen button.
inline constexpr std::string_view ACTIVATED = "ACTIVATED";
inline constexpr std::string_view CANCELED = "CANCELED";

/// Whether the game runs with its native extensions, and can ask the player through dialog boxes.
bool isSupported();
Bridge::Status& status();

/// The choice comes later, as a status event. An empty `cancel` gives no cancel button.
bool dialogBox(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
               std::string_view cancel = {});

/// Megabytes; 0 if unknown.
std::uint32_t totalRAM();
/// The locale as a text, or null.
Value localization();
std::string language();
std::string deviceModel();
std::string systemVersion();
/// In pixels.
double virtualKeyboardHeight();

bool vibrate(int milliseconds);
bool canSendSMS();
bool createSMS(std::string_view text);
bool canSendMail();
bool createMail(const std::vector<std::string>& recipients, std::string_view subject, std::string_view body,
                bool isHtml = false);
/// Opens the system's screen for adding an account.
bool addAccount();
bool log(std::string_view text);

Preferences& preferences();

} // namespace zanderly::extensions::Device
