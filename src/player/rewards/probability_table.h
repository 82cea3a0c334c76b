#pragma once
// Lookups in the cumulative percent tables of the chain configuration: the key of the first pair, in list order,
// whose threshold exceeds the draw.
#include <cstdint>
#include <string>
#include <vector>

#include "config/key_values.h"

// A count or a level; 0 when no pair qualifies.
std::int32_t LookUpKey(const std::vector<IntKeyValue>& table, std::int32_t draw);

// An item id; empty when no pair qualifies or the pair gives no id.
std::string LookUpItem(const std::vector<StringIntKeyValue>& table, std::int32_t draw);
