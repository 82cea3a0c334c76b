#pragma once
// One atlas page of round pictures in a grid, made in memory, for the sprite benchmarks.
#include <memory>

#include "engine/render/sprite_atlas.h"

namespace bench {

inline constexpr int kAtlasCells = 4;  // a 4 x 4 grid of pictures
inline constexpr int kAtlasCellPixels = 128;
inline constexpr float kSpriteUnits = 112.0f;  // SVG units: 0.7 world units, an item on the board

std::shared_ptr<engine::SpriteAtlas> MakeBenchAtlas();
inline constexpr int kAtlasSprites = kAtlasCells * kAtlasCells;

}  // namespace bench
