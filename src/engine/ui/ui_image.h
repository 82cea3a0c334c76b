#pragma once
// A picture on a canvas (the interface's image): a sprite laid on the object's rectangle as it is, nine-sliced, or
// filled part-way (left to right, or round from the top like a clock).
#include <vector>

#include "engine/render/sprite_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

class AtlasRegistry;
struct Quad;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Radial360 };

class UiImage : public Graphic, public LayoutSource {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillFromRight = false;
    bool preserveAspect = false;
    float borderScale = 1.0f;  // nine-slice borders in design units are multiplied by this
    bool grey = false;         // the grey look of a control that cannot be used

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount; }

    // The sprite's own size in design units (zero without a sprite).
    glm::vec2 PreferredSize() const override;
    // Appends the picture's quads in canvas-world space (screen pixels for a screen canvas).
    const Sprite* Build(AtlasRegistry& atlases, std::vector<Quad>& out) const;

private:
    mutable glm::vec2 lastSize_{0.0f};
};

}  // namespace engine
