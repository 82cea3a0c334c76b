#pragma once
#include <cstdint>
#include <string_view>

// The resolution of the sprite atlases a screen is given.
enum class AssetType : std::int32_t { LD = 0, SD = 1, HD = 2 };

constexpr std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::LD: return "LD";
        case AssetType::SD: return "SD";
        case AssetType::HD: return "HD";
    }
    return "?";
}
