#pragma once

#include "extensions/Bridge.h"

/// The device's local notifications. Push notifications are not offered.
namespace zanderly::extensions::NotificationService {

inline constexpr std::string_view kIdentifier = "com.quindle.NotificationService";

bool isSupported();
Bridge::Status& status();

/// `start` is in milliseconds since 1970. What is shown for an id is the extension's business.
bool scheduleLocal(double start, std::string_view id);
/// Cancels every scheduled one.
bool cancelLocal();

} // namespace zanderly::extensions::NotificationService
