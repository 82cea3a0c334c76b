#pragma once
// Tells the script of a free text (a name a player typed), so that a label can pick a font that has its letters.
#include <string_view>

#include "core/locale/lang.h"

class ZrLangHelper {
public:
    // Arabic when any letter is Arabic; else Bengali, else Hindi (Devanagari) by the same test; else English.
    static Lang GetFirstLang(std::string_view text);

    static bool HasArabicCharacters(std::string_view text);
    static bool HasBengaliCharacters(std::string_view text);
    static bool HasHindiCharacters(std::string_view text);
};
