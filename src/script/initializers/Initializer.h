#pragma once

#include "script/initializers/InitializerDescriptor.h"
#include "script/requirements/RequirementDescription.h"

namespace zanderly::script {

class Macro;
class Schedule;

/// One action on offer for one object, with the requirements that gate it.
class Initializer : public virtual Object {
public:
    /// A text for the action's button. An empty style leaves the button its own.
    struct TextData {
        std::string text;
        std::string style;
    };

    /// Writes the text of an action's button from its target and the content's "text_args", for one of the values
    /// of "text_method" besides the interpreter's own "property". A constant of this type in a source file adds one:
    ///
    ///     const script::Initializer::TextMethod kMoodProgress("mood_progress", moodText);
    struct TextMethod {
        using Write = std::optional<TextData> (*)(const world::WorldObject& target, const Value& args);
        TextMethod(std::string_view name, Write write);
    };

    /// The target may be empty.
    Initializer(Ref<world::WorldObject> target, InitializerDescriptor& descriptor, Requirements requirements = {});

    Initializer& addRequirements(const Requirements& requirements);
    Initializer& setId(Value id);
    /// Highlights its button until it is performed.
    Initializer& setMark(bool on = true);
    /// Sets a list of [key, value] to push before the descriptor's, in place of any set earlier.
    Initializer& addArgs(Value args);
    /// Is called once the requirements have been charged, before the script starts.
    Initializer& setPrePerformCallback(std::function<void()> callback);

    InitializerDescriptor& getDescriptor() const { return *_descriptor; }
    const Value& getId() const { return _id; }
    bool getMark() const { return _mark; }
    const Requirements& getRequirements() const { return _requirements; }
    const Ref<world::WorldObject>& getTarget() const { return _target; }
    /// The marks of `WidgetDescriptor` that its button shows.
    std::uint32_t getShown() const;
    /// The requirement whose progress its button shows, or none.
    virtual Ref<RequirementDescription> getTextUpdatingReq() const { return nullptr; }
    virtual std::optional<TextData> getInitializerTextData() const;
    Value getArgs(const Ref<ITarget>& target) const;

    /// Tests and charges the requirements, announces the action, and answers whether all that happened. A kind calls
    /// this first and then starts its script; its own answer says whether the screen that offered it should close.
    virtual bool perform(const Ref<world::IInteractable>& interactable);
    /// The members of its macro: the target, and whatever a kind adds.
    virtual std::vector<Ref<ITarget>> getMembers();
    /// A new schedule for this action.
    Ref<Schedule> initialize() const;

protected:
    /// A schedule that has not been executed, with a macro that has its members and awaits its script.
    struct Run {
        Ref<Schedule> schedule;
        Ref<Macro> macro;
        Ref<ITarget> owner;
    };

    Run prepareRun();
    /// Runs a row of the table "macros", with the arguments on the data stack.
    void runMacro(const Value& macroId);

private:
    bool testRequirements(const Ref<world::IInteractable>& interactable);
    void commitRequirements();
    void sendAnalytics() const;

    Ref<InitializerDescriptor> _descriptor;
    Value _id;
    Ref<world::WorldObject> _target;
    Requirements _requirements;
    Value _args;
    bool _mark = false;
    std::function<void()> _prePerformCallback;
};

using Initializers = std::vector<Ref<Initializer>>;

} // namespace zanderly::script
