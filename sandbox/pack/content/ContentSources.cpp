/*
 * Joins the parsed documents section by section and then writes out their shorthands. The
 * constructor is a pipeline whose steps build on each other: texts are numbered inside the
 * documents, tables are joined, checked and extended, and only then are likes and templates
 * expanded. The sections are copied out of the documents, so a later change to a document does not
 * reach the joined result.
 */
#include "sandbox/pack/content/ContentSources.h"

#include "base/Text.h"
#include "sandbox/pack/content/Merge.h"
#include "sandbox/pack/content/Shorthands.h"

#include <algorithm>

namespace zanderly::pack {

namespace {

using Kind = Node::Kind;

constexpr std::string_view kSections[] = {"tables", "extend",     "texts",    "villages", "server",
                                          "files",  "references", "required", "languages"};
constexpr std::string_view kVillages[] = {"starter", "grown", "crowded"};

// The later steps look sections up by name, so a misspelt one would be ignored silently without
// this check.
void checkSections(const Node& document) {
    for (const Node& section : document.children) {
        if (std::ranges::count(kSections, section.key) == 0)
            section.refuse(text::format("'{}' is no section of a content file", section.key));
    }
}

/// The sections of that name, without those that are left empty.
std::vector<Node> sectionsOf(const std::vector<Node>& documents, std::string_view name, Kind kind) {
    std::vector<Node> sections;
    for (const Node& document : documents) {
        // A heading with nothing below it is read as a null scalar, which expect would refuse.
        if (const Node* section = document.find(name); section && !section->scalar.isNull())
            sections.push_back(section->expect(kind));
    }
    return sections;
}

Node joined(const std::vector<Node>& documents, std::string_view name, Kind kind = Kind::Record) {
    Node whole;
    // A new node is a record, and combine refuses a share of another kind, so a list must be
    // declared before the first share.
    whole.kind = kind;
    for (const Node& section : sectionsOf(documents, name, kind))
        combine(whole, section);
    return whole;
}

// Rows without an id are let through. Ids are compared as text, so 7 and a quoted "7" clash.
void checkIds(const Node& table) {
    text::Map<std::string> places;
    for (const Node& row : table.expect(Kind::List).children) {
        const Node* id = row.expect(Kind::Record).find("id");
        if (!id)
            continue;
        if (const auto [first, isNew] = places.try_emplace(id->scalar.toText(), row.place); !isNew)
            row.refuse(text::format("{} already has a row '{}' at {}", table.key, id->scalar, first->second));
    }
}

// Extensions are keyed by table, then by row id. Since combine does the joining, an extension can
// add a field or lengthen a list, but cannot change a value: cost 5 on a row with cost 4 is
// refused.
void extendRows(Node& tables, const Node& extensions) {
    for (const Node& ofTable : extensions.children) {
        for (const Node& addition : ofTable.expect(Kind::Record).children) {
            // An unknown table is created empty here, so the search fails and the addition is
            // refused below.
            Node* row = findItem(tables.obtain(ofTable.key, Kind::List), "id", addition.key);
            if (!row)
                addition.refuse(text::format("'{}' is no row of {}", addition.key, ofTable.key));
            combine(*row, addition);
        }
    }
}

void fillRequired(Node& tables, const Node& required) {
    for (const Node& name : required.children) {
        Node& table = tables.obtain(name.scalar.toText(), Kind::List);
        // The row takes the place of the name that required it, so complaints point there.
        if (table.children.empty())
            table.children.push_back(name.derive(Value::record({{"id", "blank"}})));
    }
}

/// A share's key is "all", or the names of its villages with commas between them.
void addToVillages(Node& villages, const Node& share) {
    if (share.key == "all") {
        for (Node& village : villages.children)
            combine(village, share);
        return;
    }
    // "starter, grown" splits into "starter" and " grown", hence the trimming.
    for (const std::string& name : text::split(share.key, ",")) {
        Node* village = villages.find(text::trim(name));
        if (!village)
            share.refuse(text::format("'{}' is no village", text::trim(name)));
        combine(*village, share);
    }
}

// The villages are created before any share is added, so that "all" reaches each of them and an
// unknown name can be told apart. A village without shares stays an empty record.
Node joinedVillages(const std::vector<Node>& documents) {
    Node villages;
    for (const std::string_view name : kVillages)
        villages.obtain(name, Kind::Record);
    for (const Node& section : sectionsOf(documents, "villages", Kind::Record)) {
        for (const Node& share : section.children)
            addToVillages(villages, share.expect(Kind::Record));
    }
    return villages;
}

} // namespace

// Members are initialised in the order of their declaration, so languages is complete when texts
// asks for its length.
ContentSources::ContentSources(std::vector<Node> documents)
    : languages(joined(documents, "languages", Kind::List)), texts(languages.children.size()) {
    for (Node& document : documents) {
        checkSections(document);
        // This must come before the sections below are copied, or they would miss what it writes
        // into the document.
        texts.numberTextsIn(document);
    }
    for (const Node& section : sectionsOf(documents, "texts", Kind::Record))
        texts.addNumbered(section);

    tables = joined(documents, "tables");
    // Ids are checked before the extensions, because findItem stops at the first match and would
    // leave a second row of the same id unextended.
    for (const Node& table : tables.children)
        checkIds(table);
    for (const Node& section : sectionsOf(documents, "extend", Kind::Record))
        extendRows(tables, section);
    for (Node& table : tables.children)
        expandLikes(table);

    villages = joinedVillages(documents);
    server = joined(documents, "server");
    files = joined(documents, "files");
    references = joined(documents, "references");

    // Taken as a copy, because the next line changes the tables, this one included; the server and
    // the villages are thus expanded with the templates as they stood before. A missing table is
    // added empty.
    const Node templates = tables.obtain("template_objects", Kind::List);
    ObjectExpander(templates, "content").expandIn(tables);
    ObjectExpander(templates, "server").expandIn(server);
    for (Node& village : villages.children)
        ObjectExpander(templates, "server").expandIn(village);
    // Comes last, so a table that gained rows in an earlier step gets no blank one.
    fillRequired(tables, joined(documents, "required", Kind::List));
}

std::vector<Node> readContentFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order, and the order of the files decides the order of the
    // joined rows.
    std::ranges::sort(paths);

    std::vector<Node> documents;
    std::ranges::transform(paths, std::back_inserter(documents), &Node::read);
    return documents;
}

} // namespace zanderly::pack
