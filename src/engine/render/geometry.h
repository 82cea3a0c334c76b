#pragma once
// Plain functions that turn a picture's placement into quads for the batch: simple, nine-sliced, filled
// horizontally or radially, and the bounds used to cull them. They know nothing of textures or GL.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/affine2d.h"
#include "engine/render/bounds2d.h"
#include "engine/render/quad.h"

namespace engine {

// A picture's place in its texture page. v grows downwards: top is the picture's first row.
struct UvRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

// Widths of the four nine-slice borders.
struct Edges {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool Any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
};

enum class FillOrigin { Left, Right };

// How a picture is laid on its rectangle; flips mirror it about the placement's origin (the pivot).
struct QuadStyle {
    std::uint32_t color = 0xffffffffu;  // premultiplied, see PackPremultiplied
    bool flipX = false;
    bool flipY = false;
};

// The local rectangle of a picture of `size` whose pivot (a fraction from the bottom-left) sits at the origin.
Bounds2D PivotRect(glm::vec2 size, glm::vec2 pivot);

Quad MakeQuad(const Affine2D& place, const Bounds2D& local, const UvRect& uv, const QuadStyle& style = {});

// Nine patches: the corners keep their size, the edges stretch along one axis and the centre along both.
// `border` is in local units, `borderUv` the same borders in texture coordinates. When the rectangle is smaller
// than two opposite borders, both shrink in proportion. Patches of no area are left out.
void AppendSliced(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                  const Edges& border, const Edges& borderUv, const QuadStyle& style = {});

// The part `amount` (0 to 1) of the rectangle starting from the origin side, with the picture cut, not squeezed.
void AppendHorizontalFill(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                          float amount, FillOrigin origin, const QuadStyle& style = {});

// The sector `amount` (0 to 1) of a full turn, starting at the top and running clockwise. Angles are measured in
// the rectangle's own proportions, so a quarter is always exactly one quadrant.
void AppendRadialFill(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                      float amount, const QuadStyle& style = {});

Bounds2D QuadBounds(const Quad& quad);
Bounds2D QuadsBounds(std::span<const Quad> quads);

}  // namespace engine
