/*
 * Turns an atlas folder on disk into an AtlasSource. ReadAtlasSource collects the SVG files as
 * sprites with default pivots and borders and sorts them; ApplySidecar then overwrites those
 * defaults, finding each sprite by name in the finished list. The settings of the whole atlas come
 * last. Content that breaks the rules throws AssetError, so the caller gets a complete source or
 * none.
 */
#include "atlas/atlas_source.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "asset_error.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the length and every element before converting, so get<double> only meets numbers;
// integers pass too. `where` and `what` serve only the error text.
template <std::size_t N>
std::array<double, N> ReadNumbers(const json& value, const std::string& where, const char* what) {
    if (!value.is_array() || value.size() != N ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        throw AssetError(where + ": \"" + what + "\" must be a list of " + std::to_string(N) + " numbers");
    }
    std::array<double, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        numbers[i] = value[i].get<double>();
    }
    return numbers;
}

void ApplySidecar(const fs::path& sidecar, std::vector<SpriteSource>& sprites) {
    const std::string where = sidecar.string();
    std::ifstream in(sidecar);
    // With exceptions turned off, a syntax error or an empty stream yields a discarded value,
    // which the next check turns into an AssetError with the path.
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw AssetError(where + ": not a JSON object of sprites");
    }
    for (const auto& [name, entry] : root.items()) {
        const std::string at = where + ": sprite \"" + name + "\"";
        auto sprite = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.name == name; });
        if (sprite == sprites.end()) {
            throw AssetError(at + " has no SVG file " + name + ".svg");
        }
        if (!entry.is_object()) {
            throw AssetError(at + " must be an object");
        }
        for (const auto& [key, value] : entry.items()) {
            if (key == "pivot") {
                sprite->pivot = ReadNumbers<2>(value, at, "pivot");
            } else if (key == "border") {
                sprite->border = ReadNumbers<4>(value, at, "border");
                if (std::any_of(sprite->border.begin(), sprite->border.end(), [](double b) { return b < 0; })) {
                    throw AssetError(at + ": \"border\" must not be negative");
                }
            } else {
                // Unknown keys are refused, so a misspelt "pivot" stops the build instead of
                // silently leaving the default.
                throw AssetError(at + " has the unknown key \"" + key + "\"");
            }
        }
    }
}

}  // namespace

AtlasSource ReadAtlasSource(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw AssetError(folder.string() + ": no such atlas folder");
    }
    AtlasSource source;
    source.tag = folder.filename().string();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            // The name keeps its sub-folders: houses/mill.svg below the atlas folder becomes
            // "houses/mill". generic_string joins with '/' on every platform, so sidecar keys
            // match everywhere.
            fs::path relative = fs::relative(entry.path(), folder);
            relative.replace_extension();
            source.sprites.push_back({.name = relative.generic_string(), .file = entry.path()});
        }
    }
    if (source.sprites.empty()) {
        throw AssetError(folder.string() + ": the atlas folder holds no SVG file");
    }
    // Directory iteration has no specified order; sorting gives the same sprite order on every
    // machine.
    std::sort(source.sprites.begin(), source.sprites.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    if (const fs::path sidecar = folder / kSpriteSidecar; fs::exists(sidecar)) {
        ApplySidecar(sidecar, source.sprites);
    }
    if (const fs::path settings = folder / kAtlasSettings; fs::exists(settings)) {
        std::ifstream in(settings);
        json root = json::parse(in, nullptr, false);
        if (root.is_discarded() || !root.is_object()) throw AssetError(settings.string() + ": not a JSON object");
        for (const auto& [key, value] : root.items()) {
            // The type test stands before get<double>, which would throw on a value that is not a
            // number. An empty object is accepted and leaves the cap at 0.
            if (key != "maxPixelsPerUnit" || !value.is_number() || value.get<double>() <= 0)
                throw AssetError(settings.string() + ": only a positive \"maxPixelsPerUnit\" may stand here");
            source.maxPixelsPerUnit = value.get<double>();
        }
    }
    return source;
}

}  // namespace assets
