/*
 * Connects the game to native extensions that are looked up by identifier. A context holds its own
 * reference to the extension it was made with, and calls go straight through that. Status events
 * come back the other way: through the loop, then the extension's signal, then the `status` signal
 * of each subscribed context.
 */
#include "platform/ExtensionHost.h"

#include "base/Text.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"

namespace zanderly::platform {

void NativeExtension::sendStatus(std::string code, std::string level) {
    // The texts move into the posted function, so they last until the later turn that dispatches
    // them.
    loop().post(this, [this, event = StatusEvent{std::move(code), std::move(level)}] { _statusSent.dispatch(event); });
}

ExtensionContext::ExtensionContext(NativeExtension& extension, std::string_view type)
    : _extension(extension), _type(type) {}

void ExtensionContext::constructed() {
    Object::constructed();
    _extension->_statusSent.add(this, [this](const StatusEvent& event) { status.dispatch(event); });
}

Value ExtensionContext::call(std::string_view function, std::initializer_list<Value> arguments) {
    return apply(function, Value::list(arguments));
}

Value ExtensionContext::apply(std::string_view function, Value arguments) {
    if (!_extension)
        return {};
    try {
        // What derives from `std::exception` ends here and becomes an undefined answer; the caller
        // cannot tell it from a function that answers undefined itself.
        return _extension->call(function, std::move(arguments));
    } catch (const std::exception& error) {
        trace(text::format("The native function \"{}\" failed: {}", function, error.what()));
        return {};
    }
}

void ExtensionContext::dispose() {
    // Cuts both directions: no subscription is left to bring events in, and the empty reference
    // makes `apply` return early.
    endSubscriptions();
    _extension.reset();
}

void ExtensionHost::install(std::string_view identifier, Ref<NativeExtension> extension) {
    if (extension)
        _extensions.insert_or_assign(std::string(identifier), std::move(extension));
    else
        _extensions.erase(std::string(identifier));
}

bool ExtensionHost::has(std::string_view identifier) const {
    return _extensions.contains(identifier);
}

Ref<ExtensionContext> ExtensionHost::createContext(std::string_view identifier, std::string_view type) const {
    const auto found = _extensions.find(identifier);
    if (found == _extensions.end())
        return nullptr;
    // `install` erases an entry rather than store an empty reference, so one that is found can be
    // dereferenced.
    return make<ExtensionContext>(*found->second, type);
}

} // namespace zanderly::platform
