/*
 * Keeps atlases by tag and turns sprite paths into sprites. Resolve translates the path, Lookup
 * splits it, and Request finds the atlas or emits a request whose answer comes back through
 * Register. Each tag is asked for once until Unregister or Clear forgets it, so a null answer is
 * not retried by itself. Load shares pages through weak references and leaves registering to the
 * caller.
 */
#include "engine/render/atlas_registry.h"

#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<SpriteAtlas> AtlasRegistry::Load(const std::filesystem::path& json) {
    std::erase_if(pages_, [](const auto& page) { return page.second.expired(); });
    return SpriteAtlas::Load(json, [this](const std::filesystem::path& png) {
        std::error_code ec;
        // Different spellings of one file must give one key, or its page would be read twice; on
        // an error the path is used as given.
        std::filesystem::path file = std::filesystem::weakly_canonical(png, ec);
        if (ec) file = png;
        std::weak_ptr<Texture>& held = pages_[file.string()];
        if (auto page = held.lock()) return page;
        auto page = SpriteAtlas::ReadPage(png);
        held = page;
        return page;
    });
}

void AtlasRegistry::Register(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
    // The pointer is moved into the map below, so the signal needs this reference. It is emitted
    // last, when listeners can already find the atlas.
    const SpriteAtlas& ref = *atlas;
    asked_.insert(atlas->Name());
    atlases_.insert_or_assign(atlas->Name(), std::move(atlas));
    ++version_;
    registered_.Emit(ref);
}

void AtlasRegistry::Unregister(std::string_view tag) {
    if (auto it = atlases_.find(tag); it != atlases_.end()) {
        atlases_.erase(it);
        ++version_;
    }
    // Forgotten even when no atlas was held, so a tag that got no answer can be asked for again.
    if (auto it = asked_.find(tag); it != asked_.end()) asked_.erase(it);
}

void AtlasRegistry::Clear() {
    atlases_.clear();
    asked_.clear();
    reported_.clear();
    ++version_;
}

const SpriteAtlas* AtlasRegistry::Find(std::string_view tag) const {
    auto it = atlases_.find(tag);
    return it != atlases_.end() ? it->second.get() : nullptr;
}

const SpriteAtlas* AtlasRegistry::Request(std::string_view tag) {
    if (const SpriteAtlas* found = Find(tag)) return found;
    if (asked_.contains(tag)) return nullptr;
    std::string name(tag);
    // Marked before the signal, so a listener needing the same tag gets null instead of asking
    // again without end.
    asked_.insert(name);
    std::weak_ptr<bool> alive = alive_;
    Answer answer = [this, alive](std::shared_ptr<SpriteAtlas> atlas) {
        if (alive.lock() && atlas) Register(std::move(atlas));
    };
    requested_.Emit(name, answer);
    return Find(tag);
}

const Sprite* AtlasRegistry::Resolve(std::string_view path) {
    if (!translate_) return Lookup(path, path);
    const std::string name = translate_(path);
    return Lookup(name, path);
}

void AtlasRegistry::SetPathTranslator(PathTranslator translate) {
    translate_ = std::move(translate);
    ++version_;  // a path may now name another sprite
}

const Sprite* AtlasRegistry::Lookup(std::string_view name, std::string_view path) {
    // The first slash splits the name: "ui/icons/gear" is sprite "icons/gear" of atlas "ui", while
    // "gear", "/gear" and "ui/" are refused.
    size_t slash = name.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
        ReportMissing(path, name, "it is not of the form atlas/sprite");
        return nullptr;
    }
    std::string_view tag = name.substr(0, slash);
    const SpriteAtlas* atlas = Request(tag);
    if (!atlas) {
        ReportMissing(path, name, "its atlas is not registered");
        return nullptr;
    }
    const Sprite* sprite = atlas->Find(name.substr(slash + 1));
    if (!sprite) ReportMissing(path, name, "its atlas has no such sprite");
    return sprite;
}

void AtlasRegistry::ReportMissing(std::string_view path, std::string_view name, std::string_view why) {
    // Keyed by path alone, so a later failure for another reason stays silent until Clear.
    if (!reported_.emplace(path).second) return;
    if (name == path) {
        spdlog::warn("Sprite \"{}\" is missing: {}", path, why);
    } else {
        spdlog::warn("Sprite \"{}\" (\"{}\") is missing: {}", path, name, why);
    }
}

size_t AtlasRegistry::TextureBytes() const {
    size_t total = 0;
    for (const auto& [name, atlas] : atlases_) total += atlas->TextureBytes();
    return total;
}

}  // namespace engine
