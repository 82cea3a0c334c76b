/*
 * Turns SVG sprites into packed PNG pages and one JSON description per atlas. Building happens in
 * memory: sprites are rasterised, their padded boxes packed together, then the pixels are copied
 * to the pages and described. Writing to a folder is a separate step that also clears out page
 * files the new result no longer uses. Several atlases can share one run of pages, yet each keeps
 * a description under its own tag.
 */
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

// PageNumberOf parses this form back, so the two must change together.
std::string PageFileName(const std::string& tag, std::size_t page) {
    return tag + "_" + std::to_string(page) + ".png";
}

// The page number of a file named <tag>_<n>.png, or -1.
long PageNumberOf(const std::string& fileName, const std::string& tag) {
    const std::string prefix = tag + "_";
    const std::string suffix = ".png";
    // At least one character must lie between prefix and suffix, which also keeps the substr
    // length below from wrapping. For the tag "ui", "ui_.png" has 7 characters, 3 + 4, and is
    // refused.
    if (fileName.size() <= prefix.size() + suffix.size() || fileName.compare(0, prefix.size(), prefix) != 0 ||
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return -1;
    }
    const std::string digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // Only digits pass, so "ui_icons_0.png" is not claimed for the tag "ui": what is left is
    // "icons_0". The limit of six digits keeps stol from overflowing.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::stol(digits);
}

}  // namespace

// The result points into kAtlasSets, so the caller must not free it; an unknown name gives null.
const AtlasSet* FindAtlasSet(std::string_view name) {
    for (const AtlasSet& set : kAtlasSets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

BuiltAtlas BuildAtlas(const AtlasSource& source, const AtlasSet& set, int maxPageSide) {
    return BuildSharedAtlases({source}, source.tag, set, maxPageSide);
}

// drawn, boxes and packing.placements run in parallel: index i means the same sprite in all three,
// so a sprite must be added to drawn and boxes together.
BuiltAtlas BuildSharedAtlases(const std::vector<AtlasSource>& sources, const std::string& pagesName,
                              const AtlasSet& set, int maxPageSide) {
    struct Drawn {
        std::size_t atlas;
        const SpriteSource* sprite;
        SvgRaster raster;
    };
    std::vector<double> scales;
    std::vector<Drawn> drawn;
    std::vector<PixelSize> boxes;
    for (std::size_t a = 0; a < sources.size(); ++a) {
        const AtlasSource& source = sources[a];
        // The tag becomes the name of the description file, so a second atlas with the same tag
        // would overwrite the first.
        for (std::size_t b = 0; b < a; ++b) {
            if (sources[b].tag == source.tag) {
                throw AssetError("the atlas " + source.tag + " is given twice for the pages " + pagesName);
            }
        }
        // A source's own limit can only lower the scale: a set at 4 with a limit of 2 gives 2, a
        // set at 2 with a limit of 4 stays at 2. Zero or less means no limit.
        const double pixelsPerUnit =
            source.maxPixelsPerUnit > 0 ? std::min(set.pixelsPerUnit, source.maxPixelsPerUnit) : set.pixelsPerUnit;
        scales.push_back(pixelsPerUnit);
        for (const SpriteSource& sprite : source.sprites) {
            SvgRaster raster = RasteriseSvg(sprite.file, pixelsPerUnit);
            const PixelSize box{raster.image.width + 2 * kSpritePadding, raster.image.height + 2 * kSpritePadding};
            // The padded box has to fit, while the message gives the size without padding.
            if (box.width > maxPageSide || box.height > maxPageSide) {
                throw AssetError(sprite.file.string() + ": at set " + std::string(set.name) + " it is " +
                                 std::to_string(raster.image.width) + "x" + std::to_string(raster.image.height) +
                                 " pixels, too large for a page of " + std::to_string(maxPageSide));
            }
            BleedColourIntoTransparent(raster.image);
            boxes.push_back(box);
            drawn.push_back({a, &sprite, std::move(raster)});
        }
    }
    const PagePacking packing = PackIntoPages(boxes, maxPageSide);

    BuiltAtlas built;
    built.name = pagesName;
    for (const PixelSize& size : packing.pages) {
        built.pages.emplace_back(size.width, size.height);
    }
    // Each atlas names the pages its sprites lie on, in page order, and its sprites count pages in that list.
    std::vector<std::vector<int>> pageIndex(sources.size(), std::vector<int>(packing.pages.size(), -1));
    // The first pass marks used pages with 0, the second replaces each mark by the page's position
    // in that atlas's list. Sprites on pages 1 and 3 of four give -1, 0, -1, 0 and then -1, 0, -1,
    // 1.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        pageIndex[drawn[i].atlas][packing.placements[i].page] = 0;
    }
    std::vector<nlohmann::ordered_json> pages(sources.size(), nlohmann::ordered_json::array());
    for (std::size_t a = 0; a < sources.size(); ++a) {
        for (std::size_t page = 0; page < packing.pages.size(); ++page) {
            if (pageIndex[a][page] == 0) {
                pageIndex[a][page] = static_cast<int>(pages[a].size());
                pages[a].push_back(PageFileName(pagesName, page));
            }
        }
    }
    std::vector<nlohmann::ordered_json> sprites(sources.size(), nlohmann::ordered_json::object());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        const Placement& at = packing.placements[i];
        // The placement is the corner of the padded box; the rect written below covers the sprite
        // alone.
        const int x = at.x + kSpritePadding;
        const int y = at.y + kSpritePadding;
        BlitExtruded(d.raster.image, built.pages[at.page], x, y, kSpritePadding);
        nlohmann::ordered_json border = nlohmann::ordered_json::array();
        for (const double units : d.sprite->border) {
            // Borders become whole pixels at this atlas's scale, so 2.5 units at 1.5 give 3.75 and
            // then 4; "size" stays in units.
            border.push_back(static_cast<int>(std::lround(units * scales[d.atlas])));
        }
        sprites[d.atlas][d.sprite->name] = {
            {"page", pageIndex[d.atlas][at.page]},
            {"rect", {x, y, d.raster.image.width, d.raster.image.height}},
            {"pivot", {d.sprite->pivot[0], d.sprite->pivot[1]}},
            {"border", border},
            {"size", {d.raster.unitsWide, d.raster.unitsHigh}},
        };
    }
    for (std::size_t a = 0; a < sources.size(); ++a) {
        built.descriptions.emplace_back(sources[a].tag, nlohmann::ordered_json{
                                                            {"atlas", sources[a].tag},
                                                            {"set", set.name},
                                                            {"scale", scales[a]},
                                                            {"pages", std::move(pages[a])},
                                                            {"sprites", std::move(sprites[a])},
                                                        });
    }
    return built;
}

