#pragma once

namespace zanderly::script {

/// What one step of a script answers. `Completed` ends the running macro and `Paused` stops a schedule; a run goes on
/// after any other answer, a failure included.
enum class Result { Completed = 0, Ok = 1, Paused = 2, Skipped = 4, Failed = 8 };

} // namespace zanderly::script
