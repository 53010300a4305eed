/*
 * Keeps an amount and a limit as running totals, and turns each replaced contribution into a
 * correction of the matching total.
 */
#include "script/properties/Storage.h"

namespace zanderly::script {

namespace {

std::int32_t wrapped(std::int64_t number) {
    return static_cast<std::int32_t>(number);
}

// A contribution of 0 multiplies and divides as 1.
std::int64_t asFactor(std::int64_t contribution) {
    return contribution == 0 ? 1 : contribution;
}

} // namespace

void Storage::changeFrom(Change type, std::string_view operation, std::int32_t oldValue, std::int32_t newValue) {
    (type == Change::Amount ? _amount : _limit).changeFrom(operation, oldValue, newValue);
}

std::int32_t Storage::StorageValue::value() const {
    return wrapped(std::int64_t{sum} * factor);
}

void Storage::StorageValue::changeFrom(std::string_view operation, std::int64_t oldValue, std::int64_t newValue) {
    if (operation == SUM)
        sum = wrapped(sum - oldValue + newValue);
    else if (operation == MUL)
        factor = wrapped(factor / asFactor(oldValue) * asFactor(newValue));
    else
        throw std::invalid_argument("Unkown storage operator type " + std::string(operation));
}

} // namespace zanderly::script
