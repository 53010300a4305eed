#pragma once

#include "sandbox/pack/content/TextBook.h"

namespace zanderly::pack {

/// All content files joined into one whole, with every shorthand written out.
struct ContentSources {
    /// Joins the files in their order. Throws `ContentProblem`.
    explicit ContentSources(std::vector<Node> documents);

    /// Records of `id`, `iso` and `name`, in the order in which a text gives its wordings.
    Node languages;
    TextBook texts;
    /// Lists of rows by table name.
    Node tables;
    /// Player states by village name.
    Node villages;
    /// What only the local server reads.
    Node server;
    /// Further files of the package by path.
    Node files;
    /// What the values at a path must name, by path.
    Node references;
};

/// Reads every ".yaml" file below a folder, in the order of their paths.
std::vector<Node> readContentFolder(const std::filesystem::path& folder);

} // namespace zanderly::pack
