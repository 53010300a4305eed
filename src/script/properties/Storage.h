#pragma once

#include "base/Object.h"

#include <string>
#include <string_view>

namespace zanderly::script {

/// A named capacity, such as the warehouse: how much it holds, and how much it may.
class Storage final : public virtual Object {
public:
    enum class Change { Amount, Limit };

    // How a contribution counts. Any other operator throws `std::invalid_argument`.
    static constexpr std::string_view SUM = "sum";
    static constexpr std::string_view MUL = "mul";

    explicit Storage(std::string_view name) : _name(name) {}

    const std::string& getName() const { return _name; }
    std::int32_t getAmount() const { return _amount.value(); }
    std::int32_t getLimit() const { return _limit.value(); }

    /// Adds a contribution.
    void change(Change type, std::string_view operation, std::int32_t value) { changeFrom(type, operation, 0, value); }
    /// Replaces a contribution. 0 stands for none, also as a factor.
    void changeFrom(Change type, std::string_view operation, std::int32_t oldValue, std::int32_t newValue);

private:
    /// A sum times a factor, wrapping at 32 bits.
    struct StorageValue {
        std::int32_t value() const;
        void changeFrom(std::string_view operation, std::int64_t oldValue, std::int64_t newValue);

        std::int32_t sum = 0;
        std::int32_t factor = 1;
    };

    std::string _name;
    StorageValue _amount;
    StorageValue _limit;
};

} // namespace zanderly::script
