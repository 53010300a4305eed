#include "script/language/Expression.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/Action.h"
#include "script/language/ExecutionContext.h"
#include "script/language/ScriptHost.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "world/objects/WorldObject.h"

namespace zanderly::script {

namespace {

/// Calls an action.
class ExpressionParametrized final : public Expression {
public:
    explicit ExpressionParametrized(const Value& record)
        : Expression(record, record["args"]), _target(TargetDescription::parse(record["target"])) {
        if (const auto type = parseActionType(record["type"]))
            _action.emplace(*type, record["name"].textOr());
    }

    Result execute(ExecutionContext& context) const override {
        if (const auto schedule = _action && _action->type() == ActionType::Client ? Schedule::of(context) : nullptr)
            schedule->markResumePoint();
        // In this order, so that "identity" means what was on the stack before this record's own arguments.
        const Ref<ITarget> target = context.getTarget(_target);
        pushArgs(context);
        if (!_action)
            return Result::Failed;
        const Result result = run(target, context);
        if (target && changesAnIdentity()) {
            if (const auto object = target->worldObject())
                object->sync();
        }
        return result;
    }

private:
    Result run(const Ref<ITarget>& target, ExecutionContext& context) const {
        BehaviourManager& behaviours = ScriptHost::installed().behaviours();
        // Outside a simulation the game's target always stands for the game's behaviours, whose action is kept.
        if (_target.kind != TargetDescription::Kind::Game || _action->type() == ActionType::Client ||
            context.isSimulation())
            return behaviours.exec(target, *_action, context);
        const std::uint64_t version = behaviours.gameActionsVersion();
        if (_keptVersion != version) {
            _keptGameAction = behaviours.gameAction(*_action);
            _keptVersion = version;
        }
        Action* const action = _keptGameAction.get();
        return action ? behaviours.execGameAction(target, *action, context)
                      : behaviours.exec(target, *_action, context);
    }

    /// Such an object is no member, so its macro will not sync it.
    bool changesAnIdentity() const {
        return _target.kind == TargetDescription::Kind::Identity && _action->type() == ActionType::Action;
    }

    TargetDescription _target;
    /// None for a type of action that does not exist.
    std::optional<ActionKey> _action;
    /// The game's action of that key, while the behaviour manager's version stays the one it was found at. Weak, so
    /// that a script kept over a reload holds nothing of the game before.
    mutable Weak<Action> _keptGameAction;
    mutable std::uint64_t _keptVersion = 0;
};

/// Starts a row of the table "macros", with the record's target as its one member.
class ExpressionMacroStart final : public Expression {
public:
    ExpressionMacroStart(const Value& record, bool queue)
        : Expression(record, {}), _target(TargetDescription::parse(record["target"])), _queue(queue) {
        for (const Value pair : record["args"].items()) {
            if (pair[0] == "macro_id")
                _macroId = pair[1];
        }
    }

    Result execute(ExecutionContext& context) const override {
        const auto script = ScriptHost::installed().behaviours().macroScript(_macroId);
        if (!script)
            return Result::Failed;
        const Ref<ITarget> member = context.getTarget(_target);
        Macro& macro = _queue ? context.queueMacro() : context.pushMacro();
        macro.setMembers({member}).initMembers().addExpressions(*script);
        return Result::Ok;
    }

private:
    TargetDescription _target;
    bool _queue;
    Value _macroId;
};

/// Pauses a schedule on a timeout. Other runs only get its arguments.
class ExpressionWait final : public Expression {
public:
    explicit ExpressionWait(const Value& record) : Expression(record, record["args"]) {}

    Result execute(ExecutionContext& context) const override {
        const Ref<Schedule> schedule = Schedule::of(context);
        if (schedule)
            schedule->markResumePoint();
        pushArgs(context);
        if (schedule) {
            ScriptHost::installed().macros().pause(schedule->setTarget(TargetDescription::parse(record()["target"])));
            schedule->createTimeout(record()["name"].textOr());
        }
        return Result::Paused;
    }
};

} // namespace

Ref<Expression> Expression::parse(const Value& record) {
    if (!record.isRecord() || !record.has("type"))
        return make<Expression>(record, Value::list({record}));
    if (record["type"] == "wait")
        return make<ExpressionWait>(record);
    const Value name = record["name"];
    if (name == "queue_macro" || name == "push_macro")
        return make<ExpressionMacroStart>(record, name == "queue_macro");
    return make<ExpressionParametrized>(record);
}

Expression::Expression(Value record, const Value& args) : _record(std::move(record)) {
    for (const Value pair : args.items()) {
        if (pair.isList())
            _args.push_back({pair[0], pair[1]});
    }
}

Result Expression::execute(ExecutionContext& context) const {
    pushArgs(context);
    return Result::Ok;
}

void Expression::pushArgs(ExecutionContext& context) const {
    context.getDataStack().pushAll(_args);
}

} // namespace zanderly::script
