#pragma once

#include <string>
#include <string_view>

namespace zanderly::economy {

/// Writes a price with its currency's sign where the font has a picture of the sign, else with the currency's code.
class CurrencyTextureSupportedSymbolsFormatter {
public:
    static constexpr std::string_view TEXTURE_SUPPORTED_CURRENCY_SYMBOLS[] = {"$", "£", "€", "¥"};

    explicit CurrencyTextureSupportedSymbolsFormatter(std::string locale) : _locale(std::move(locale)) {}

    std::string format(double price, std::string_view currencyCode, std::string_view currencySymbol) const;

    const std::string& locale() const { return _locale; }

private:
    std::string _locale;
};

} // namespace zanderly::economy
