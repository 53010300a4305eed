#pragma once

#include "base/Value.h"
#include "script/Result.h"

#include <span>

namespace zanderly::script {

class Action;
class ExecutionContext;

/// An action's handler made for one record whose arguments are all constants. It reads them from itself rather than
/// from the data stack, and leaves the stack as the handler would have left it, so that a record that runs it often
/// spares pushing and popping them. Listeners choose by what lies on the stack, so it stands in for the handler only
/// where the action is known to go unheard.
class DirectAction : public virtual Object {
public:
    virtual Result run(Action& action, ExecutionContext& context) const = 0;
};

/// Makes the direct form of an action for a record's arguments, or none where the handler must read the stack.
using DirectActionMaker = Ref<DirectAction> (*)(std::span<const Field> arguments);

} // namespace zanderly::script
