#pragma once

#include "script/behaviours/IBehaviour.h"
#include "script/targets/ITarget.h"

namespace zanderly::script {

class Stack;

/// A target that is its own one behaviour. A name without an action goes to the descriptor's catch-all of that type.
class BaseTargetBehaviour : public ITarget, public IBehaviour {
public:
    Ref<ITarget> getTarget() const override;

protected:
    Ref<Action> bind(const ActionKey& key) override;
};

/// A data stack, which offers the operators and the other stack actions. A filter is [key, value, key, value, ...].
class TargetStack final : public BaseTargetBehaviour {
public:
    static constexpr std::string_view TYPE = "stack";

    explicit TargetStack(Stack& stack);

    bool verify(const Value& filter) override;
    Value instance() const override;
    std::string_view type() const override { return TYPE; }

private:
    void constructed() override;

    Weak<Stack> _stack;
};

} // namespace zanderly::script
