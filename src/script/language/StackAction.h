#pragma once

#include "script/behaviours/ActionDescriptor.h"

#include <string_view>
#include <vector>

namespace zanderly::script {

/// An action of the target "stack" that a folder above the interpreter brings, such as the arithmetic of prices and
/// draws. A constant of this type in its source file adds it to the stack's kind at every start of the game:
///
///     const script::StackAction kMultiply("multiply_resources", multiplyResources);
struct StackAction {
    StackAction(std::string_view name, ActionHandler handler);

    struct Entry {
        std::string_view name;
        ActionHandler handler;
    };

    /// In the order in which the program was linked with them, which does not matter: names are unique.
    static const std::vector<Entry>& all();
};

} // namespace zanderly::script
