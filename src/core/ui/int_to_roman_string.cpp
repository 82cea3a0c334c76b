/*
 * Builds the numeral greedily, taking the largest value that still fits until nothing is left.
 */
#include "core/ui/int_to_roman_string.h"

namespace {

struct Numeral {
    std::int32_t value;
    const char* text;
};
// Must stay in descending order, with the subtractive pairs as entries of their own: 49 takes 40,
// then 9, giving "XLIX".
constexpr Numeral kNumerals[] = {{40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};

}  // namespace

std::string IntToRomanString::GetRomanString(std::int32_t number) {
    std::string roman;
    for (const Numeral& numeral : kNumerals)
        while (number >= numeral.value) {
            roman += numeral.text;
            number -= numeral.value;
        }
    return roman;
}
