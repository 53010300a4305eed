/*
 * Writes out the short forms of content: a row's `_like_` is filled up from the row that it names,
 * and an entry with `_from_` becomes a world object, or with `_grid_` a number of them. `expandIn`
 * walks the tree and replaces the entries, `objectsOf` lays an entry over copies of its template,
 * and `complete` adds the fields that an object needs. The short fields are taken out of an entry
 * before it is laid over its model.
 */
#include "sandbox/pack/content/Shorthands.h"

#include "base/Text.h"
#include "sandbox/pack/content/Merge.h"

namespace zanderly::pack {

namespace {

constexpr double kTileSize = 52.5;

/// Each row's `_like_` is taken before its model is looked at, so that a ring of rows comes to an end.
void expandLike(Node& row, Node& table) {
    const std::optional<Node> like = row.take("_like_");
    if (!like)
        return;
    Node* model = findItem(table, "id", like->scalar);
    if (!model)
        like->refuse(text::format("'{}' is no row of {}", like->scalar, table.key));
    // The model is completed first, so that its copy brings the fields it takes from others and no
    // `_like_` of its own.
    expandLike(*model, table);
    Node completed = *model;
    overlay(completed, row);
    row = std::move(completed);
}

Value numbersOf(const Node& node, std::size_t count) {
    Value numbers = node.toValue();
    if (!numbers.isList() || numbers.size() != count)
        node.refuse(text::format("{} takes a list of {} numbers", node.key, count));
    return numbers;
}

void place(Node& object, double column, double row) {
    Node& positioning = object.obtain("positioning", Node::Kind::Record);
    const Node* type = positioning.find("_type_");
    if (type && type->scalar == "positioning_point") {
        // A point lies in the middle of its tile: column 2 gives 2.5 * 52.5 = 131.25.
        positioning.set("x", object.derive((column + 0.5) * kTileSize));
        positioning.set("y", object.derive((row + 0.5) * kTileSize));
    } else {
        positioning.set("col", object.derive(column));
        positioning.set("row", object.derive(row));
    }
}

} // namespace

void expandLikes(Node& table) {
    for (Node& row : table.children)
        expandLike(row, table);
}

void ObjectExpander::expandIn(Node& node) {
    std::vector<Node> expanded;
    for (Node& child : node.children) {
        expandIn(child);
        if (!child.find("_from_")) {
            expanded.push_back(std::move(child));
            continue;
        }
        // The objects of a grid share the entry's key, which in a record has to belong to one
        // child.
        if (node.isRecord() && child.find("_grid_"))
            child.refuse("a grid can only stand in a list");
        for (Node& object : objectsOf(std::move(child))) {
            complete(object);
            expanded.push_back(std::move(object));
        }
    }
    node.children = std::move(expanded);
}

std::vector<Node> ObjectExpander::objectsOf(Node entry) {
    const Node from = *entry.take("_from_");
    const std::optional<Node> at = entry.take("_at_");
    const std::optional<Node> grid = entry.take("_grid_");
    const Node* model = findItem(_templates, "id", from.scalar);
    if (!model)
        from.refuse(text::format("'{}' is no row of template_objects", from.scalar));
    // The copies would all get the same uid, and without `_at_` there is no corner to count from.
    if (grid && (!at || entry.find("uid")))
        grid->refuse("a grid needs _at_, and cannot have a uid");

    // The copy brings the template's key, so the entry's own is put back.
    Node object = *model;
    object.key = entry.key;
    overlay(object, entry);
    if (!at)
        return {object};

    const Value corner = numbersOf(*at, 2);
    // The shape is columns, rows and the distances between them. `_at_` [10, 4] with `_grid_` [3,
    // 2, 2, 5] gives six objects, at columns 10, 12 and 14 of rows 4 and 9.
    const Value shape = grid ? numbersOf(*grid, 4) : Value::list({1, 1, 0, 0});
    std::vector<Node> objects;
    for (int row = 0; row < shape[1].toInt32(); ++row) {
        for (int column = 0; column < shape[0].toInt32(); ++column) {
            place(objects.emplace_back(object), corner[0].toNumber() + column * shape[2].toNumber(),
                  corner[1].toNumber() + row * shape[3].toNumber());
        }
    }
    return objects;
}

void ObjectExpander::complete(Node& object) {
    const Node* uid = object.find("uid");
    // A uid that is already more than a scalar is kept. Otherwise the id is copied before `set`
    // replaces the field that `uid` points to; handed out ids run on across calls of `expandIn`.
    if (!uid || uid->isScalar()) {
        const Value id = uid ? uid->scalar : Value(_nextId++);
        object.set("uid", object.derive(Value::record(
                              {{"id", id}, {"source", _source}, {"origin", nullptr}, {"type", "object"}})));
    }
    object.obtain("properties", Node::Kind::Record);
    object.obtain("controllers", Node::Kind::List);
    object.obtain("macros", Node::Kind::List);
}

} // namespace zanderly::pack
