/*
 * Wraps a problem text in a record and passes it on as a script error.
 */
#include "script/ScriptError.h"

#include "shell/Enums.h"
#include "shell/G.h"

namespace zanderly::script {

void reportScriptError(std::string_view problem) {
    G::handleContentError(shell::InfoType::SCRIPT_ERROR, Value::record({{"problem", problem}}));
}

} // namespace zanderly::script
