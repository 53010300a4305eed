#pragma once

#include <string_view>
#include <vector>

namespace zanderly::sandbox {

/// The steps from an empty database to the tables that this server keeps.
const std::vector<std::string_view>& serverSchema();

} // namespace zanderly::sandbox
