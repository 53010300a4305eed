/*
 * Collects checks as script records and runs them on the action's target. The chained methods
 * extend the list, and the first update after a change parses it into a context that later updates
 * reuse. The result is stored, so isFullfilled() reports the state of the last update and not the
 * present one.
 */
#include "script/requirements/CustomSatisfiesRequirement.h"

#include "link/Content.h"
#include "script/language/ReusableContext.h"
#include "script/language/ScriptHost.h"
#include "script/targets/TargetObject.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/objects/IInteractable.h"

namespace zanderly::script {

// The copy keeps appended checks out of the caller's list. Anything but a list starts with no
// checks.
CustomSatisfiesRequirement::CustomSatisfiesRequirement(const Value& actions)
    : _actions(actions.isList() ? actions.shallowCopy() : Value::list()) {}

CustomSatisfiesRequirement& CustomSatisfiesRequirement::setFloatingTextId(std::uint32_t id) {
    _floatingTextId = id;
    return *this;
}

CustomSatisfiesRequirement& CustomSatisfiesRequirement::setHeroHint(std::string heroId, std::string title,
                                                                    std::string text) {
    _hintHeroId = std::move(heroId);
    _hintTitle = std::move(title);
    _hintText = std::move(text);
    return *this;
}

CustomSatisfiesRequirement& CustomSatisfiesRequirement::free() {
    return append("satisfies", "free", 0, Value::list());
}

CustomSatisfiesRequirement& CustomSatisfiesRequirement::controllerType(std::string_view kind) {
    return append("satisfies", "has_controller", 0, Value::list({Value::list({"controller_type", kind})}));
}

// Xor with true flips the answer: true becomes false and false becomes true. It works on the
// result left by the preceding check, so it has to be chained after that one.
CustomSatisfiesRequirement& CustomSatisfiesRequirement::negate() {
    return append("action", "xor", "stack",
                  Value::list({Value::list({"satisfies", true}), Value::list({"key", Value::list({"satisfies"})})}));
}

CustomSatisfiesRequirement& CustomSatisfiesRequirement::append(std::string_view type, std::string_view name,
                                                               Value target, Value args) {
    _actions.push(
        Value::record({{"type", type}, {"name", name}, {"target", std::move(target)}, {"args", std::move(args)}}));
    // The parsed context still holds the old list, so it is dropped and the next update parses
    // again.
    _ctx.reset();
    return *this;
}

void CustomSatisfiesRequirement::update(const Ref<world::WorldObject>& object) {
    if (!_ctx)
        _ctx = ReusableContext::of(_actions);
    // Popping takes the answer out of the context, which the next update runs again.
    _isFulfilled = _ctx->executeTargets({TargetObject::of(object)}).pop("satisfies").truthy();
}

bool CustomSatisfiesRequirement::fallback(const Ref<world::IInteractable>& interactable) {
    // A floating text needs a position. Without an interactable, as when ClientAction calls this,
    // the hero hint is used if there is one.
    if (_floatingTextId > 0 && interactable)
        ScriptHost::installed().floatText(G::cnt->getLockit(_floatingTextId), interactable->getPosition());
    else if (!_hintHeroId.empty())
        G::screens->showTip(_hintHeroId, _hintTitle, _hintText);
    // This holds even if neither text is set, so the popup stays away then too.
    return true;
}

} // namespace zanderly::script
