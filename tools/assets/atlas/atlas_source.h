#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace assets {

// One sprite of an atlas as its artist wrote it.
struct SpriteSource {
    std::string name;  // path below the atlas folder without ".svg", folders joined with '/'
    std::filesystem::path file;
    std::array<double, 2> pivot{0.5, 0.5};     // fraction of the size, from the bottom-left
    std::array<double, 4> border{0, 0, 0, 0};  // nine-slice left, bottom, right, top in SVG units
};

// The sources of one atlas: the folder's name is its tag, its SVG files (sub-folders included) its sprites.
struct AtlasSource {
    std::string tag;
    std::vector<SpriteSource> sprites;  // sorted by name
    // The sharpest any set draws this atlas, pixels per SVG unit (from atlas.json beside the SVGs): large pictures
    // that are never seen close, such as the town, stay within the texture memory of the largest set.
    double maxPixelsPerUnit = 0;  // 0: no cap
};

// Name of the optional file beside the SVGs with settings of the whole atlas: { "maxPixelsPerUnit": 1.25 }.
inline constexpr const char* kAtlasSettings = "atlas.json";

// Name of the optional file beside the SVGs that sets pivots and nine-slice borders.
inline constexpr const char* kSpriteSidecar = "sprites.json";

// Collects the SVGs of the atlas folder and applies its sidecar. Throws AssetError naming the file when the folder
// holds no SVG, or the sidecar is not valid JSON, names a sprite that has no SVG, or gives a malformed value.
AtlasSource ReadAtlasSource(const std::filesystem::path& folder);

}  // namespace assets
