#pragma once
// A sprite atlas of one resolution set: its pages and its pictures by name, as the asset build writes them to
// SpriteAtlas/<set>/<atlas>.json beside the pages <atlas>_<n>.png.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Reads a page, or null when it cannot.
    using PageLoader = std::function<std::shared_ptr<Texture>(const std::filesystem::path&)>;

    SpriteAtlas(std::string name, std::string set, float scale);

    // Reads the description and its pages (found beside it). Null, with the reason logged, when the description
    // is not valid or a page cannot be read; a sprite whose entry is not valid is left out and logged.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& json);
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& json, const PageLoader& loadPage);
    // The loader Load uses when given none.
    static std::shared_ptr<Texture> ReadPage(const std::filesystem::path& png);

    const std::string& Name() const { return name_; }  // the atlas tag
    const std::string& Set() const { return set_; }    // "1x", "2x" or "4x"
    float Scale() const { return scale_; }             // page pixels per SVG unit

    const Sprite* Find(std::string_view name) const;
    size_t SpriteCount() const { return sprites_.size(); }
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    // GPU memory of the pages, mipmaps included.
    size_t TextureBytes() const;

    // Building one in code.
    int AddPage(std::shared_ptr<Texture> page);
    // Rect in page pixels from the top-left; the uv rectangle follows from it.
    const Sprite& AddSprite(std::string name, int page, glm::ivec4 rect, glm::vec2 pivot, Edges border, glm::vec2 size);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string name_;
    std::string set_;
    float scale_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites_;
};

}  // namespace engine
