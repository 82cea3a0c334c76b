#pragma once
// A sprite mask: the shape of a sprite (where its alpha is above the cut-off) that decides what the renderers
// of the same sorting group (or of no group, for a mask outside any) show when they ask for a mask interaction.
// The mask itself is not seen.
#include "engine/core/component.h"
#include "engine/render/sprite_ref.h"

namespace engine {

class SpriteMask : public Component {
public:
    static constexpr float kDefaultAlphaCutoff = 0.2f;

    SpriteRef sprite;
    float alphaCutoff = kDefaultAlphaCutoff;
};

}  // namespace engine
