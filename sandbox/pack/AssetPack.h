#pragma once

#include "base/Value.h"

namespace zanderly::pack {

class Output;

/// Writes what the asset server serves: a zip of the renderer's and the GUI's files in the package, and the
/// configuration that describes it. The key must differ whenever those files do.
void writeAssetPack(Output& output, const Value& textureStats, std::string_view key);

} // namespace zanderly::pack
