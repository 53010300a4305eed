/*
 * Reads YAML into a tree of nodes and converts between nodes and plain values. Lists and records
 * keep their content in the same vector; a record's fields are told apart by their keys and
 * searched one after another, in the order in which they were written. Faults are thrown as
 * ContentProblem with the place that each node received when it was made.
 */
#include "sandbox/pack/content/Node.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zanderly::pack {

namespace {

Value plainScalar(const std::string& written) {
    // Only these two spellings are truth values; a plain yes stays text.
    if (written == "true" || written == "false")
        return written == "true";
    const double number = parseNumber(written);
    // NaN and infinity mean that this is no usable number, so the text is kept as written.
    return std::isfinite(number) ? Value(number) : Value(written);
}

Node convert(const YAML::Node& yaml, const std::string& name) {
    Node node;
    // The parser counts lines from 0, while places count from 1.
    node.place = text::format("{}:{}", name, yaml.Mark().line + 1);
    // The parser tags plain nodes "?" and quoted ones "!".
    if (yaml.Tag().size() > 1)
        node.tag = yaml.Tag();

    if (yaml.IsMap()) {
        for (const auto& entry : yaml) {
            Node field = convert(entry.second, name);
            // Without this check, set would let the second value silently replace the first.
            if (node.find(entry.first.Scalar()))
                field.refuse(text::format("'{}' is given twice", entry.first.Scalar()));
            node.set(entry.first.Scalar(), std::move(field));
        }
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const auto& item : yaml)
            node.children.push_back(convert(item, name));
    } else {
        node.kind = Node::Kind::Scalar;
        // The order matters: null comes first, then quoted text, so that "12" in quotes stays text
        // while a plain 12 becomes a number.
        node.scalar = yaml.IsNull()       ? Value::null()
                      : yaml.Tag() == "!" ? Value(yaml.Scalar())
                                          : plainScalar(yaml.Scalar());
    }
    return node;
}

} // namespace

Node Node::read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw ContentProblem(file.string() + ": cannot be read");
    return parse({std::istreambuf_iterator<char>(stream), {}}, file.string());
}

Node Node::parse(const std::string& yaml, const std::string& name) {
    // The conversion is inside the try as well, since the parser's library can also throw while
    // its nodes are read. A ContentProblem from convert is no YAML::Exception and passes through
    // unchanged.
    try {
        return convert(YAML::Load(yaml), name);
    } catch (const YAML::Exception& error) {
        throw ContentProblem(text::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

// The pointer leads into the children, so adding or removing a field can invalidate it.
const Node* Node::find(std::string_view name) const {
    const auto found = std::ranges::find(children, name, &Node::key);
    return found == children.end() ? nullptr : &*found;
}

Node* Node::find(std::string_view name) {
    // The cast is allowed because this overload is called on a node that is not const.
    return const_cast<Node*>(std::as_const(*this).find(name));
}

Node& Node::obtain(std::string_view name, Kind wanted) {
    if (!find(name))
        set(name, derive(wanted == Kind::List ? Value::list() : Value::record()));
    // Searched for only after set, whose push_back may move the children. An existing field of
    // another kind is refused.
    Node& field = *find(name);
    field.expect(wanted);
    return field;
}

// A replaced field keeps its position among the children; a new one goes to the end.
void Node::set(std::string_view name, Node field) {
    field.key = name;
    if (Node* present = find(field.key))
        *present = std::move(field);
    else
        children.push_back(std::move(field));
}

std::optional<Node> Node::take(std::string_view name) {
    const auto found = std::ranges::find(children, name, &Node::key);
    if (found == children.end())
        return std::nullopt;
    // Moved out first, because erase destroys the element or overwrites it with its successors.
    Node taken = std::move(*found);
    children.erase(found);
    return taken;
}

// Works down through the value, and each node made on the way gets this node's place. Items of a
// list keep an empty key.
Node Node::derive(const Value& value) const {
    Node node;
    node.place = place;
    node.kind = value.isRecord() ? Kind::Record : value.isList() ? Kind::List : Kind::Scalar;
    if (node.isScalar())
        node.scalar = value;
    for (const auto [name, member] : value.fields()) {
        node.children.push_back(derive(member));
        if (node.isRecord())
            node.children.back().key = name.toText();
    }
    return node;
}

// Containers are built anew on each call; tags and places are not carried over.
Value Node::toValue() const {
    if (isScalar())
        return scalar;
    Value container = isList() ? Value::list() : Value::record();
    for (const Node& child : children) {
        if (isList())
            container.push(child.toValue());
        else
            container.set(child.key, child.toValue());
    }
    return container;
}

void Node::refuse(std::string_view problem) const {
    throw ContentProblem(text::format("{}: {}", place, problem));
}

// Answers the node itself, so that a check and the access to its content fit in one expression.
const Node& Node::expect(Kind wanted) const {
    if (kind != wanted)
        refuse(wanted == Kind::List     ? "a list is expected"
               : wanted == Kind::Record ? "a record is expected"
                                        : "one value is expected");
    return *this;
}

} // namespace zanderly::pack
