#pragma once
#include <cstdint>

// What an info dialog tells of.
enum class InfoContext : std::int32_t { None = 0 };
