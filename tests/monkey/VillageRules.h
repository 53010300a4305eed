#pragma once

#include <string>
#include <vector>

namespace zanderly::monkey {

/// What is wrong with the running village: a negative balance, or two objects on one tile.
std::vector<std::string> brokenRules();

/// What stands where and what the player owns, in sorted lines. A restart must not change it.
std::vector<std::string> census();

} // namespace zanderly::monkey
