#pragma once
#include <cstdint>

// The platform that the router join, the user get and the configuration request name.
enum class Platforms : std::uint8_t { Unsupported = 0, Android = 1, iOS = 2, OSX = 3 };
