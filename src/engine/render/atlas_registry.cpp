#include "engine/render/atlas_registry.h"

#include <spdlog/spdlog.h>

namespace engine {

void AtlasRegistry::Register(std::shared_ptr<SpriteAtlas> atlas) {
    if (!atlas) return;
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
    asked_.insert(name);
    std::weak_ptr<bool> alive = alive_;
    Answer answer = [this, alive](std::shared_ptr<SpriteAtlas> atlas) {
        if (alive.lock() && atlas) Register(std::move(atlas));
    };
    requested_.Emit(name, answer);
    return Find(tag);
}

const Sprite* AtlasRegistry::Resolve(std::string_view path) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
        ReportMissing(path, "it is not of the form atlas/sprite");
        return nullptr;
    }
    std::string_view tag = path.substr(0, slash);
    const SpriteAtlas* atlas = Request(tag);
    if (!atlas) {
        ReportMissing(path, "its atlas is not registered");
        return nullptr;
    }
    const Sprite* sprite = atlas->Find(path.substr(slash + 1));
    if (!sprite) ReportMissing(path, "its atlas has no such sprite");
    return sprite;
}

void AtlasRegistry::ReportMissing(std::string_view path, std::string_view why) {
    if (reported_.emplace(path).second) spdlog::warn("Sprite \"{}\" is missing: {}", path, why);
}

size_t AtlasRegistry::TextureBytes() const {
    size_t total = 0;
    for (const auto& [name, atlas] : atlases_) total += atlas->TextureBytes();
    return total;
}

}  // namespace engine
