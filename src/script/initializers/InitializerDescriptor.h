#pragma once

#include "script/initializers/IngameHudPosition.h"
#include "script/initializers/WidgetDescriptor.h"

#include <optional>

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::script {

class IAnalyticsPerformArg;
class Initializer;
class ITarget;
class Sequence;

/// An action that the player can start, as the content describes it. `create` makes the initializer for one object.
class InitializerDescriptor : public virtual Object {
public:
    using AnalyticsArgs = std::vector<Ref<IAnalyticsPerformArg>>;

    /// The type is also the name of the table that holds its row.
    explicit InitializerDescriptor(std::string_view type = {}, Value id = nullptr) : _type(type), _id(std::move(id)) {}

    /// Without a row, looks its own up.
    InitializerDescriptor& setData(Value row = nullptr);
    InitializerDescriptor& setLocks(Value locks);
    InitializerDescriptor& setVisibilityLocks(Value locks);
    InitializerDescriptor& setMembers(Value members);
    InitializerDescriptor& setSequence(Ref<const Sequence> sequence);
    InitializerDescriptor& setPosition(IngameHudPosition position);
    InitializerDescriptor& setWidgetDescriptor(WidgetDescriptor widget);
    InitializerDescriptor& setTooltipDetails(Value details);
    InitializerDescriptor& setAnalyticsArgs(AnalyticsArgs args);
    /// Takes the members and the script of a row of the table "macros".
    InitializerDescriptor& parseMacro(const Value& macroId);
    InitializerDescriptor& parsePosition(const Value& data) { return setPosition(IngameHudPosition(data)); }

    /// Throws for a descriptor whose initializers are made by hand.
    virtual Ref<Initializer> create(ITarget& target);

    const std::string& getType() const { return _type; }
    const Value& getId() const { return _id; }
    const Value& getData() const { return _data; }
    /// The categories of each member of its macro, the object acted on first.
    const Value& getMembers() const { return _members; }
    /// What a simulation runs; may be empty.
    const Ref<const Sequence>& getSequence() const { return _sequence; }
    /// The in-game HUD offers only what has a position.
    const std::optional<IngameHudPosition>& getPosition() const { return _position; }
    const std::optional<WidgetDescriptor>& getWidgetDescriptor() const { return _widgetDesc; }
    const Value& getTooltipDetails() const { return _tooltipDetails; }
    const AnalyticsArgs& getAnalyticsArgs() const { return _analyticsArgs; }

    bool isVisible(const Ref<world::WorldObject>& object) const;
    bool isLocked(const Ref<world::WorldObject>& object = nullptr) const;
    std::string getLockText() const;
    virtual bool isEnabled() const { return true; }
    /// In seconds.
    virtual std::uint32_t getActionTime() const { return 0; }
    /// The list of [key, value] that the action pushes for a target, which may be empty. Change only a copy.
    virtual Value getArgs(const Ref<ITarget>& target) const;

private:
    std::string _type;
    Value _id;
    Value _data = nullptr;
    Value _locks = nullptr;
    Value _visibilityLocks = nullptr;
    Value _members = nullptr;
    std::optional<IngameHudPosition> _position;
    Ref<const Sequence> _sequence;
    std::optional<WidgetDescriptor> _widgetDesc;
    Value _tooltipDetails = nullptr;
    AnalyticsArgs _analyticsArgs;
};

/// The value of the first pair with that key in a list of [key, value]; undefined without one.
Value findArg(const Value& args, std::string_view key);
/// A new list with the items of each in turn.
Value joinLists(std::initializer_list<Value> lists);

} // namespace zanderly::script
