#pragma once

#include "platform/ExtensionHost.h"

#include <functional>

namespace zanderly {

/// An extension that records its calls and answers as the test says. `sendStatus` plays the device's events.
class ScriptedExtension : public platform::NativeExtension {
public:
    struct Call {
        std::string function;
        Value arguments;
    };

    void answer(const std::string& function, Value result);
    /// The handler gets the list of arguments.
    void handle(const std::string& function, std::function<Value(Value)> handler);

    std::vector<Call> calls;
    std::size_t count(std::string_view function) const;
    /// The list of arguments of the latest such call; undefined if there was none.
    Value lastArguments(std::string_view function) const;

    Value call(std::string_view function, Value arguments) override;

private:
    std::map<std::string, std::function<Value(Value)>, std::less<>> _handlers;
};

} // namespace zanderly
