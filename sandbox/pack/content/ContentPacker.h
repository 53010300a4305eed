#pragma once

#include "base/Bytes.h"
#include "sandbox/pack/content/References.h"

#include <map>

namespace zanderly::pack {

/// Files by their paths.
using PackedFiles = std::map<std::string, Bytes>;

/// What the content sources turn into.
struct PackedContent {
    /// For the client: the tables, the texts and the configuration.
    PackedFiles package;
    /// For the local server: "villages/<name>.json", each a player state, and "server.json", which holds the content's
    /// `revision` and `version` beside the sources' own server data.
    PackedFiles server;
};

/// Checks the references and writes the sources in the client's formats. Throws `ContentProblem`.
PackedContent packContent(const ContentSources& sources, const ArtNames& art);

} // namespace zanderly::pack
