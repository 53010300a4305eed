#pragma once

#include "base/Text.h"

namespace zanderly::pack {

struct ContentSources;

/// The names that the art offers to content, by what a reference calls them: "picture", "clip", "sound".
using ArtNames = text::Map<text::Set>;

/// Throws one `ContentProblem` that lists every reference to a row, text or piece of art that does not exist.
void checkReferences(const ContentSources& sources, const ArtNames& art);

} // namespace zanderly::pack
