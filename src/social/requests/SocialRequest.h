#pragma once

#include "base/Value.h"

#include <optional>
#include <string>

namespace zanderly::social {

/// One dialog of a social network, and how it ended.
struct SocialRequest {
    /// "share" or "game_request".
    std::string type;
    /// A game request has `invitation_ids`.
    Value args = Value::record();
    bool cancel = false;
    std::optional<std::string> error;
};

} // namespace zanderly::social
