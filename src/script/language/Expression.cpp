#include "script/language/Expression.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/Action.h"
#include "script/behaviours/DirectAction.h"
#include "script/language/ExecutionContext.h"
#include "script/language/ScriptHost.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "script/targets/TargetGame.h"
#include "script/uris/Uris.h"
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
        BehaviourManager& behaviours = ScriptHost::installed().behaviours();
        if (Action* const action = keptGameAction(behaviours, context)) {
            // Unheard, nobody looks at the arguments on the stack, so the direct form need not put them there.
            if (_keptDirect && goesUnheard(*action))
                return behaviours.execDirect(target, *_keptDirect, *action, context);
            pushArgs(context);
            return behaviours.execGameAction(target, *action, context);
        }
        pushArgs(context);
        if (!_action)
            return Result::Failed;
        const Result result = behaviours.exec(target, *_action, context);
        if (target && changesAnIdentity()) {
            if (const auto object = target->worldObject())
                object->sync();
        }
        return result;
    }

private:
    /// The action of the game that the record calls, where it may run it without asking for it again: outside a
    /// simulation the game's target always stands for the game's behaviours, whose action is kept.
    Action* keptGameAction(BehaviourManager& behaviours, const ExecutionContext& context) const {
        if (!_action || _target.kind != TargetDescription::Kind::Game || _action->type() == ActionType::Client ||
            context.isSimulation())
            return nullptr;
        const std::uint64_t version = behaviours.gameActionsVersion();
        if (_keptVersion != version) {
            _keptGameAction = behaviours.gameAction(*_action);
            _keptDirect = _keptGameAction ? _keptGameAction->getDescriptor().makeDirect(args()) : nullptr;
            _keptVersion = version;
        }
        return _keptGameAction.get();
    }

    /// Whether the game's action is known to go unheard, asked of it only when a listener came or went since it last
    /// went unheard.
    bool goesUnheard(const Action& action) const {
        const std::uint64_t version = ScriptHost::installed().uris().version();
        if (version == _unheardAt)
            return true;
        if (!action.getDescriptor().goesUnheard(TargetGame::TYPE))
            return false;
        _unheardAt = version;
        return true;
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
    /// Its direct form for this record's arguments, if it has one. It holds only constants.
    mutable Ref<DirectAction> _keptDirect;
    mutable std::uint64_t _keptVersion = 0;
    /// The URI tree's version when the kept action last went unheard; no tree has version 0.
    mutable std::uint64_t _unheardAt = 0;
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
