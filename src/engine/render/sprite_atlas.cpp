/*
 * Builds an atlas from its JSON description in order: the header fields are checked, the pages are
 * loaded, then each sprite entry is validated against the page it names and added. Pages must come
 * first, since sprites refer to them by index and their uv is worked out from the page's size. A
 * fault in the header or in a page abandons the whole atlas, while a faulty sprite entry costs
 * only that sprite. Atlases made in code go through the same AddPage and AddSprite.
 */
#include "engine/render/sprite_atlas.h"

#include <fstream>
#include <sstream>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"

namespace engine {
namespace {

using nlohmann::json;

// A page is named by a plain file name beside the description, never by a path that leads elsewhere.
bool IsPlainFileName(const std::string& name) {
    // A JSON string may hold an embedded null character, at which a C file call would cut the name
    // short, hence the last test.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The array must have exactly count elements. After a failure partway, out may already hold the
// earlier numbers, so it must not be used when this returns false.
bool ReadNumbers(const json& j, std::string_view key, size_t count, float* out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::string set, float scale)
    : name_(std::move(name)), set_(std::move(set)), scale_(scale) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& json) {
    return Load(json, &ReadPage);
}

std::shared_ptr<Texture> SpriteAtlas::ReadPage(const std::filesystem::path& png) {
    // With a drawing context at hand the page goes to the GPU at once from the decoded file, so that the pages of
    // a start are not held twice, nor a large page in two copies while it is read.
    if (SDL_GL_GetCurrentContext() != nullptr) return Texture::LoadToGpu(png);
    return Texture::Load(png);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& path, const PageLoader& loadPage) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("Sprite atlas {} cannot be read", path.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // tests, instead of a throw.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        spdlog::error("Sprite atlas {} is not valid JSON", path.string());
        return nullptr;
    }
    auto name = doc.find("atlas");
    auto set = doc.find("set");
    auto scale = doc.find("scale");
    auto pages = doc.find("pages");
    auto sprites = doc.find("sprites");
    if (name == doc.end() || !name->is_string() || set == doc.end() || !set->is_string() || scale == doc.end() ||
        !scale->is_number() || pages == doc.end() || !pages->is_array() || sprites == doc.end() ||
        !sprites->is_object()) {
        spdlog::error("Sprite atlas {} lacks its name, set, scale, pages or sprites", path.string());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(name->get<std::string>(), set->get<std::string>(), scale->get<float>());
    for (const json& page : *pages) {
        if (!page.is_string() || !IsPlainFileName(page.get<std::string>())) {
            spdlog::error("Sprite atlas {} names a page that is not a file beside it", path.string());
            return nullptr;
        }
        // A page's position in the list is its index for the sprites, so a page that fails cannot
        // be skipped: the later ones would shift.
        auto texture = loadPage(path.parent_path() / page.get<std::string>());
        if (!texture) {
            spdlog::error("Sprite atlas {} cannot read its page {}", path.string(), page.get<std::string>());
            return nullptr;
        }
        atlas->AddPage(std::move(texture));
    }
    for (const auto& [spriteName, entry] : sprites->items()) {
        float rect[4];
        // Pivot and border are optional and start from these defaults. When the key is present but
        // malformed, the entry is refused rather than given the default.
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        float size[2];
        auto page = entry.is_object() ? entry.find("page") : entry.end();
        bool ok = entry.is_object() && page != entry.end() && page->is_number_integer() &&
                  ReadNumbers(entry, "rect", 4, rect) && ReadNumbers(entry, "size", 2, size) &&
                  (!entry.contains("pivot") || ReadNumbers(entry, "pivot", 2, pivot)) &&
                  (!entry.contains("border") || ReadNumbers(entry, "border", 4, border));
        int pageIndex = ok ? page->get<int>() : -1;
        // The index has to be proved in range before pages_ is read with it below.
        ok = ok && pageIndex >= 0 && pageIndex < static_cast<int>(atlas->pages_.size()) && rect[0] >= 0.0f &&
             rect[1] >= 0.0f && rect[2] > 0.0f && rect[3] > 0.0f;
        if (ok) {
            const Texture& t = *atlas->pages_[static_cast<size_t>(pageIndex)];
            // On a page 256 wide, x 200 with width 56 ends at 256 and passes, while width 57 is
            // refused.
            ok = rect[0] + rect[2] <= static_cast<float>(t.Width()) &&
                 rect[1] + rect[3] <= static_cast<float>(t.Height());
        }
        if (!ok) {
            spdlog::error("Sprite atlas {}: the entry of \"{}\" is not valid and is left out", path.string(),
                          spriteName);
            continue;
        }
        // Dropping the fractions after the bounds check cannot push the rect past the page: 10.7 +
        // 5.7 becomes 10 + 5.
        atlas->AddSprite(spriteName, pageIndex,
                         glm::ivec4(static_cast<int>(rect[0]), static_cast<int>(rect[1]), static_cast<int>(rect[2]),
                                    static_cast<int>(rect[3])),
                         {pivot[0], pivot[1]}, {border[0], border[1], border[2], border[3]}, {size[0], size[1]});
    }
    return atlas;
}

// Looks up by view without building a string. The map's elements do not move when it grows, so the
// pointer holds while the atlas lives.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it != sprites_.end() ? &it->second : nullptr;
}

size_t SpriteAtlas::TextureBytes() const {
    size_t total = 0;
    for (const auto& p : pages_) total += p->Bytes();
    return total;
}

int SpriteAtlas::AddPage(std::shared_ptr<Texture> page) {
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

// Adding a name again overwrites that sprite in place, so pointers already handed out by Find then
// show the new one.
const Sprite& SpriteAtlas::AddSprite(std::string name, int page, glm::ivec4 rect, glm::vec2 pivot, Edges border,
                                     glm::vec2 size) {
    Sprite s;
    s.name = name;
    // Throws std::out_of_range for an index that AddPage has not returned.
    s.page = pages_.at(static_cast<size_t>(page));
    s.pixelPosition = {rect.x, rect.y};
    s.pixelSize = {rect.z, rect.w};
    // At least 1, so that a page without a size does not divide by zero.
    float w = static_cast<float>(std::max(s.page->Width(), 1));
    float h = static_cast<float>(std::max(s.page->Height(), 1));
    // On a 1024 x 512 page the rect {256, 128, 128, 64} gives 0.25, 0.25, 0.375, 0.375.
    s.uv = {static_cast<float>(rect.x) / w, static_cast<float>(rect.y) / h, static_cast<float>(rect.x + rect.z) / w,
            static_cast<float>(rect.y + rect.w) / h};
    s.pivot = pivot;
    s.border = border;
    s.size = size;
    auto [it, fresh] = sprites_.insert_or_assign(std::move(name), std::move(s));
    return it->second;
}

}  // namespace engine
