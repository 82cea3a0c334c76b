#pragma once
#include <cstdint>
#include <string>

class IntToRomanString {
public:
    // Roman numerals from 1 to 49 (no numeral above XL); the empty text for 0 or less.
    static std::string GetRomanString(std::int32_t number);
};
