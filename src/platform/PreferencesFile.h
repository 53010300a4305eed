#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::platform {

/// The preferences of a device that has no store for them: an enciphered file under a key that is made once for the
/// installation. It answers the device extension's "read…" and "write…" functions, and makes the client's credentials.
/// A stored 0, false or empty text reads as the default.
class PreferencesFile : public NativeExtension {
public:
    static constexpr std::string_view kFileName = "app_preferences";
    static constexpr std::string_view kKeyFileName = "app_preferences.key";

    Value call(std::string_view function, Value arguments) override;

private:
    void load();
    void setAside();
    void save();
    Value readString(const Value& key, const Value& fallback);

    /// Undefined until first needed.
    Value _document;
    Bytes _key;
};

} // namespace zanderly::platform
