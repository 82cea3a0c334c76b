#pragma once
// What a renderer shows: a sprite named by its "atlas/sprite" path and bound late through the registry, or a
// sprite the caller holds itself. The path's sprite is looked up once and kept until an atlas comes or goes.
#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

class AtlasRegistry;

class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(std::string path) : path_(std::move(path)) {}
    SpriteRef(const char* path) : path_(path) {}
    SpriteRef(std::shared_ptr<const Sprite> sprite) : held_(std::move(sprite)) {}

    // Empty for a held sprite.
    const std::string& Path() const { return path_; }
    bool Empty() const { return path_.empty() && !held_; }

    // The sprite, or null when it is missing (reported once) or none is set.
    const Sprite* Get(AtlasRegistry& registry) const;

    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.path_ == b.path_ && a.held_ == b.held_; }

private:
    std::string path_;
    std::shared_ptr<const Sprite> held_;
    mutable const Sprite* cached_ = nullptr;
    mutable const AtlasRegistry* cachedFrom_ = nullptr;
    mutable unsigned cachedVersion_ = 0;
};

}  // namespace engine
