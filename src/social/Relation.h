#pragma once

#include "base/Value.h"

#include <optional>

namespace zanderly::social {

/// A link from one identity to another, such as a friendship: a view of the server's record, which its copies share.
class Relation {
public:
    explicit Relation(Value raw) : _raw(std::move(raw)) {}

    const Value& raw() const { return _raw; }
    std::string id() const { return _raw["id"].textOr(); }
    std::string type() const { return _raw["type"].textOr(); }
    std::string state() const { return _raw["state"].textOr(); }
    Value properties() const { return _raw["properties"]; }
    std::int32_t update() const { return _raw["update"].toInt32(); }
    /// The part of the id between its first and its last "#".
    std::string userId() const;

    void setId(std::string_view id) { _raw.set("id", id); }
    void setType(std::string_view type) { _raw.set("type", type); }
    void setState(std::string_view state) { _raw.set("state", state); }
    void setProperties(const Value& properties) { _raw.set("properties", properties); }
    void setUpdate(std::int32_t update) { _raw.set("update", update); }

private:
    Value _raw;
};

/// The relations of one identity.
class Relations {
public:
    /// Replaces them all by a list of relation records.
    void rebuild(const Value& records);

    /// Those of one type, in the server's order; with states given, only those in one of them.
    std::vector<Relation> group(std::string_view type, std::initializer_list<std::string_view> states = {}) const;
    std::optional<Relation> obtain(std::string_view id) const;

private:
    std::vector<Relation> _relations;
};

} // namespace zanderly::social
