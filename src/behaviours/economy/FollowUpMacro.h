#pragma once

#include "base/Value.h"

namespace zanderly::script {
class ExecutionContext;
class Properties;
class Stack;
} // namespace zanderly::script

namespace zanderly::behaviours {

/// A content macro that one script names for later, with the values that it is to find on the stack. In between it is
/// kept in two properties of the object, and so survives a restart.
struct FollowUpMacro {
    /// The names of those properties.
    struct Keys {
        std::string_view id;
        std::string_view args;
    };

    /// Pops "macro_id" and "macro_args", a list of keys whose values stay on the stack. Empty values are left out.
    static FollowUpMacro popFrom(script::Stack& stack);
    /// Reads the properties and deletes them.
    static FollowUpMacro takeFrom(script::Properties& properties, Keys keys);

    void storeIn(script::Properties& properties, Keys keys) const;
    void pushArgs(script::Stack& stack) const;
    /// If there is a macro, has it run on the context's current target after the others.
    void queueIn(script::ExecutionContext& context) const;

    Value id;
    Value args;
};

/// Has a row of the table "macros" run on the context's current target, after the macros that are there.
void queueMacroOnTarget(script::ExecutionContext& context, const Value& macroId);

} // namespace zanderly::behaviours
