#pragma once

#include "base/Value.h"

#include <map>

namespace zanderly::economy {

/// The player's counters by group and field, such as the animals saved of each kind. The server keeps its own.
class Statistics final : public virtual Object {
public:
    /// Reads the "statistics" of the player state.
    Statistics();

    /// 0 when absent.
    double getValue(std::string_view group, std::string_view field) const;
    /// The method is "max", "min", "add", "subtract", "increment" or "decrement"; any other is a content error.
    void setValue(std::string_view group, std::string_view field, std::string_view method, double value = 1);

    /// All counters in the form of the player state: a list of [field, number] for each group.
    Value getRaw() const;

private:
    using Group = std::map<std::string, double, std::less<>>;

    std::map<std::string, Group, std::less<>> _statistics;
};

} // namespace zanderly::economy
