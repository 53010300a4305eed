// The scripts that the server sends to run in the player's game come as the reply "update".

#include "link/session/Reply.h"
#include "script/language/ExecutionContext.h"

namespace zanderly::script {
namespace {

const link::Reply kUpdate{"update", &ExecutionContext::run};

} // namespace
} // namespace zanderly::script
