#pragma once
// The three resolution sets every atlas is built in, and which one a screen calls for.
#include <string_view>

namespace engine {

inline constexpr int kAtlasSetWidthFor4x = 1080;  // screens at least this wide use "4x"
inline constexpr int kAtlasSetWidthFor2x = 720;   // at least this wide, "2x"; narrower, "1x"

// "4x", "2x" or "1x" for a screen width in pixels.
constexpr std::string_view AtlasSetForScreenWidth(int widthPixels) {
    if (widthPixels >= kAtlasSetWidthFor4x) return "4x";
    if (widthPixels >= kAtlasSetWidthFor2x) return "2x";
    return "1x";
}

// Page pixels per SVG unit of a set; 0 for an unknown name.
constexpr float AtlasSetScale(std::string_view set) {
    if (set == "4x") return 2.0f;
    if (set == "2x") return 1.0f;
    if (set == "1x") return 0.5f;
    return 0.0f;
}

}  // namespace engine
