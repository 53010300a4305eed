#pragma once

#include "script/targets/ITarget.h"

namespace zanderly::script {

/// The game itself, which is reached through `G` and has no instance of its own. It matches the filter ["game"].
class TargetGame final : public ITarget {
public:
    static constexpr std::string_view TYPE = "game";

    bool verify(const Value& filter) override { return filter.isList() && filter.size() == 1 && filter[0] == TYPE; }
    Value instance() const override { return nullptr; }
    std::string_view type() const override { return TYPE; }
};

} // namespace zanderly::script
