/*
 * Reads the YAML files below a folder into manifests, in the order of their paths. Palettes and
 * templates are gathered from all documents before any manifest is read, so a recipe may use one
 * that a later document defines. Sections are taken out of a document as they are read, which
 * leaves only unknown fields for the closing check. Names are compared last, across all manifests.
 */
#include "sandbox/pack/art/ArtSources.h"

#include "sandbox/pack/art/Templates.h"
#include "sandbox/pack/paint/Formula.h"

#include <algorithm>

namespace zanderly::pack {

namespace {

namespace fs = std::filesystem;

/// A part of a manifest that lists things to make.
struct Section {
    std::string_view name;
    // Points to a member, so that one loop can fill and check the lists of any manifest.
    std::vector<Node> Manifest::*list;
    std::string_view prefix = {};
};

// Two sections feed the pictures: `sign` becomes `popups/sign` under `assets` and stays `sign`
// under `images`, so the two do not clash.
constexpr Section kSections[] = {
    {"assets", &Manifest::pictures, "popups/"},
    {"images", &Manifest::pictures},
    {"clips", &Manifest::clips},
    {"textures", &Manifest::textures},
    {"files", &Manifest::files},
    {"fonts", &Manifest::fonts},
    {"styles", &Manifest::styles},
    {"sounds", &Manifest::sounds},
};

std::vector<Node> takeSection(Node& document, std::string_view name) {
    std::optional<Node> section = document.take(name);
    // A section that is missing or has nothing after its name counts as empty; anything else must
    // be a record.
    if (!section || section->scalar.isNull())
        return {};
    section->expect(Node::Kind::Record);
    return std::move(section->children);
}

/// Adds a recipe under a name, or each of its `pieces` under the name and the piece's suffix.
void addRecipe(std::vector<Node>& list, Node recipe, const std::string& name) {
    const std::optional<Node> pieces = recipe.take("pieces");
    if (!pieces) {
        recipe.key = name;
        return list.push_back(std::move(recipe));
    }
    // Removed before the pieces copy the recipe, so that none of them inherits the origin of the
    // whole.
    recipe.take("origin");
    for (const Node& piece : pieces->children) {
        // A piece with a crop starts from the whole recipe and overrides its fields; any other
        // piece starts from nothing. Under the name `door`, a piece `_left` becomes `door_left`.
        Node whole = piece.find("crop") ? recipe : Node();
        for (const Node& field : piece.children)
            whole.set(field.key, field);
        whole.key = name + piece.key;
        // A piece built from nothing needs the place too, since `checkNames` reports it for a
        // duplicate.
        whole.place = recipe.place;
        list.push_back(std::move(whole));
    }
}

Manifest readManifest(Node& document, const Templates& templates) {
    Manifest manifest{document.key};
    if (const std::optional<Node> stays = document.take("stays"))
        manifest.stays = stays->scalar.truthy();
    for (const Section& section : kSections) {
        for (Node& entry : takeSection(document, section.name)) {
            // Read first, because `entry` is replaced and moved from below.
            const std::vector<std::string> names = namesOf(entry);
            // A bare value is short for a record with just an icon.
            if (entry.isScalar())
                entry = entry.derive(Value::record({{"icon", entry.scalar}}));
            const Node recipe = templates.expand(std::move(entry));
            for (const std::string& name : names)
                addRecipe(manifest.*section.list, recipe, std::string(section.prefix) + name);
        }
    }
    // Must follow the loop, when the known sections are gone from the document.
    allowFields(document, "");
    return manifest;
}

void checkNames(const std::vector<Manifest>& manifests, const Section& section) {
    text::Map<std::string> places;
    for (const Manifest& manifest : manifests) {
        for (const Node& recipe : manifest.*section.list) {
            // Recipe names become parts of file paths. Two dots are refused anywhere in a name, so
            // `a..b` fails as well.
            if (recipe.key.starts_with('/') || text::contains(recipe.key, ".."))
                recipe.refuse("a name must not lead out of the package");
            if (const auto [other, isNew] = places.emplace(recipe.key, recipe.place); !isNew)
                recipe.refuse(text::format("'{}' is already made at {}", recipe.key, other->second));
        }
    }
}

// Writes the fields in their order, with braces around each level, so nested fields stay apart
// from their neighbours. Swapping two fields gives another fingerprint and so runs the job again.
void appendFingerprint(std::string& print, const Node& node) {
    if (node.isScalar()) {
        print += node.scalar.toText();
        return;
    }
    print += '{';
    for (const Node& child : node.children) {
        print.append(child.key).append(":");
        appendFingerprint(print, child);
        print += '\n';
    }
    print += '}';
}

} // namespace

ArtSources ArtSources::read(const fs::path& folder) {
    std::vector<Node> documents;
    for (const fs::path file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".yaml")
            continue;
        documents.push_back(Node::read(file));
        // `town/shops.yaml` gets the key `town/shops`, which becomes the manifest's name and part
        // of its jobs' names.
        documents.back().key = file.lexically_relative(folder).replace_extension().generic_string();
    }
    // The folder is walked in no fixed order. Sorting keeps the manifests, and the keys joined
    // from them, the same from run to run.
    std::ranges::sort(documents, {}, &Node::key);

    ArtSources sources;
    Templates templates;
    for (Node& document : documents) {
        for (const Node& color : takeSection(document, "palette"))
            sources.palette.define(color);
        for (Node& definition : takeSection(document, "templates"))
            templates.define(std::move(definition));
    }
    for (Node& document : documents)
        sources.manifests.push_back(readManifest(document, templates));
    for (const Section& section : kSections)
        checkNames(sources.manifests, section);
    return sources;
}

// Splits a key such as `oak, elm` into `oak` and `elm`, so that one entry can serve several names.
std::vector<std::string> namesOf(const Node& field) {
    std::vector<std::string> names = text::split(field.key, ",");
    for (std::string& name : names)
        name = std::string(text::trim(name));
    return names;
}

std::string fingerprint(const Node& recipe) {
    std::string print;
    appendFingerprint(print, recipe);
    return print;
}

} // namespace zanderly::pack
