#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::script {
class ExecutionContext;
}

/// Whether a hero speaks up, and what for. The server repeats these draws from the hero's seed, in the same order.
namespace zanderly::behaviours::BanterDraw {

enum class Kind { Plain, Request };

/// Whether the lock of that row of "hero_banters" is open.
bool checkBanterLock(const Value& id);

/// The state {id, timeout, rewards, requests} of the banter, if it is to appear. The seed moves on either way.
std::optional<Value> draw(Kind kind, const Value& id, std::uint32_t& seed, const script::ExecutionContext& context);

} // namespace zanderly::behaviours::BanterDraw
