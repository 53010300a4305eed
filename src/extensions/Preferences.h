#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::extensions {

/// A small typed store that survives restarts, and the home of the installation's "client_id" and "client_secret".
/// The device keeps it, or else a `platform::PreferencesFile`. Reach it through `Device::preferences`.
class Preferences : public virtual Object {
public:
    explicit Preferences(Ref<platform::ExtensionContext> keeper) : _keeper(std::move(keeper)) {}

    void writeInt(std::string_view key, std::int32_t value) { _keeper->call("writeInt", {key, value}); }
    void writeNumber(std::string_view key, double value) { _keeper->call("writeFloat", {key, value}); }
    void writeString(std::string_view key, std::string_view value) { _keeper->call("writeString", {key, value}); }
    void writeBoolean(std::string_view key, bool value) { _keeper->call("writeBoolean", {key, value}); }

    std::int32_t readInt(std::string_view key, std::int32_t defValue = 0) const {
        return _keeper->call("readInt", {key, defValue}).wholeOrZero();
    }
    double readNumber(std::string_view key, double defValue = 0) const {
        const Value answer = _keeper->call("readFloat", {key, defValue});
        return answer.isNumber() ? answer.toNumber() : 0;
    }
    /// Empty for none.
    std::string readString(std::string_view key, Value defValue = nullptr) const {
        const Value answer = _keeper->call("readString", {key, std::move(defValue)});
        return std::string(answer.text());
    }
    bool readBoolean(std::string_view key, bool defValue = false) const {
        return _keeper->call("readBoolean", {key, defValue}) == true;
    }
    /// What the player must be told of a store that could not be read at this start: that it came back from its copy,
    /// or that the credentials were made anew and the player starts in a new village. Empty if the store was sound. A
    /// device that keeps the store itself has nothing to tell.
    std::string readDamage() const { return _keeper->call("readDamage").textOr(); }
    /// Writes the stored preferences again from what they hold, as after their folder was removed.
    void writeAgain() { _keeper->call("writeAgain"); }

private:
    Ref<platform::ExtensionContext> _keeper;
};

} // namespace zanderly::extensions
