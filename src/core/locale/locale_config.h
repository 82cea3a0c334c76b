#pragma once
// The locale table as it is stored: a JSON object with "version", "configType" (a number) and "localeTags", a list
// of objects with "key" and one text per language ("english", "urdu", "arabic", "spanish", "portguese",
// "indonesian", "dutch", "bengali", "hindi").
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/locale/locale_tag.h"

struct LocaleConfig {
    std::int32_t version = 0;
    std::int32_t configType = 0;
    std::vector<LocaleTag> localeTags;

    // Nothing, and the reason in the log, when the text is not such an object or a tag has no key or a text that
    // is not a string. A language left out reads as the empty text.
    static std::optional<LocaleConfig> Parse(std::string_view json);
};
