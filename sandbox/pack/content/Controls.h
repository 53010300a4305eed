#pragma once

namespace zanderly::pack {

struct ContentSources;

/// Throws one `ContentProblem` that lists every control that the tutorial's steps and hints name but no screen
/// carries: a name that is neither one of the game's control ids nor made of a row's id as the game makes it.
void checkControls(const ContentSources& sources);

} // namespace zanderly::pack
