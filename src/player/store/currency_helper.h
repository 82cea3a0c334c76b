#pragma once
// The display symbol of an ISO 4217 currency code, for the prices of the gem packs.
#include <string>
#include <string_view>

class CurrencyHelper {
public:
    // The symbol of an upper-case code ("USD" gives "$"); empty for a code that is not known.
    static std::string GetCurrencySymbol(std::string_view code);
};
