/*
 * Reduces either form of a product id to the short one in lower case, from which the full id can
 * be rebuilt with the prefix.
 */
#include "economy/purchases/StoreId.h"

#include "base/Text.h"
#include "platform/AppDescriptor.h"

namespace zanderly::economy {
namespace {

constexpr std::string_view kRuntimeWord = "vexlin";

} // namespace

// Lowering comes before the comparison because the prefix is in lower case too. For an application
// id "com.demo", "Vexlin.Com.Demo.Gems" becomes "gems", and "gems" stays as it is.
StoreId::StoreId(std::string_view text) : _shortId(text::toLower(text)) {
    const std::string start = prefix();
    if (_shortId.starts_with(start))
        _shortId.erase(0, start.size());
}

StoreId StoreId::ofPacket(const Value& row) {
    return StoreId(row["googleplay_product_id"].textOr());
}

std::string StoreId::prefix() {
    return text::format("{}.{}.", kRuntimeWord, text::toLower(platform::appDescriptor().id));
}

} // namespace zanderly::economy
