/*
 * Merges node trees in two ways: combine refuses a conflict between the sides, while overlay lets
 * the changes win. Both work recursively and alter their first argument in place, so a refusal
 * midway leaves it partly merged.
 */
#include "sandbox/pack/content/Merge.h"

#include "base/Text.h"

namespace zanderly::pack {

namespace {

void overlayControllers(Node& controllers, const Node& changes) {
    for (const Node& change : changes.children) {
        const Node* type = change.find("_type_");
        // A change without a type, or with one that the list lacks, is appended as a new
        // controller.
        if (Node* controller = type ? findItem(controllers, "_type_", type->scalar) : nullptr)
            overlay(*controller, change);
        else
            controllers.children.push_back(change);
    }
}

} // namespace

void combine(Node& whole, const Node& share) {
    // Two files may both give 5 for a field, but 5 and 6 are refused. A tagged value accepts no
    // share at all.
    if (whole.kind != share.kind || whole.scalar != share.scalar || !whole.tag.empty())
        share.refuse(text::format("'{}' has another value at {}", share.key, whole.place));
    for (const Node& child : share.children) {
        // List items are never matched, so [1, 2] joined with [2] gives [1, 2, 2].
        if (Node* present = whole.isRecord() ? whole.find(child.key) : nullptr)
            combine(*present, child);
        else
            whole.children.push_back(child);
    }
}

void overlay(Node& base, const Node& changes) {
    base.place = changes.place;
    for (const Node& change : changes.children) {
        Node* present = base.find(change.key);
        if (present && present->isRecord() && change.isRecord())
            overlay(*present, change);
        else if (present && present->isList() && change.isList() && change.key == "controllers")
            overlayControllers(*present, change);
        else
            base.set(change.key, change);
    }
}

// The first match wins. The pointer leads into the list's vector, so it must not be kept while
// items are added or removed.
Node* findItem(Node& list, std::string_view field, const Value& value) {
    for (Node& item : list.children) {
        if (const Node* candidate = item.find(field); candidate && looseEquals(candidate->scalar, value))
            return &item;
    }
    return nullptr;
}

} // namespace zanderly::pack
