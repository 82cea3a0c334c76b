/*
 * Builds quads in the picture's local space and moves them into the placement's space at the last
 * moment. Each builder chooses the corners of a rectangle, patch or triangle and passes them to a
 * Patcher, which finds texture coordinates, mirrors the point and then applies the placement. The
 * Append functions only add to the end of `out`, so one vector can gather several pictures. The
 * bounds functions read finished vertices, so their boxes already include placement and flips.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Maps points of a local rectangle to vertices, with texture coordinates interpolated across the rectangle.
class Patcher {
public:
    Patcher(const Affine2D& place, const Bounds2D& local, const UvRect& uv, const QuadStyle& style)
        : place_(place), local_(local), uv_(uv), style_(style) {}

    // Texture coordinates follow the point's fraction across the rectangle: with left 0.25 and
    // right 0.75, a point a quarter of the way across gets 0.375. A side of zero length takes the
    // left or bottom coordinate instead of dividing by zero.
    Vertex At(glm::vec2 p) const {
        glm::vec2 size = local_.Size();
        float fx = size.x != 0.0f ? (p.x - local_.min.x) / size.x : 0.0f;
        float fy = size.y != 0.0f ? (p.y - local_.min.y) / size.y : 0.0f;
        return At(p, {uv_.left + (uv_.right - uv_.left) * fx, uv_.bottom + (uv_.top - uv_.bottom) * fy});
    }
    // Mirroring comes after the texture coordinates are chosen, so the picture turns with its
    // shape. It negates about the local origin, not the rectangle's centre: with flipX, x from -1
    // to 3 lands on -3 to 1.
    Vertex At(glm::vec2 p, glm::vec2 uv) const {
        glm::vec2 mirrored{style_.flipX ? -p.x : p.x, style_.flipY ? -p.y : p.y};
        return {place_.Apply(mirrored), uv, style_.color};
    }
    // A patch with its own texture coordinates (nine-slice borders do not follow the rectangle's proportions).
    Quad Patch(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi) const {
        return {{At(lo, uvLo), At({hi.x, lo.y}, {uvHi.x, uvLo.y}), At(hi, uvHi), At({lo.x, hi.y}, {uvLo.x, uvHi.y})}};
    }
    // The last corner is given twice because a Quad holds four vertices.
    Quad Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) const { return {{At(a), At(b), At(c), At(c)}}; }

private:
    // Held by reference, so a Patcher must not outlive the placement it was given.
    const Affine2D& place_;
    Bounds2D local_;
    UvRect uv_;
    QuadStyle style_;
};

// Shrinks a pair of opposite borders so that they fit in `length`.
void FitBorders(float length, float& low, float& high) {
    // Borders 30 and 10 in a length of 20 give k = 0.5 and become 15 and 5. A negative length
    // counts as zero and removes both.
    float sum = low + high;
    if (sum > length && sum > 0.0f) {
        float k = std::max(length, 0.0f) / sum;
        low *= k;
        high *= k;
    }
}

// The point of the square [-1, 1]^2 seen from its centre at `angle` radians clockwise from the top.
glm::vec2 SquareEdgePoint(float angle) {
    // Dividing by the larger component pushes the unit direction out to the square's edge: 45
    // degrees, about (0.71, 0.71), becomes (1, 1). Sine and cosine are not both zero, so the
    // divisor is positive.
    glm::vec2 d{std::sin(angle), std::cos(angle)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

Bounds2D PivotRect(glm::vec2 size, glm::vec2 pivot) {
    glm::vec2 lo = -pivot * size;
    return {lo, lo + size};
}

Quad MakeQuad(const Affine2D& place, const Bounds2D& local, const UvRect& uv, const QuadStyle& style) {
    Patcher p(place, local, uv, style);
    return p.Patch(local.min, local.max, {uv.left, uv.bottom}, {uv.right, uv.top});
}

void AppendSliced(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                  const Edges& border, const Edges& borderUv, const QuadStyle& style) {
    // Only the local borders are shrunk; `borderUv` stays whole, so a squeezed corner still shows
    // its full piece of the picture.
    Edges b = border;
    glm::vec2 size = local.Size();
    FitBorders(size.x, b.left, b.right);
    FitBorders(size.y, b.bottom, b.top);
    const float xs[4] = {local.min.x, local.min.x + b.left, local.max.x - b.right, local.max.x};
    const float ys[4] = {local.min.y, local.min.y + b.bottom, local.max.y - b.top, local.max.y};
    const float us[4] = {uv.left, uv.left + borderUv.left, uv.right - borderUv.right, uv.right};
    // v runs downwards in the texture, y upwards on the rectangle.
    const float vs[4] = {uv.bottom, uv.bottom - borderUv.bottom, uv.top + borderUv.top, uv.top};
    Patcher p(place, local, uv, style);
    for (int row = 0; row < 3; ++row) {
        // Neighbouring grid lines meet where a border is zero or where the fitted borders leave no
        // centre.
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            out.push_back(p.Patch({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                                  {us[col + 1], vs[row + 1]}));
        }
    }
}

void AppendHorizontalFill(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                          float amount, FillOrigin origin, const QuadStyle& style) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    float width = local.Size().x * amount;
    Bounds2D part = local;
    if (origin == FillOrigin::Left)
        part.max.x = local.min.x + width;
    else
        part.min.x = local.max.x - width;
    // The Patcher gets the whole rectangle, not `part`, which is what cuts the picture. With x
    // from 0 to 4, amount 0.25 and origin Right, the part runs from 3 to 4 and shows the last
    // quarter of the texture's width.
    Patcher p(place, local, uv, style);
    out.push_back({{p.At(part.min), p.At({part.max.x, part.min.y}), p.At(part.max), p.At({part.min.x, part.max.y})}});
}

void AppendRadialFill(std::vector<Quad>& out, const Affine2D& place, const Bounds2D& local, const UvRect& uv,
                      float amount, const QuadStyle& style) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Splitting at the corners keeps both outer points of a triangle on one straight edge, so no
    // corner is cut off. An amount of 0.3 sweeps 2.4 segments: two full triangles and one that
    // ends 0.4 of the way through its angle.
    constexpr int kSegments = 8;  // the square's edges split at its corners and edge midpoints
    constexpr float kSegment = 2.0f * std::numbers::pi_v<float> / kSegments;
    const float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    glm::vec2 center = local.Center();
    glm::vec2 half = local.Size() * 0.5f;
    auto toLocal = [&](glm::vec2 square) { return center + square * half; };
    Patcher p(place, local, uv, style);
    for (int k = 0; k < kSegments; ++k) {
        float start = kSegment * static_cast<float>(k);
        if (sweep <= start) break;
        float end = std::min(sweep, start + kSegment);
        out.push_back(p.Triangle(center, toLocal(SquareEdgePoint(start)), toLocal(SquareEdgePoint(end))));
    }
}

Bounds2D QuadBounds(const Quad& quad) {
    // The box starts from a real vertex, so the origin is not drawn into it by accident.
    Bounds2D b{quad.v[0].position, quad.v[0].position};
    for (int i = 1; i < 4; ++i) b.Include(quad.v[i].position);
    return b;
}

Bounds2D QuadsBounds(std::span<const Quad> quads) {
    if (quads.empty()) return {};
    Bounds2D b = QuadBounds(quads.front());
    for (const Quad& q : quads.subspan(1)) b.Include(QuadBounds(q));
    return b;
}

}  // namespace engine
