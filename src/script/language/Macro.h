#pragma once

#include "script/UId.h"
#include "script/language/Sequence.h"

#include <optional>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

/// A script bound to the targets that its records address by number. A controller chains one into the running context:
///
///     context.queueMacro().setMembers({context.getCurrentTarget()}).initMembers().setupActions(macroId);
class Macro : public Sequence {
public:
    /// An entry may be empty.
    using Members = std::vector<Ref<ITarget>>;

    Macro() = default;
    /// A macro of a schedule, with the record in which the server hears of it.
    explicit Macro(UId uid, Value backendConfig = {});

    /// From a stored record {uid, members, actions}.
    static Ref<Macro> restore(const Value& record);

    Macro& setContext(ExecutionContext& context);
    /// Appends what the members' modifiers add to that row of the table "macros", then the row's own script.
    Macro& setupActions(const Value& id);

    virtual Macro& setMembers(Members members);
    /// Replaces one member, making room for it if need be.
    void setMember(std::size_t index, Ref<ITarget> member);
    /// Takes the members from a list of identifier records.
    Macro& parseMemberUIds(const Value& uids);
    /// Tells the schedule and the member objects that the macro starts.
    Macro& initMembers();
    /// From now on a member whose object is destroyed becomes empty.
    Macro& registerMembers();
    Macro& syncMembers();

    /// Knows only "destroy", which has the registry clean the macro.
    bool action(std::string_view name);

    /// Only the macros of schedules have one.
    const std::optional<UId>& getUId() const { return _uid; }
    const Members& getMembers() const { return _members; }

    /// Drops the script, and releases and syncs the member objects.
    void clean() override;

private:
    std::vector<Ref<world::WorldObject>> memberObjects() const;
    void onMemberDestroyed();

    Weak<ExecutionContext> _context;
    Members _members;
    std::optional<UId> _uid;
    Value _backendConfig;
};

} // namespace zanderly::script
