/*
 * Both lookups compare strictly: with thresholds 60, 90 and 100, draws 0 to 59 take the first pair
 * and 60 the second.
 */
#include "player/rewards/probability_table.h"

std::int32_t LookUpKey(const std::vector<IntKeyValue>& table, std::int32_t draw) {
    for (const IntKeyValue& pair : table) {
        if (pair.value > draw) return pair.key;
    }
    return 0;
}

std::string LookUpItem(const std::vector<StringIntKeyValue>& table, std::int32_t draw) {
    for (const StringIntKeyValue& pair : table) {
        if (pair.value > draw) return pair.key.value_or(std::string{});
    }
    return {};
}
