/*
 * Holds what the content says about an action and answers whether it is visible or locked for an
 * object. The setters return the descriptor so that calls can be chained, and they replace earlier
 * values instead of merging them. Lock questions go to the installed script host. The two list
 * helpers at the end serve the [key, value] arguments that initializers push.
 */
#include "script/initializers/InitializerDescriptor.h"

#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/language/ScriptHost.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"

namespace zanderly::script {

InitializerDescriptor& InitializerDescriptor::setData(Value row) {
    // The lookup needs both a type, which names the table, and a text id. If either is missing, a
    // nullish row is stored as it is.
    _data = row.isNullish() && !_type.empty() && _id.isText() ? G::cnt->getData(_type, _id) : std::move(row);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setLocks(Value locks) {
    _locks = std::move(locks);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setVisibilityLocks(Value locks) {
    _visibilityLocks = std::move(locks);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setMembers(Value members) {
    _members = std::move(members);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setSequence(Ref<const Sequence> sequence) {
    _sequence = std::move(sequence);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setPosition(IngameHudPosition position) {
    _position = position;
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setWidgetDescriptor(WidgetDescriptor widget) {
    _widgetDesc = std::move(widget);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setTooltipDetails(Value details) {
    _tooltipDetails = std::move(details);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::setAnalyticsArgs(AnalyticsArgs args) {
    _analyticsArgs = std::move(args);
    return *this;
}

InitializerDescriptor& InitializerDescriptor::parseMacro(const Value& macroId) {
    // Overwrites any members and sequence set earlier, so a setter meant to override the macro has
    // to be called after this.
    return setMembers(G::cnt->getData(T::MACROS, macroId)["members"]).setSequence(G::behaviours->macroScript(macroId));
}

Ref<Initializer> InitializerDescriptor::create(ITarget&) {
    throw std::logic_error("This descriptor makes no initializers");
}

bool InitializerDescriptor::isVisible(const Ref<world::WorldObject>& object) const {
    return ScriptHost::installed().isUnlocked(_visibilityLocks, object);
}

bool InitializerDescriptor::isLocked(const Ref<world::WorldObject>& object) const {
    // Locks, when there are any, decide alone. Without them, a descriptor lacking a type or a text
    // id counts as locked, since it names no action.
    return _locks.truthy() ? !ScriptHost::installed().isUnlocked(_locks, object)
                           : _type.empty() || _id.textOr().empty();
}

std::string InitializerDescriptor::getLockText() const {
    // Empty without locks, even where isLocked answers true for want of a type or an id.
    return _locks.truthy() ? ScriptHost::installed().lockText(_locks, G::cnt->getLockit(TextIds::LOCKED_BECAUSE))
                           : std::string();
}

Value InitializerDescriptor::getArgs(const Ref<ITarget>&) const {
    return Value::list();
}

Value findArg(const Value& args, std::string_view key) {
    // Stops at the first match, so in a joined list the earlier list takes precedence.
    for (const Value pair : args.items()) {
        if (pair[0] == key)
            return pair[1];
    }
    return {};
}

Value joinLists(std::initializer_list<Value> lists) {
    // Starts from a fresh list so that the inputs stay unchanged: [[a, 1]] and [[b, 2]] give [[a,
    // 1], [b, 2]]. Equal keys are all kept.
    Value joined = Value::list();
    for (const Value& list : lists) {
        for (const Value item : list.items())
            joined.push(item);
    }
    return joined;
}

} // namespace zanderly::script
