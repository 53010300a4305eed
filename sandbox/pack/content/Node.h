#pragma once

#include "base/Value.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace zanderly::pack {

/// A piece of the content sources that remembers where it was written, so that a complaint can point there.
struct Node {
    enum class Kind { Scalar, List, Record };

    /// Reads one YAML file. A plain scalar becomes a number, a truth value or null where it looks like one.
    static Node read(const std::filesystem::path& file);
    /// The name stands for the file in complaints.
    static Node parse(const std::string& yaml, const std::string& name);

    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isRecord() const { return kind == Kind::Record; }

    /// A record's field, or null.
    const Node* find(std::string_view name) const;
    Node* find(std::string_view name);
    /// A record's field, which is added as an empty node of that kind if it is missing.
    Node& obtain(std::string_view name, Kind wanted);
    /// Adds or replaces a record's field.
    void set(std::string_view name, Node field);
    /// Removes a record's field and answers it.
    std::optional<Node> take(std::string_view name);

    /// A node of the given value that counts as written here.
    Node derive(const Value& value) const;
    Value toValue() const;

    /// Throws a `ContentProblem` that names the file and line.
    [[noreturn]] void refuse(std::string_view problem) const;
    /// Refuses a node of any other kind.
    const Node& expect(Kind wanted) const;

    Kind kind = Kind::Record;
    Value scalar;
    /// The items of a list or the fields of a record.
    std::vector<Node> children;
    /// The name under which a record holds this node.
    std::string key;
    /// As "!text"; empty for most.
    std::string tag;
    /// As "farm.yaml:12".
    std::string place;
};

/// A fault in the content sources, worded for their author.
class ContentProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zanderly::pack
