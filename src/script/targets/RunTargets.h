#pragma once

#include "script/targets/ITarget.h"

namespace zanderly::script {

/// A schedule or a macro, held weakly. It matches every filter.
class BaseRunTarget : public ITarget {
public:
    explicit BaseRunTarget(Object& run) : _run(run) {}

    bool verify(const Value&) override { return true; }
    Value instance() const override { return _run.lock(); }

private:
    Weak<Object> _run;
};

/// A `Schedule` as a target.
class TargetSchedule final : public BaseRunTarget {
public:
    static constexpr std::string_view TYPE = "schedule";

    using BaseRunTarget::BaseRunTarget;
    std::string_view type() const override { return TYPE; }
};

/// A `Macro` as a target.
class TargetMacro final : public BaseRunTarget {
public:
    static constexpr std::string_view TYPE = "macro";

    using BaseRunTarget::BaseRunTarget;
    std::string_view type() const override { return TYPE; }
};

} // namespace zanderly::script
