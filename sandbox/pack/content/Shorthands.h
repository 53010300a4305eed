#pragma once

#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// Completes each row that has `_like_` with the fields of the row that it names.
void expandLikes(Node& table);

/// Turns each record with `_from_` into a whole world object, made from its template and placed by `_at_` and `_grid_`.
class ObjectExpander {
public:
    /// Smaller ids are left to objects that name their own `uid`.
    static constexpr int kFirstId = 1000;

    /// The source is that of the identifiers that are handed out: "server" or "content".
    ObjectExpander(Node templates, std::string source) : _templates(std::move(templates)), _source(std::move(source)) {}

    void expandIn(Node& node);

private:
    std::vector<Node> objectsOf(Node entry);
    void complete(Node& object);

    Node _templates;
    std::string _source;
    int _nextId = kFirstId;
};

} // namespace zanderly::pack
