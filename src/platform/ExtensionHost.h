#pragma once

#include "base/Signal.h"
#include "base/Value.h"
#include "platform/Service.h"

#include <map>

namespace zanderly::platform {

/// A message from an extension. Which text names the event and which carries its data is up to the extension.
struct StatusEvent {
    std::string code;
    std::string level;
};

/// The native side of an extension: a device service that is called by name and answers later by status events.
class NativeExtension : public virtual Object {
public:
    /// The arguments are a list. A function that it does not know answers undefined.
    virtual Value call(std::string_view function, Value arguments) = 0;

    /// Reaches the contexts in a later turn, in the order of sending.
    void sendStatus(std::string code, std::string level);

private:
    friend class ExtensionContext;

    Signal<const StatusEvent&> _statusSent;
};

/// The game's end of an extension.
class ExtensionContext : public virtual Object {
public:
    ExtensionContext(NativeExtension& extension, std::string_view type);

    Signal<const StatusEvent&> status;

    /// `call("vibrate", {50})`. It never throws: an extension that fails is traced, and answers undefined.
    Value call(std::string_view function, std::initializer_list<Value> arguments = {});
    /// The same, with the arguments as a list.
    Value apply(std::string_view function, Value arguments);

    const std::string& type() const { return _type; }

    /// Afterwards calls answer undefined and no event arrives.
    void dispose();

protected:
    void constructed() override;

private:
    Ref<NativeExtension> _extension;
    std::string _type;
};

/// The extensions that this device has, by identifier.
class ExtensionHost : public Service<ExtensionHost> {
public:
    /// Takes the place of an earlier one for the contexts made from now on. An empty one only removes it.
    void install(std::string_view identifier, Ref<NativeExtension> extension);
    bool has(std::string_view identifier) const;

    /// Empty where the extension is missing.
    Ref<ExtensionContext> createContext(std::string_view identifier, std::string_view type = {}) const;

private:
    std::map<std::string, Ref<NativeExtension>, std::less<>> _extensions;
};

inline ExtensionHost& extensions() {
    return ExtensionHost::current();
}

} // namespace zanderly::platform
