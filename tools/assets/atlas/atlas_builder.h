#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "atlas/atlas_source.h"
#include "atlas/rgba_image.h"

namespace assets {

// One resolution that every atlas is built at.
struct AtlasSet {
    std::string_view name;  // the folder under SpriteAtlas/
    double pixelsPerUnit;
};

inline constexpr std::array<AtlasSet, 3> kAtlasSets{{{"1x", 0.5}, {"2x", 1.0}, {"4x", 2.0}}};
inline constexpr int kMaxPageSide = 4096;
// Room around each sprite on its page, filled with its extruded edge pixels.
inline constexpr int kSpritePadding = 2;

// The set of this name, or null.
const AtlasSet* FindAtlasSet(std::string_view name);

// An atlas drawn at one set: its pages and the description the game reads.
struct BuiltAtlas {
    std::string tag;
    std::vector<RgbaImage> pages;
    nlohmann::ordered_json description;
};

// Draws every sprite at the set's scale, bleeds its colour into its transparent pixels and packs the sprites into
// pages. Throws AssetError naming the file of a sprite that cannot be drawn or does not fit on a page.
BuiltAtlas BuildAtlas(const AtlasSource& source, const AtlasSet& set, int maxPageSide = kMaxPageSide);

// Writes <tag>_<n>.png for every page and then <tag>.json into the folder, and removes pages left from an earlier
// build that had more of them.
void WriteAtlas(const BuiltAtlas& atlas, const std::filesystem::path& folder);

}  // namespace assets