void WriteAtlas(const BuiltAtlas& atlas, const fs::path& folder) {
    fs::create_directories(folder);
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
        const RgbaImage& image = atlas.pages[page];
        const fs::path file = folder / PageFileName(atlas.name, page);
        if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
            throw AssetError(file.string() + ": cannot write this page");
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const long page = PageNumberOf(entry.path().filename().string(), atlas.name);
        // With two pages now, a leftover page 2 goes. Unrelated files yield -1 and stay.
        if (page >= static_cast<long>(atlas.pages.size())) {
            fs::remove(entry.path());
        }
        // An atlas that now lies on shared pages has none of its own left.
        for (const auto& [tag, description] : atlas.descriptions) {
            // The atlas that shares its name with the pages is skipped, since its files are the
            // ones just written.
            if (tag != atlas.name && PageNumberOf(entry.path().filename().string(), tag) >= 0) {
                fs::remove(entry.path());
            }
        }
    }
    // The descriptions go last and whole: the build takes their presence as the atlases being complete.
    for (const auto& [tag, description] : atlas.descriptions) {
        const fs::path file = folder / (tag + ".json");
        const fs::path partial = folder / (tag + ".json.partial");
        {
            std::ofstream out(partial, std::ios::trunc);
            out << description.dump() << '\n';
            // A failed open or write shows up here, before the rename, so an earlier description
            // stays untouched. The block closes the stream before the file is renamed.
            if (!out.flush()) {
                throw AssetError(partial.string() + ": cannot write the atlas description");
            }
        }
        fs::rename(partial, file);
    }
}

}  // namespace assets
