/*
 * Opens extension contexts on demand, keeps them in the current `Bridges`, and turns their answers
 * into plain types. Each typed call goes through `call`, which goes through `context`, so the
 * first use of a bridge opens its extension. `Bridges` must exist before that.
 */
#include "extensions/Bridge.h"

#include <optional>

namespace zanderly::extensions {
namespace {

std::optional<Bridges> programBridges;

} // namespace

void Bridges::open() {
    programBridges.emplace();
}

void Bridges::close() {
    programBridges.reset();
}

Ref<platform::ExtensionContext> Bridge::context() const {
    auto& contexts = Bridges::current().contexts;
    if (const auto known = contexts.find(_identifier); known != contexts.end())
        return known->second;
    // Only a successful opening is stored below, so after a failed one the next use tries again.
    Ref<platform::ExtensionContext> opened = platform::extensions().createContext(_identifier);
    if (opened) {
        contexts.emplace(_identifier, opened);
        // Runs only on the path that has just stored a new context, which is what keeps the hook
        // to one run per context.
        if (_opened)
            _opened(opened->status);
    }
    return opened;
}

Bridge::Status& Bridge::status() const {
    const Ref<platform::ExtensionContext> open = context();
    // All missing extensions share the one `silence` signal. The reference points into `Bridges`
    // or a context it holds, so it must not outlive them.
    return open ? open->status : Bridges::current().silence;
}

Value Bridge::call(std::string_view function, Arguments arguments) const {
    const Ref<platform::ExtensionContext> open = context();
    return open ? open->call(function, arguments) : Value();
}

bool Bridge::callForTruth(std::string_view function, Arguments arguments) const {
    // Only a true answer counts; an empty one, as from a missing extension, gives false.
    return call(function, arguments) == true;
}

double Bridge::callForNumber(std::string_view function, Arguments arguments) const {
    const Value answer = call(function, arguments);
    return answer.isNumber() ? answer.toNumber() : 0;
}

std::string Bridge::callForText(std::string_view function, Arguments arguments) const {
    const Value answer = call(function, arguments);
    // Copied into a string of its own, because `answer` ends with this call.
    return std::string(answer.text());
}

Value Bridge::callForRecord(std::string_view function, Arguments arguments) const {
    const Value answer = call(function, arguments);
    return answer.isRecord() ? answer : nullptr;
}

} // namespace zanderly::extensions
