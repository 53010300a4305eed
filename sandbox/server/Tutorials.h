#pragma once

#include "base/Value.h"

namespace zanderly::sandbox {

/// How far the player has come in each chain of the tutorial, as the client reports it step by step (`tutorialRoutes`).
/// The server's count is the one that a start hands back, since the client's snapshot carries the count it started
/// with.
namespace Tutorials {

/// The sample village as JSON text, with the properties and counts of a finished tutorial if any are given.
std::string startingVillage(std::string village, const Value& finished);
/// The incoming snapshot, with the stored counts in place of its own.
Value merge(const Value& stored, const Value& incoming);

} // namespace Tutorials
} // namespace zanderly::sandbox
