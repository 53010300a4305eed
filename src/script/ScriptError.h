#pragma once

#include <string_view>

namespace zanderly::script {

/// Reports a script or a rule that cannot be carried out as a content error. The game goes on.
void reportScriptError(std::string_view problem);

} // namespace zanderly::script
