#pragma once

#include "sandbox/pack/content/Node.h"
#include "sandbox/pack/paint/Palette.h"

namespace zanderly::pack {

/// The recipes of one file, with templates written out. Each node's key is the name of what it makes.
struct Manifest {
    /// The file's path within the art folder, without its extension.
    std::string name;
    /// For the GUI atlas, by their names below "images/".
    std::vector<Node> pictures;
    std::vector<Node> clips;
    /// By their ids.
    std::vector<Node> textures;
    /// Loose pictures by their paths in the package.
    std::vector<Node> files;
    std::vector<Node> fonts;
    std::vector<Node> styles;
    std::vector<Node> sounds;
    /// Its sheets of GUI pictures are loaded as the game starts and never freed, so that its screens open at once.
    bool stays = false;
};

/// All manifests, which share one palette and one set of templates.
struct ArtSources {
    /// Reads every ".yaml" file below a folder. Throws `ContentProblem`.
    static ArtSources read(const std::filesystem::path& folder);

    Palette palette;
    std::vector<Manifest> manifests;
};

/// The names in a key such as "idle, walk".
std::vector<std::string> namesOf(const Node& field);

/// A text that differs whenever the recipe does, wherever and under whatever name it stands.
std::string fingerprint(const Node& recipe);

} // namespace zanderly::pack
