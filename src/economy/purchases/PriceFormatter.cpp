/*
 * Joins the amount with either the currency's sign in front or its code behind, depending on a
 * fixed list of signs.
 */
#include "economy/purchases/PriceFormatter.h"

#include "base/Numbers.h"

#include <algorithm>

namespace zanderly::economy {

std::string CurrencyTextureSupportedSymbolsFormatter::format(double price, std::string_view currencyCode,
                                                             std::string_view currencySymbol) const {
    const std::string amount = toText(price);
    // The sign must match an entry exactly. With an amount of 4.99, "$" gives "$4.99", while "kr"
    // with code "SEK" gives "4.99 SEK".
    if (std::ranges::find(TEXTURE_SUPPORTED_CURRENCY_SYMBOLS, currencySymbol) !=
        std::end(TEXTURE_SUPPORTED_CURRENCY_SYMBOLS))
        return std::string(currencySymbol) + amount;
    return amount + " " + std::string(currencyCode);
}

} // namespace zanderly::economy
