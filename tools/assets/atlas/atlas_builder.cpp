#include "atlas/atlas_builder.h"

#include <stb_image_write.h>
#include <algorithm>

#include <cmath>
#include <fstream>
#include <string>

#include "asset_error.h"
#include "atlas/page_packer.h"
#include "atlas/pixel_edges.h"
#include "atlas/svg_rasteriser.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

std::string PageFileName(const std::string& tag, std::size_t page) {
    return tag + "_" + std::to_string(page) + ".png";
}

// The page number of a file named <tag>_<n>.png, or -1.
long PageNumberOf(const std::string& fileName, const std::string& tag) {
    const std::string prefix = tag + "_";
    const std::string suffix = ".png";
    if (fileName.size() <= prefix.size() + suffix.size() || fileName.compare(0, prefix.size(), prefix) != 0 ||
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return -1;
    }
    const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::stol(digits);
}

}  // namespace

const AtlasSet* FindAtlasSet(std::string_view name) {
    for (const AtlasSet& set : kAtlasSets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

BuiltAtlas BuildAtlas(const AtlasSource& source, const AtlasSet& set, int maxPageSide) {
    const double pixelsPerUnit =
        source.maxPixelsPerUnit > 0 ? std::min(set.pixelsPerUnit, source.maxPixelsPerUnit) : set.pixelsPerUnit;
    std::vector<SvgRaster> rasters;
    std::vector<PixelSize> boxes;
    rasters.reserve(source.sprites.size());
    for (const SpriteSource& sprite : source.sprites) {
        SvgRaster raster = RasteriseSvg(sprite.file, pixelsPerUnit);
        const PixelSize box{raster.image.width + 2 * kSpritePadding, raster.image.height + 2 * kSpritePadding};
        if (box.width > maxPageSide || box.height > maxPageSide) {
            throw AssetError(sprite.file.string() + ": at set " + std::string(set.name) + " it is " +
                             std::to_string(raster.image.width) + "x" + std::to_string(raster.image.height) +
                             " pixels, too large for a page of " + std::to_string(maxPageSide));
        }
        BleedColourIntoTransparent(raster.image);
        boxes.push_back(box);
        rasters.push_back(std::move(raster));
    }
    const PagePacking packing = PackIntoPages(boxes, maxPageSide);

    BuiltAtlas atlas;
    atlas.tag = source.tag;
    for (const PixelSize& size : packing.pages) {
        atlas.pages.emplace_back(size.width, size.height);
    }
    nlohmann::ordered_json pages = nlohmann::ordered_json::array();
    for (std::size_t page = 0; page < packing.pages.size(); ++page) {
        pages.push_back(PageFileName(source.tag, page));
    }
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < source.sprites.size(); ++i) {
        const SpriteSource& sprite = source.sprites[i];
        const SvgRaster& raster = rasters[i];
        const Placement& at = packing.placements[i];
        const int x = at.x + kSpritePadding;
        const int y = at.y + kSpritePadding;
        BlitExtruded(raster.image, atlas.pages[at.page], x, y, kSpritePadding);
        nlohmann::ordered_json border = nlohmann::ordered_json::array();
        for (const double units : sprite.border) {
            border.push_back(static_cast<int>(std::lround(units * pixelsPerUnit)));
        }
        sprites[sprite.name] = {
            {"page", at.page},
            {"rect", {x, y, raster.image.width, raster.image.height}},
            {"pivot", {sprite.pivot[0], sprite.pivot[1]}},
            {"border", border},
            {"size", {raster.unitsWide, raster.unitsHigh}},
        };
    }
    atlas.description = {
        {"atlas", source.tag}, {"set", set.name}, {"scale", pixelsPerUnit}, {"pages", pages}, {"sprites", sprites},
    };
    return atlas;
}

void WriteAtlas(const BuiltAtlas& atlas, const fs::path& folder) {
    fs::create_directories(folder);
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
        const RgbaImage& image = atlas.pages[page];
        const fs::path file = folder / PageFileName(atlas.tag, page);
        if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
            throw AssetError(file.string() + ": cannot write this page");
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const long page = PageNumberOf(entry.path().filename().string(), atlas.tag);
        if (page >= static_cast<long>(atlas.pages.size())) {
            fs::remove(entry.path());
        }
    }
    // The description goes last and whole: the build takes its presence as the atlas being complete.
    const fs::path file = folder / (atlas.tag + ".json");
    const fs::path partial = folder / (atlas.tag + ".json.partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        out << atlas.description.dump() << '\n';
        if (!out.flush()) {
            throw AssetError(partial.string() + ": cannot write the atlas description");
        }
    }
    fs::rename(partial, file);
}

}  // namespace assets
