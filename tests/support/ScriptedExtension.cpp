/*
 * Keeps a log of the calls made to an extension and answers them from handlers registered by
 * function name. `answer` registers a handler that ignores its arguments, and a later registration
 * for the same name replaces the earlier. A call without a handler is logged too and gives an
 * undefined value.
 */
#include "support/ScriptedExtension.h"

#include <algorithm>

namespace zanderly {

void ScriptedExtension::answer(const std::string& function, Value result) {
    handle(function, [result](const Value&) { return result; });
}

void ScriptedExtension::handle(const std::string& function, std::function<Value(Value)> handler) {
    _handlers[function] = std::move(handler);
}

std::size_t ScriptedExtension::count(std::string_view function) const {
    return static_cast<std::size_t>(std::ranges::count(calls, function, &Call::function));
}

Value ScriptedExtension::lastArguments(std::string_view function) const {
    const auto found = std::ranges::find(calls.rbegin(), calls.rend(), function, &Call::function);
    return found == calls.rend() ? Value() : found->arguments;
}

Value ScriptedExtension::call(std::string_view function, Value arguments) {
    // Logged before the handler runs, so a handler that reads `calls` finds its own call last.
    calls.push_back({std::string(function), arguments});
    const auto handler = _handlers.find(function);
    return handler == _handlers.end() ? Value() : handler->second(arguments);
}

} // namespace zanderly
