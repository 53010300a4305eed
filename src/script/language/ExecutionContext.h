#pragma once

#include "script/language/Macro.h"
#include "script/language/Stack.h"
#include "script/language/TargetDescription.h"
#include "script/targets/ITarget.h"
#include "script/uris/Notification.h"
#include "script/uris/UnheardPath.h"
#include "script/uris/UriPath.h"

namespace zanderly::script {

class Properties;

/// One run of the script language: a data stack, and macros that are stepped front first. The plain context ignores
/// pauses, runs once and cleans itself; reusable runs, schedules and simulations override parts of that.
class ExecutionContext : public virtual Object {
public:
    explicit ExecutionContext(std::string initializer = {}, Value id = nullptr);

    /// Runs a script without members, such as the server's, in a plain context.
    static void run(const Value& records);

    ExecutionContext& setId(Value id);
    ExecutionContext& setInitializer(std::string type);
    ExecutionContext& setDataStack(Stack& stack);
    /// Replaces the data stack by one built from a list of [key, value], top first.
    ExecutionContext& parseDataStack(const Value& pairs);
    ExecutionContext& setCurrentTarget(Ref<ITarget> target);

    /// Pushes a value that a schedule also reports to the server, which `getDataStack().push` does not.
    virtual ExecutionContext& push(Value name, Value value);
    /// Steps until no macro is left or the run is paused. A run that would never end is a content error and is cut off.
    virtual ExecutionContext& execute();
    /// Drops a resource list at a position in world space.
    virtual void drop(Point position, const Value& rewards);
    /// The properties that this run's rewards and costs change.
    virtual Properties& getProperties();
    /// Chooses the listeners now; the caller dispatches.
    [[nodiscard]] virtual Notification notification(ITarget& notifier, UriPath path);
    /// The same for a place that announces often and keeps what went unheard. Whoever overrides one overrides both.
    [[nodiscard]] virtual Notification notification(ITarget& notifier, UriPath path, UnheardPath& unheard);
    /// May be empty.
    virtual Ref<ITarget> getTarget(TargetDescription description);
    /// The first world object that has all of a list of categories, or none.
    virtual Ref<ITarget> categoriesTarget(const Value& categories);
    /// Ends the run for good.
    virtual void clean();
    /// Whether this is a what-if run, which must leave the world, the screen and the seeded draws alone.
    virtual bool isSimulation() const { return false; }

    Stack& getDataStack() const { return *_dataStack; }
    /// Front first.
    const std::vector<Ref<Macro>>& getMacroStack() const { return _macroStack; }
    /// The type of the initializer that started the run; empty if none did.
    const std::string& getInitializer() const { return _initializer; }
    const Value& getId() const { return _id; }
    /// The target of the action that ran last.
    const Ref<ITarget>& getCurrentTarget() const { return _currentTarget; }
    /// A member of the front macro, or none.
    Ref<ITarget> getMember(std::int32_t index) const;

    Ref<Macro> currentMacro() const;
    /// A new macro that runs next.
    Macro& pushMacro();
    /// A new macro that runs after all the others.
    Macro& queueMacro();

    /// The id if it is a text.
    std::string toString() const { return std::string(_id.text()); }

protected:
    virtual Ref<Macro> createMacro();
    /// Takes the macro off the stack. Answering true stops the run.
    virtual bool onComplete(Macro& macro);
    /// Answering true stops the run until it is executed again.
    virtual bool onPause(Macro& macro);
    /// Called at the end of the run.
    virtual void reset();

    std::vector<Ref<Macro>> _macroStack;

private:
    Ref<Stack> _dataStack;
    std::string _initializer;
    Value _id;
    Ref<ITarget> _currentTarget;
    /// Made when the run first addresses them, so that a step allocates nothing.
    Ref<ITarget> _gameTarget;
    Ref<ITarget> _stackTarget;
    bool _cleaned = false;
};

} // namespace zanderly::script
