/*
 * Converts nine-slice borders from page pixels into drawing units and into texture coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

Edges Sprite::BorderUnits() const {
    // A 10 pixel border on a sprite 100 pixels and 50 units wide gives 5 units; a zero pixel size
    // gives 0.
    glm::vec2 k{pixelSize.x > 0 ? size.x / static_cast<float>(pixelSize.x) : 0.0f,
                pixelSize.y > 0 ? size.y / static_cast<float>(pixelSize.y) : 0.0f};
    return {border.left * k.x, border.bottom * k.y, border.right * k.x, border.top * k.y};
}

Edges Sprite::BorderUv() const {
    if (!page || page->Width() <= 0 || page->Height() <= 0) return {};
    float w = static_cast<float>(page->Width());
    float h = static_cast<float>(page->Height());
    return {border.left / w, border.bottom / h, border.right / w, border.top / h};
}

}  // namespace engine
