/*
 * Builds and splits item ids; splitting is strict about the form but does not check that the
 * family or level exists.
 */
#include "player/rewards/item_id.h"

#include <charconv>

namespace {
constexpr char kSeparator = '-';
}

std::string MakeItemId(ItemFamily family, std::int32_t level) {
    return std::to_string(static_cast<std::int32_t>(family)) + kSeparator + std::to_string(level);
}

std::optional<ItemIdParts> ParseItemId(std::string_view itemID) {
    const auto dash = itemID.find(kSeparator);
    if (dash == std::string_view::npos) return std::nullopt;
    std::int32_t family = 0;
    std::int32_t level = 0;
    const char* begin = itemID.data();
    const char* end = begin + itemID.size();
    const auto [familyEnd, familyError] = std::from_chars(begin, begin + dash, family);
    // The number must fill its whole part: "27-2" gives 27 and 2, while "27x-2", "-2" and "27-"
    // give none.
    if (familyError != std::errc{} || familyEnd != begin + dash) return std::nullopt;
    const auto [levelEnd, levelError] = std::from_chars(begin + dash + 1, end, level);
    if (levelError != std::errc{} || levelEnd != end) return std::nullopt;
    return ItemIdParts{static_cast<ItemFamily>(family), level};
}
