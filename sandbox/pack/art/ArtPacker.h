#pragma once

#include "sandbox/pack/content/References.h"

namespace zanderly::pack {

struct ArtSources;
class Output;

/// Writes the sheets, clips, fonts, text styles, sounds and loose pictures into the package, with the libraries that
/// list them, and what the asset server serves. Throws `ContentProblem`.
void packArt(const ArtSources& sources, Output& output);

/// What content may call the pictures, clips and sounds.
ArtNames artNames(const ArtSources& sources);

} // namespace zanderly::pack
