#pragma once

#include "base/Text.h"
#include "sandbox/pack/content/Node.h"

namespace zanderly::pack {

/// Recipes with parameters, which other recipes call by name.
class Templates {
public:
    /// Takes the field's name for the template that it holds.
    void define(Node field);

    /// The recipe with every call written out, and without its null fields and the layers whose `if` fails.
    Node expand(Node recipe) const { return expand(std::move(recipe), 0); }

private:
    Node expand(Node recipe, int depth) const;
    void expandMembers(Node& recipe, int depth) const;
    void expandList(Node& list, int depth) const;

    text::Map<Node> _templates;
};

} // namespace zanderly::pack
