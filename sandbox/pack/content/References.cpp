/*
 * Checks that the values which content uses as references lead to something that exists.
 * `checkReferences` gathers the targets, then goes through the rules in `sources.references`: a
 * rule's key is a path, which `nodesAt` turns into pointers to the matching nodes, and its value
 * names the kinds that may stand there. Problems are collected first, so that a single exception
 * reports them together. The pointers lead into `sources`, which must stay unchanged during the
 * check.
 */
#include "sandbox/pack/content/References.h"

#include "sandbox/pack/content/ContentSources.h"

#include <algorithm>
#include <set>

namespace zanderly::pack {

namespace {

using Steps = std::span<const std::string>;

/// Gathers what a path leads to: "*" is any one step, "**" any number of them, and a number a place in a list.
void collect(const Node& node, Steps steps, std::vector<const Node*>& found) {
    if (steps.empty()) {
        found.push_back(&node);
        return;
    }
    const std::string& step = steps.front();
    // "**" may stand for no step at all, so the rest of the path is tried here too; the loop below
    // keeps "**" in front while it goes deeper.
    if (step == "**")
        collect(node, steps.subspan(1), found);
    for (std::size_t position = 0; position < node.children.size(); ++position) {
        const Node& child = node.children[position];
        if (step == "**")
            collect(child, steps, found);
        else if (step == "*" || step == (node.isList() ? std::to_string(position) : child.key))
            collect(child, steps.subspan(1), found);
    }
}

/// A path begins at every row of a table, at every village, or with "**" anywhere.
std::vector<const Node*> nodesAt(const ContentSources& sources, const std::string& path) {
    std::vector<std::string> steps = text::split(path, ".");
    std::vector<const Node*> found;
    if (steps.front() == "**") {
        for (const Node* root : {&sources.tables, &sources.villages, &sources.server})
            collect(*root, steps, found);
    } else if (steps.front() == "villages") {
        steps.front() = std::string("*");
        collect(sources.villages, steps, found);
    } else {
        // A rule leaves out the step for the row, so "items.icon" is walked as "items.*.icon".
        steps.insert(steps.begin() + 1, "*");
        collect(sources.tables, steps, found);
    }
    return found;
}

/// Everything that can be referred to.
class Targets {
public:
    Targets(const ContentSources& sources, ArtNames art) : _texts(sources.texts), _names(std::move(art)) {
        for (const Node& table : sources.tables.children) {
            for (const Node& row : table.children) {
                // A row without an id is no target. Ids are kept as text because `has` looks names
                // up by their text.
                if (const Node* id = row.find("id"))
                    _names[table.key].insert(id->scalar.toText());
            }
        }
    }

    /// The kinds are separated by " or ".
    bool has(std::string_view kinds, const Value& name) const {
        return std::ranges::any_of(text::split(kinds, " or "), [&](const std::string& kind) {
            if (kind == "text")
                return _texts.has(name);
            const auto names = _names.find(kind);
            return names != _names.end() && names->second.contains(name.toText());
        });
    }

private:
    const TextBook& _texts;
    text::Map<text::Set> _names;
};

} // namespace

void checkReferences(const ContentSources& sources, const ArtNames& art) {
    const Targets targets(sources, art);
    // A path with several "**" can find one node more than once; the set drops such repeats and
    // sorts the lines.
    std::set<std::string> problems;
    for (const Node& rule : sources.references.children) {
        const std::string kinds = rule.expect(Node::Kind::Scalar).scalar.toText();
        for (const Node* node : nodesAt(sources, rule.key)) {
            // A value that is not truthy counts as no reference and passes.
            if (node->scalar.truthy() && !targets.has(kinds, node->scalar))
                problems.insert(
                    text::format("{}: '{}' is not found in {} ({})", node->place, node->scalar, kinds, rule.key));
        }
    }
    if (!problems.empty())
        throw ContentProblem(text::join(std::vector(problems.begin(), problems.end()), "\n"));
}

} // namespace zanderly::pack
