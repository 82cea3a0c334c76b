/*
 * Finds the sprite of a reference: the held one first, else the path's through the registry,
 * caching even a null result until the registry or its version changes.
 */
#include "engine/render/sprite_ref.h"

#include "engine/render/atlas_registry.h"

namespace engine {

const Sprite* SpriteRef::Get(AtlasRegistry& registry) const {
    if (held_) return held_.get();
    if (path_.empty()) return nullptr;
    if (cachedFrom_ != &registry || cachedVersion_ != registry.Version()) {
        cached_ = registry.Resolve(path_);
        cachedFrom_ = &registry;
        cachedVersion_ = registry.Version();
    }
    return cached_;
}

}  // namespace engine
