#pragma once
// Draws one sprite at its object: as it is, or nine-sliced to a size; tinted, flipped, greyed, and inside or
// outside the sprite masks of its sorting group.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/colored.h"
#include "engine/render/bounds2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_ref.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite's own size, size / 160 world units
    Sliced,  // nine-sliced to `size`, borders from the atlas
};

class SpriteRenderer : public Renderer, public Colored {
public:
    SpriteRef sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1.0f};  // world units, for Sliced
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool grey = false;  // the grey look of something that cannot be used

    glm::vec4 Color() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }

    // The sprite shown, or null when none is set or it is missing.
    const Sprite* CurrentSprite() const;
    // Where the picture lies in the world now; an empty box at the object's position when there is none.
    Bounds2D Bounds() const;

    bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const override;
};

}  // namespace engine
