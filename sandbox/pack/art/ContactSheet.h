#pragma once

#include "base/Bytes.h"

namespace zanderly::pack {

struct ArtSources;
class Output;

/// A PNG file that shows, with their origins, the pictures and clips whose name or whose manifest's name matches one
/// of the patterns, such as "button_*".
Bytes makeContactSheet(const ArtSources& sources, const std::vector<std::string>& patterns, Output& output);

} // namespace zanderly::pack
