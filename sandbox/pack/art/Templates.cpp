/*
 * Replaces calls of templates within recipes by the templates' bodies. A record calls a template
 * by having a field of its name; arguments fill the body's "$name" places, the caller's remaining
 * fields are laid over it, and the result is expanded again until no field names a template. Only
 * then are its drawn lists, animations and pieces expanded in the same way. Templates must be
 * defined before a recipe that uses them is expanded.
 */
#include "sandbox/pack/art/Templates.h"

#include <algorithm>

namespace zanderly::pack {

namespace {

// Nested members and list items count towards this as well as calls.
constexpr int kDeepestCall = 40;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz_0123456789";

/// An argument as part of a longer text. A formula is bracketed, so that it stays whole within another.
std::string asOperand(const Value& argument) {
    // "w/2" put into "$x*3" becomes "(w/2)*3". Text with other letters, such as "left-hand", is no
    // formula and stays bare.
    const std::string_view written = argument.text();
    const bool isFormula = written.find_first_of("+-*/") != std::string_view::npos &&
                           written.find_first_not_of("+-*/()%.0123456789wh ") == std::string_view::npos;
    return isFormula ? text::format("({})", written) : argument.toText();
}

/// Puts the arguments in for every "$name". A field that is nothing else takes the argument whole, list or record.
void substitute(Node& node, const Node& arguments) {
    // Children go first, so that an argument put in whole is not itself searched for "$".
    for (Node& child : node.children)
        substitute(child, arguments);
    if (!text::contains(node.scalar.text(), "$"))
        return;

    std::string written(node.scalar.text());
    for (std::size_t at = 0; (at = written.find('$', at)) != std::string::npos;) {
        const std::size_t end = std::min(written.find_first_not_of(kNameLetters, at + 1), written.size());
        const std::string name = written.substr(at + 1, end - at - 1);
        const Node* argument = arguments.find(name);
        if (!argument)
            node.refuse(text::format("the template has no parameter '{}'", name));
        // The text is this one name and nothing more. The node keeps its key, since that is the
        // field's name in the template.
        if (end - at == written.size()) {
            std::string key = std::move(node.key);
            node = *argument;
            node.key = std::move(key);
            return;
        }
        const std::string value = asOperand(argument->expect(Node::Kind::Scalar).scalar);
        written.replace(at, end - at, value);
        // Skips what was put in, so that a "$" within it is not read as another parameter.
        at += value.size();
        node.place = argument->place;
    }
    node.scalar = written;
}

bool isDrawnList(std::string_view key) {
    return key == "layers" || key == "parts" || key == "add";
}

/// Lays a caller's field over the template's.
void overlay(Node& body, Node field) {
    // Drawn lists are appended to, so [a, b] with a caller's [c] gives [a, b, c]; the named groups
    // are merged member by member; anything else replaces the template's field.
    const std::string key = field.key;
    Node* present = body.find(key);
    if (present && present->isList() && isDrawnList(key)) {
        std::ranges::move(field.children, std::back_inserter(present->children));
    } else if (present && field.isRecord() && (key == "animations" || key == "nodes" || key == "pieces")) {
        for (const Node& member : field.children)
            present->set(member.key, member);
    } else {
        body.set(key, std::move(field));
    }
}

/// The template's body for a caller. The value beside the template's name is its first argument.
Node call(Node body, Node caller) {
    Node first = *caller.take(body.key);
    Node arguments;
    Node parameters = body.take("with").value_or(Node());
    for (Node& parameter : parameters.children) {
        const std::string name = parameter.key;
        std::optional<Node> given = caller.take(name);
        // Only the first parameter can take the value beside the name, and only if the caller does
        // not also give it by name.
        if (!given && arguments.children.empty() && !first.scalar.isNull())
            given = first;
        // A default may use the parameters before it, but not later ones.
        if (!given)
            substitute(parameter, arguments);
        arguments.set(name, given ? std::move(*given) : std::move(parameter));
    }
    // Comes before the caller's fields are laid over, so that a "$" in those is not looked up
    // among this template's parameters.
    substitute(body, arguments);
    for (Node& field : caller.children)
        overlay(body, std::move(field));
    body.key = caller.key;
    body.place = caller.place;
    return body;
}

// Lets a caller remove a template's field by giving it as null.
void dropNulls(Node& record) {
    std::erase_if(record.children, [](const Node& field) { return field.scalar.isNull(); });
}

} // namespace

void Templates::define(Node field) {
    field.expect(Node::Kind::Record);
    if (const auto [other, isNew] = _templates.try_emplace(field.key, field); !isNew)
        field.refuse(text::format("the template '{}' is already defined at {}", field.key, other->second.place));
}

Node Templates::expand(Node recipe, int depth) const {
    if (depth > kDeepestCall)
        recipe.refuse("a template calls itself");
    for (const Node& field : recipe.expect(Node::Kind::Record).children) {
        if (const auto found = _templates.find(field.key); found != _templates.end())
            return expand(call(found->second, std::move(recipe)), depth + 1);
    }
    expandMembers(recipe, depth);
    return recipe;
}

void Templates::expandMembers(Node& recipe, int depth) const {
    dropNulls(recipe);
    for (Node& field : recipe.children) {
        if (isDrawnList(field.key)) {
            expandList(field, depth);
        } else if (field.key == "animations" || field.key == "pieces") {
            dropNulls(field);
            for (Node& member : field.children) {
                if (member.isRecord())
                    member = expand(std::move(member), depth + 1);
            }
        }
    }
}

void Templates::expandList(Node& list, int depth) const {
    list.expect(Node::Kind::List);
    std::vector<Node> kept;
    for (Node& item : list.children) {
        // Taken off and judged before expansion, so that a dropped item's templates are not
        // called. A condition that is a list or record counts as true.
        const std::optional<Node> condition = item.take("if");
        if (!condition || !condition->isScalar() || condition->scalar.truthy())
            kept.push_back(expand(std::move(item), depth + 1));
    }
    list.children = std::move(kept);
}

} // namespace zanderly::pack
