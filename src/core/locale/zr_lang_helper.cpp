/*
 * Tells a text's script by testing its code points against fixed Unicode ranges.
 */
#include "core/locale/zr_lang_helper.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/text/utf8.h"

namespace {

using Range = std::pair<char32_t, char32_t>;

bool AnyIn(std::string_view text, std::initializer_list<Range> ranges) {
    // The ranges hold code points, not UTF-8 bytes, so the text is decoded first; both ends of a
    // range count, and an empty text matches none.
    const std::u32string points = engine::DecodeUtf8(text);
    return std::any_of(points.begin(), points.end(), [&](char32_t c) {
        return std::any_of(ranges.begin(), ranges.end(), [c](Range r) { return c >= r.first && c <= r.second; });
    });
}

}  // namespace

// The order of the tests decides a mixed text, not which letter stands first: Hindi letters
// followed by one Arabic letter give Arabic.
Lang ZrLangHelper::GetFirstLang(std::string_view text) {
    if (HasArabicCharacters(text)) return Lang::Arabic;
    if (HasBengaliCharacters(text)) return Lang::Bengali;
    if (HasHindiCharacters(text)) return Lang::Hindi;
    return Lang::English;
}

bool ZrLangHelper::HasArabicCharacters(std::string_view text) {
    return AnyIn(text, {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFC3F}, {0xFE70, 0xFEFC}});
}

bool ZrLangHelper::HasBengaliCharacters(std::string_view text) {
    return AnyIn(text, {{0x0980, 0x09FF}});
}

bool ZrLangHelper::HasHindiCharacters(std::string_view text) {
    return AnyIn(text, {{0x0900, 0x097F}});
}
