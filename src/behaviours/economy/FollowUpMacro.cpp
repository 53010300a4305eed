/*
 * Carries a macro id and its arguments from the script that names them, through two properties, to
 * the context in which the macro is queued.
 */
#include "behaviours/economy/FollowUpMacro.h"

#include "script/language/ExecutionContext.h"
#include "script/language/Macro.h"
#include "script/language/Stack.h"
#include "script/properties/Properties.h"

namespace zanderly::behaviours {

FollowUpMacro FollowUpMacro::popFrom(script::Stack& stack) {
    FollowUpMacro macro{stack.pop("macro_id"), Value::record()};
    for (const Value key : stack.pop("macro_args").items()) {
        // Peeked, not popped, so the script can still use the value. For the keys "a" and "b" with
        // only "a" set to 5, the arguments become {a: 5}.
        if (const Value value = stack.peek(key); value.truthy())
            macro.args.set(key, value);
    }
    return macro;
}

FollowUpMacro FollowUpMacro::takeFrom(script::Properties& properties, Keys keys) {
    FollowUpMacro macro{properties.getValue(keys.id), properties.getValue(keys.args)};
    properties.deleteKey(keys.id);
    properties.deleteKey(keys.args);
    return macro;
}

void FollowUpMacro::storeIn(script::Properties& properties, Keys keys) const {
    properties.setValue(keys.id, id);
    properties.setValue(keys.args, args);
}

void FollowUpMacro::pushArgs(script::Stack& stack) const {
    for (const auto [key, value] : args.fields())
        stack.push(key, value);
}

void FollowUpMacro::queueIn(script::ExecutionContext& context) const {
    // Without an id the arguments are not pushed either, so they do not stay on the stack with no
    // macro to use them.
    if (!id.truthy())
        return;
    queueMacroOnTarget(context, id);
    pushArgs(context.getDataStack());
}

void queueMacroOnTarget(script::ExecutionContext& context, const Value& macroId) {
    context.queueMacro().setMembers({context.getCurrentTarget()}).initMembers().setupActions(macroId);
}

} // namespace zanderly::behaviours
