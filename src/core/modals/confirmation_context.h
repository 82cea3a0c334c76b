#pragma once
#include <cstdint>

// What a confirmation dialog asks about, which decides what its answer does.
enum class ConfirmationContext : std::int32_t { None = 0, SellItem = 1, AppUpdateAvailable = 2, ResetGame = 3 };
