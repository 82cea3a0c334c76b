/*
 * Turns an image's rectangle, sprite and fill settings into quads for drawing. Build works in the
 * object's own space, fits the sprite if asked, and passes the object's world matrix along to
 * place the quads. It also remembers the sprite's size, which PreferredSize later gives to the
 * layout.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/affine2d.h"
#include "engine/render/geometry.h"
#include "engine/render/quad.h"
#include "engine/render/sprite.h"

namespace engine {

glm::vec2 UiImage::PreferredSize() const {
    // Measured without the registry: the layout asks before anything is drawn, so the size comes from the last
    // sprite drawn when there is one.
    return lastSize_;
}

const Sprite* UiImage::Build(AtlasRegistry& atlases, std::vector<Quad>& out) const {
    const Sprite* s = sprite.Get(atlases);
    // Without a sprite the last known size is kept; it is zero until a sprite has been found once.
    if (s) lastSize_ = s->size;
    const RectArea r = transform().Rect();
    Bounds2D local{r.min, r.Max()};
    if (preserveAspect && s && s->size.x > 0 && s->size.y > 0) {
        const float aspect = s->size.x / s->size.y;
        glm::vec2 size = r.size;
        // Shrinks the side that is too long and keeps the centre: a 200 by 100 sprite in a 300 by
        // 100 rectangle is drawn 200 wide, with 50 free on each side.
        if (size.x / std::max(size.y, 1e-4f) > aspect)
            size.x = size.y * aspect;
        else
            size.y = size.x / aspect;
        local = Bounds2D::FromCenterSize(r.Center(), size);
    }
    const Affine2D place = Affine2D::FromMatrix(transform().WorldMatrix());
    QuadStyle style;
    style.color = PackPremultiplied(EffectiveColor());
    const UvRect uv = s ? s->uv : UvRect{};
    switch (type) {
        case ImageType::Simple: out.push_back(MakeQuad(place, local, uv, style)); break;
        case ImageType::Sliced: {
            // With no sprite there are no borders to cut along, so one plain quad is drawn.
            if (!s) {
                out.push_back(MakeQuad(place, local, uv, style));
                break;
            }
            Edges border = s->BorderUnits();
            border.left *= borderScale;
            border.right *= borderScale;
            border.top *= borderScale;
            border.bottom *= borderScale;
            AppendSliced(out, place, local, uv, border, s->BorderUv(), style);
            break;
        }
        case ImageType::Filled:
            // The amount is clamped here because the field takes any value. The starting side
            // matters only to the horizontal fill.
            if (fillMethod == FillMethod::Horizontal)
                AppendHorizontalFill(out, place, local, uv, std::clamp(fillAmount, 0.0f, 1.0f),
                                     fillFromRight ? FillOrigin::Right : FillOrigin::Left, style);
            else
                AppendRadialFill(out, place, local, uv, std::clamp(fillAmount, 0.0f, 1.0f), style);
            break;
    }
    return s;
}

}  // namespace engine
