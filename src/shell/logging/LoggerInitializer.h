#pragma once

namespace zanderly::shell::LoggerInitializer {

/// Has uncaught errors logged and, if asked, attaches the sinks that show messages on the screen; where the debug
/// output goes anywhere, messages go there too. Call it once.
void initialize(bool enable);

} // namespace zanderly::shell::LoggerInitializer
