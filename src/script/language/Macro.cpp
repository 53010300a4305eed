/*
 * Ties a script to a numbered list of targets and tells the world objects behind them when it
 * starts and ends. Members have to be set before initMembers, which hands the schedule the record
 * that setMembers filled in, marks each object with the macro's id and listens for its
 * destruction. clean takes back the mark and the listening, then empties the list. Until then an
 * entry without an object keeps its place, because records address members by number.
 */
#include "script/language/Macro.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/Macros.h"
#include "script/language/ExecutionContext.h"
#include "script/language/ScriptHost.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetObject.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

using world::WorldObject;

namespace {

Ref<WorldObject> objectOf(const Ref<ITarget>& member) {
    return member ? member->worldObject() : nullptr;
}

} // namespace

Macro::Macro(UId uid, Value backendConfig) : _uid(std::move(uid)), _backendConfig(std::move(backendConfig)) {}

// Only listens to the members again: unlike initMembers, it neither pushes the id onto the objects
// nor runs "update_equipment". The members must be parsed before they can be registered.
Ref<Macro> Macro::restore(const Value& record) {
    auto macro = make<Macro>(UId(record["uid"]));
    macro->parseMemberUIds(record["members"]).registerMembers().parseExpressions(record["actions"]);
    return macro;
}

Macro& Macro::setContext(ExecutionContext& context) {
    _context = context;
    return *this;
}

// The modifiers are those of the members set so far, so setMembers comes first. An id without a
// script of its own still gets the modifiers' part.
Macro& Macro::setupActions(const Value& id) {
    ScriptHost& host = ScriptHost::installed();
    addExpressions(*host.modifiersActions(_members, id));
    if (const auto script = host.behaviours().macroScript(id))
        addExpressions(*script);
    return *this;
}

Macro& Macro::setMembers(Members members) {
    _members = std::move(members);
    if (_backendConfig.isRecord()) {
        const Value uids = Value::list();
        for (const Ref<ITarget>& member : _members) {
            const auto object = objectOf(member);
            // A member without an object is listed as null, so members A, empty, B give [A, null,
            // B].
            uids.push(object ? object->getUId().getRaw() : nullptr);
        }
        _backendConfig.set("members", uids);
    }
    return *this;
}

void Macro::setMember(std::size_t index, Ref<ITarget> member) {
    // Index 2 on an empty list makes three entries, of which the first two stay empty.
    if (index >= _members.size())
        _members.resize(index + 1);
    _members[index] = std::move(member);
}

Macro& Macro::parseMemberUIds(const Value& uids) {
    _members.clear();
    for (const Value uid : uids.items())
        _members.push_back(uid["type"] == TargetObject::TYPE ? UId(uid).getTarget() : nullptr);
    return *this;
}

Macro& Macro::initMembers() {
    if (const auto schedule = _context.lock().as<Schedule>(); schedule && _backendConfig.isRecord())
        schedule->addMacroData(_backendConfig);
    // Walks a copy, so that entries emptied or replaced while an action runs do not disturb the
    // loop.
    for (const Ref<ITarget>& member : Members(_members)) {
        const auto object = objectOf(member);
        if (!object)
            continue;
        if (_uid)
            object->macros->push(*_uid);
        ScriptHost::installed().behaviours().action(member, "update_equipment",
                                                    _context ? *_context : *make<ExecutionContext>());
        object->getDestroyedSignal().add(this, &Macro::onMemberDestroyed);
    }
    return *this;
}

Macro& Macro::registerMembers() {
    for (const auto& object : memberObjects())
        object->getDestroyedSignal().add(this, &Macro::onMemberDestroyed);
    return *this;
}

Macro& Macro::syncMembers() {
    for (const auto& object : memberObjects())
        object->sync();
    return *this;
}

bool Macro::action(std::string_view name) {
    if (name != "destroy")
        return false;
    ScriptHost::installed().macros().cleanMacro(*this);
    return true;
}

void Macro::clean() {
    Sequence::clean();
    for (const auto& object : memberObjects()) {
        if (_uid)
            object->macros->drop(*_uid);
        object->getDestroyedSignal().remove(this, &Macro::onMemberDestroyed);
        object->sync();
    }
    _members.clear();
    _backendConfig = {};
}

std::vector<Ref<WorldObject>> Macro::memberObjects() const {
    std::vector<Ref<WorldObject>> objects;
    for (const Ref<ITarget>& member : _members) {
        if (auto object = objectOf(member))
            objects.push_back(std::move(object));
    }
    return objects;
}

void Macro::onMemberDestroyed() {
    // The signal does not say which object is gone, so each entry is checked. It is emptied and
    // not erased, since erasing would renumber the members after it.
    for (Ref<ITarget>& member : _members) {
        if (member && member->type() == TargetObject::TYPE && !member->worldObject())
            member.reset();
    }
}

} // namespace zanderly::script
