/*
 * Looks up the text to show beside a price from a currency code. The table is built at the first
 * lookup and only read afterwards. Codes are matched exactly, so "usd" does not find "USD", and a
 * code that is not listed gives an empty text, which leaves the fallback to the caller.
 */
#include "player/store/currency_helper.h"

#include <map>

namespace {

// The customary symbol or abbreviation of each currency the stores sell in. The Arabic-script abbreviations end in
// a right-to-left mark, and all but the dirham's in a blank, so that the amount sits on the right side of them.
const std::map<std::string, std::string, std::less<>>& Symbols() {
    // A static inside the function is built on first use, and C++ does this once even when several
    // threads arrive together. The std::less<> comparison lets find take a string_view without
    // making a std::string for it. Codes may share a symbol: USD, CAD and AUD all give "$", so a
    // symbol cannot be turned back into its code.
    static const std::map<std::string, std::string, std::less<>> symbols = {
        {"AED", "د.إ\u200f"},   {"AFN", "؋ "},          {"ALL", "Lek"},         {"AMD", "դր."},
        {"ARS", "$"},           {"AUD", "$"},           {"AZN", "ман."},        {"BAM", "KM"},
        {"BDT", "৳"},           {"BGN", "лв."},         {"BHD", "د.ب.\u200f "}, {"BND", "$"},
        {"BOB", "$b"},          {"BRL", "R$"},          {"BYR", "р."},          {"BZD", "BZ$"},
        {"CAD", "$"},           {"CHF", "fr."},         {"CLP", "$"},           {"CNY", "¥"},
        {"COP", "$"},           {"CRC", "₡"},           {"CSD", "Din."},        {"CZK", "Kč"},
        {"DKK", "kr."},         {"DOP", "RD$"},         {"DZD", "DZD"},         {"EEK", "kr"},
        {"EGP", "ج.م.\u200f "}, {"ETB", "ETB"},         {"EUR", "€"},           {"GBP", "£"},
        {"GEL", "Lari"},        {"GTQ", "Q"},           {"HKD", "HK$"},         {"HNL", "L."},
        {"HRK", "kn"},          {"HUF", "Ft"},          {"IDR", "Rp"},          {"ILS", "₪"},
        {"INR", "₹"},           {"IQD", "د.ع.\u200f "}, {"IRR", "ريال "},       {"ISK", "kr."},
        {"JMD", "J$"},          {"JOD", "د.ا.\u200f "}, {"JPY", "¥"},           {"KES", "S"},
        {"KGS", "сом"},         {"KHR", "៛"},           {"KRW", "₩"},           {"KWD", "د.ك.\u200f "},
        {"KZT", "Т"},           {"LAK", "₭"},           {"LBP", "ل.ل.\u200f "}, {"LKR", "රු."},
        {"LTL", "Lt"},          {"LVL", "Ls"},          {"LYD", "د.ل.\u200f "}, {"MAD", "د.م.\u200f "},
        {"MKD", "ден."},        {"MNT", "₮"},           {"MOP", "MOP"},         {"MVR", "ރ."},
        {"MXN", "$"},           {"MYR", "RM"},          {"NIO", "N"},           {"NOK", "kr"},
        {"NPR", "रु"},           {"NZD", "$"},           {"OMR", "ر.ع.\u200f "}, {"PAB", "B/."},
        {"PEN", "S/."},         {"PHP", "PhP"},         {"PKR", "Rs"},          {"PLN", "zł"},
        {"PYG", "Gs"},          {"QAR", "ر.ق.\u200f "}, {"RON", "lei"},         {"RSD", "Din."},
        {"RUB", "р."},          {"RWF", "RWF"},         {"SAR", "ر.س.\u200f "}, {"SEK", "kr"},
        {"SGD", "$"},           {"SYP", "ل.س.\u200f "}, {"THB", "฿"},           {"TJS", "т.р."},
        {"TMT", "m."},          {"TND", "د.ت.\u200f "}, {"TRY", "TL"},          {"TTD", "TT$"},
        {"TWD", "NT$"},         {"UAH", "₴"},           {"USD", "$"},           {"UYU", "$U"},
        {"UZS", "so'm"},        {"VEF", "Bs. F."},      {"VND", "₫"},           {"XOF", "XOF"},
        {"YER", "ر.ي.\u200f "}, {"ZAR", "R"},           {"ZWL", "Z$"},
    };
    return symbols;
}

}  // namespace

std::string CurrencyHelper::GetCurrencySymbol(std::string_view code) {
    // Both calls of Symbols() refer to the same static map. The comparison with end() depends on
    // that and would be invalid if the function returned a copy.
    const auto found = Symbols().find(code);
    // The caller gets its own copy, including any trailing mark or blank: EUR gives "€", while AFN
    // gives its sign followed by a blank.
    return found == Symbols().end() ? std::string{} : found->second;
}
