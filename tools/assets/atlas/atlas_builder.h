#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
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

// Atlases drawn at one set onto pages of their own or, for atlases whose pictures are drawn together, onto pages
// they share: a page of several atlases is one texture, so what they draw side by side takes one draw call.
struct BuiltAtlas {
    std::string name;  // the pages are <name>_<n>.png: the atlas's tag, or the shared pages' name
    std::vector<RgbaImage> pages;
    // The description the game reads of each atlas, <tag>.json, in the order of the sources. Each names only the
    // pages its own sprites lie on.
    std::vector<std::pair<std::string, nlohmann::ordered_json>> descriptions;
};

// Draws every sprite at the set's scale, bleeds its colour into its transparent pixels and packs the sprites into
// pages. Throws AssetError naming the file of a sprite that cannot be drawn or does not fit on a page.
BuiltAtlas BuildAtlas(const AtlasSource& source, const AtlasSet& set, int maxPageSide = kMaxPageSide);
// The same for several atlases packed together onto the pages named `pagesName`, each sprite at its own atlas's
// scale. Throws AssetError also when two sources have one tag.
BuiltAtlas BuildSharedAtlases(const std::vector<AtlasSource>& sources, const std::string& pagesName,
                              const AtlasSet& set, int maxPageSide = kMaxPageSide);

// Writes <name>_<n>.png for every page and then each <tag>.json into the folder, and removes pages left from an
// earlier build that had more of them.
void WriteAtlas(const BuiltAtlas& atlas, const std::filesystem::path& folder);

}  // namespace assets
