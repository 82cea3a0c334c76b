/*
 * Loads the sprite atlases of each resolution set, prints how much texture memory they take and
 * returns the size of the largest set in bytes. Within a set, each page is charged to the first
 * atlas that brings it. A second sum leaves out the atlases shown only before the board.
 */
#include "atlas_memory.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <set>

#include "engine/render/atlas_registry.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace bench {
namespace {

// Shown only before the board comes: the splash and the opening slides are let go when they close.
bool ShownBeforeTheBoardOnly(const std::string& tag) {
    return tag == "splash" || tag == "story";
}

}  // namespace

size_t ReportAtlasMemory(const std::filesystem::path& assetFolder) {
    namespace fs = std::filesystem;
    constexpr double kMiB = 1024.0 * 1024.0;
    size_t largest = 0;
    for (const char* set : {"1x", "2x", "4x"}) {
        fs::path folder = assetFolder / "SpriteAtlas" / set;
        std::error_code ec;
        // A set that isn't there is skipped; the error code keeps this test from throwing.
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified, and the order decides which atlas is charged for a
        // shared page, so sorting keeps the figures comparable between runs.
        std::sort(files.begin(), files.end());
        // Atlases that share pages are counted by their pages, each page once.
        engine::AtlasRegistry registry;
        // Holds the atlases until the set is done. If one were freed early, a later texture could
        // get the same address and be taken for a page already counted.
        std::vector<std::shared_ptr<engine::SpriteAtlas>> loaded;
        std::set<const engine::Texture*> counted;
        size_t bytes = 0;
        size_t boardBytes = 0;
        int pages = 0;
        std::vector<std::pair<std::string, size_t>> each;
        for (const fs::path& file : files)
            if (auto atlas = registry.Load(file)) {
                // Two atlases on one 5 MiB page report 5 and 0, so the sum stays right.
                size_t own = 0;
                for (const auto& page : atlas->Pages())
                    if (counted.insert(page.get()).second) {
                        own += page->Bytes();
                        ++pages;
                    }
                bytes += own;
                if (!ShownBeforeTheBoardOnly(atlas->Name())) boardBytes += own;
                each.emplace_back(atlas->Name(), own);
                // Moved last, since the lines above still read the atlas.
                loaded.push_back(std::move(atlas));
            }
        std::printf(
            "atlas set %s: %zu atlases, %d pages, %.1f MiB on the GPU with mipmaps (an atlas on shared pages "
            "counts those not counted before it)\n",
            set, each.size(), pages, static_cast<double>(bytes) / kMiB);
        for (const auto& [name, size] : each)
            std::printf("  %-12s %7.1f MiB\n", name.c_str(), static_cast<double>(size) / kMiB);
        std::printf("  with the board scene up (all but the splash and the slides): %.1f MiB, %.1f MB\n",
                    static_cast<double>(boardBytes) / kMiB, static_cast<double>(boardBytes) / 1e6);
        // Compares full sets, with the splash and slides included; the result stays 0 if nothing
        // was loaded.
        largest = std::max(largest, bytes);
    }
    return largest;
}

}  // namespace bench
