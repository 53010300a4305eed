#pragma once

#include "platform/ExtensionHost.h"

#include <optional>

namespace zanderly::platform {

/// The preferences of a device that has no store for them: an enciphered file under a key that is made once for the
/// installation. It answers the device extension's "read…" and "write…" functions, and makes the client's credentials.
/// A stored 0, false or empty text reads as the default.
///
/// The credentials are the only way into the player's village, so every save also keeps a copy of the file and its key,
/// which a start falls back on when the file or its key is missing or damaged. Files that cannot be read are kept for
/// rescue as ".damaged", and "readDamage" answers what the player must be told: that the copy stood in, or that new
/// credentials were made. "writeAgain" writes both pairs anew from what it holds, as after the folder was removed.
class PreferencesFile : public NativeExtension {
public:
    static constexpr std::string_view kFileName = "app_preferences";
    static constexpr std::string_view kKeyFileName = "app_preferences.key";
    static constexpr std::string_view kCopyName = "app_preferences.backup";
    static constexpr std::string_view kKeyCopyName = "app_preferences.key.backup";

    Value call(std::string_view function, Value arguments) override;

private:
    /// A file of the document and the file of its key.
    struct Pair {
        std::string_view file;
        std::string_view key;
    };
    /// What one pair held, if it could be read.
    struct Reading {
        std::optional<Value> document;
        std::string text;
        Bytes key;
        std::string fault;
    };

    void load();
    static Reading read(const Pair& pair);
    void recover(const Reading& original, const Reading& copy);
    void startAnew(const Reading& original, const Reading& copy);
    /// The path that the damaged file now has; empty if there was no file.
    static std::string setAside(const Pair& pair);
    void save();
    void write(const Pair& pair, const std::string& text) const;
    Value readString(const Value& key, const Value& fallback);

    /// Undefined until first needed.
    Value _document;
    Bytes _key;
    std::string _damage;
};

} // namespace zanderly::platform
