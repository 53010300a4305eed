#pragma once

#include "base/Value.h"

namespace zanderly::script {

/// What the "target" of a script record addresses.
struct TargetDescription {
    enum class Kind { Member, Game, Stack, Identity };

    /// From "game", "stack", "identity" or a member's number; anything else means member 0.
    static TargetDescription parse(const Value& description);

    Kind kind = Kind::Member;
    std::int32_t member = 0;
};

} // namespace zanderly::script
