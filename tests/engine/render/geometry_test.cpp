/*
 * Checks the functions that turn rectangles into textured quads, and the camera view's mapping
 * between screen and world, with numbers small enough to work out by hand. Most geometry tests
 * build quads, then compare chosen corners, texture coordinates or the summed area with expected
 * values. Corner 0 is the picture's bottom left, 1 its bottom right, 2 its top right and 3 its top
 * left. World y grows upwards while texture v grows downwards, so a picture's bottom edge carries
 * the larger v.
 */
#include "engine/render/geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/ortho_view.h"

namespace engine {
namespace {

// An absolute tolerance, suited to the small coordinates used here; the round trip through pixels
// at the end needs a wider one.
constexpr float kEps = 1e-5f;

// Half the cross product of two edges. The absolute value makes the winding irrelevant, so
// mirrored quads count as positive too.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}
// Area of a quad as two triangles (a degenerate fourth corner adds nothing).
float QuadArea(const Quad& q) {
    // Split along the diagonal from corner 0 to corner 2.
    return TriangleArea(q.v[0].position, q.v[1].position, q.v[2].position) +
           TriangleArea(q.v[0].position, q.v[2].position, q.v[3].position);
}
// Overlapping quads count twice and gaps count nothing, so a total equal to the rectangle's area
// is a quick test that the pieces tile it.
float TotalArea(const std::vector<Quad>& quads) {
    float sum = 0.0f;
    for (const Quad& q : quads) sum += QuadArea(q);
    return sum;
}
void ExpectVec(glm::vec2 got, glm::vec2 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
}

// The texture coordinates stay with their corner index under a flip and only the positions mirror.
// With size 2 x 1 and pivot (0, 0), flipX sends the top-right corner from (2, 1) to (-2, 1), so
// the picture lands on the other side of its pivot instead of turning in place.
TEST(QuadGeometry, PivotAndFlipPlaceEachTexelCorner) {
    const UvRect uv{0.25f, 0.5f, 0.75f, 1.0f};  // left, top, right, bottom
    struct Case {
        glm::vec2 pivot;
        bool flipX, flipY;
        glm::vec2 wherePictureBottomLeft;  // where the texel corner (uv.left, uv.bottom) lands
        glm::vec2 wherePictureTopRight;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, false, false, {-1.0f, -0.5f}, {1.0f, 0.5f}},
        {{0.0f, 0.0f}, false, false, {0.0f, 0.0f}, {2.0f, 1.0f}},
        {{0.5f, 0.0f}, false, false, {-1.0f, 0.0f}, {1.0f, 1.0f}},
        // Flips mirror about the pivot.
        {{0.0f, 0.0f}, true, false, {0.0f, 0.0f}, {-2.0f, 1.0f}},
        {{0.0f, 0.0f}, false, true, {0.0f, 0.0f}, {2.0f, -1.0f}},
        {{0.5f, 0.5f}, true, true, {1.0f, 0.5f}, {-1.0f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y << " flip " << c.flipX << c.flipY);
        Quad q = MakeQuad({}, PivotRect({2.0f, 1.0f}, c.pivot), uv,
                          {.color = 0x80402010u, .flipX = c.flipX, .flipY = c.flipY});
        ExpectVec(q.v[0].uv, {uv.left, uv.bottom});
        ExpectVec(q.v[2].uv, {uv.right, uv.top});
        ExpectVec(q.v[0].position, c.wherePictureBottomLeft);
        ExpectVec(q.v[2].position, c.wherePictureTopRight);
        EXPECT_EQ(q.v[1].color, 0x80402010u);
    }
}

TEST(QuadGeometry, PlacementTurnsScalesAndMoves) {
    // A quarter turn to the left, doubled, then moved to (10, 5).
    Affine2D place{{0.0f, 2.0f}, {-2.0f, 0.0f}, {10.0f, 5.0f}};
    // Each corner is x times the first column plus y times the second plus the offset: local (1,
    // 0) gives (0, 2) + (10, 5) = (10, 7).
    Quad q = MakeQuad(place, PivotRect({1.0f, 1.0f}, {0.0f, 0.0f}), {});
    ExpectVec(q.v[0].position, {10.0f, 5.0f});
    ExpectVec(q.v[1].position, {10.0f, 7.0f});  // local (1, 0)
    ExpectVec(q.v[3].position, {8.0f, 5.0f});   // local (0, 1)
    // After the turn corner 0 has the largest x, so the bounds must be taken over the corners and
    // not read from corners 0 and 2 as if the quad were upright.
    Bounds2D b = QuadBounds(q);
    ExpectVec(b.min, {8.0f, 5.0f});
    ExpectVec(b.max, {10.0f, 7.0f});
}

// Borders run left, bottom, right, top, both in world units and in texture units. On the 6 x 3
// rectangle the centre spans x 1 to 6 - 2 = 4 and y 0.5 to 3 - 1 = 2. In the texture the bottom
// border of 0.125 puts the cut at v = 1 - 0.125 = 0.875. Quads 0, 4 and 8 are bottom left, centre
// and top right, an order these checks rely on.
TEST(SlicedGeometry, CornersKeepTheirSizeAndTheCentreStretches) {
    std::vector<Quad> out;
    const UvRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    AppendSliced(out, {}, {{0.0f, 0.0f}, {6.0f, 3.0f}}, uv, {1.0f, 0.5f, 2.0f, 1.0f}, {0.25f, 0.125f, 0.25f, 0.25f});
    ASSERT_EQ(out.size(), 9u);
    EXPECT_NEAR(TotalArea(out), 18.0f, kEps);
    // Bottom-left corner: 1 x 0.5 showing the texture's bottom-left border.
    ExpectVec(out[0].v[0].position, {0.0f, 0.0f});
    ExpectVec(out[0].v[2].position, {1.0f, 0.5f});
    ExpectVec(out[0].v[0].uv, {0.0f, 1.0f});
    ExpectVec(out[0].v[2].uv, {0.25f, 0.875f});
    // Centre: everything between the borders, the texture between its borders.
    ExpectVec(out[4].v[0].position, {1.0f, 0.5f});
    ExpectVec(out[4].v[2].position, {4.0f, 2.0f});
    ExpectVec(out[4].v[0].uv, {0.25f, 0.875f});
    ExpectVec(out[4].v[2].uv, {0.75f, 0.25f});
    // Top-right corner.
    ExpectVec(out[8].v[0].position, {4.0f, 2.0f});
    ExpectVec(out[8].v[2].position, {6.0f, 3.0f});
    ExpectVec(out[8].v[2].uv, {1.0f, 0.0f});
}

TEST(SlicedGeometry, BordersShrinkToFitASmallRectangle) {
    std::vector<Quad> out;
    // Borders of 1 on every side of a 1 x 4 rectangle: the sides halve, the middle column vanishes.
    AppendSliced(out, {}, {{0.0f, 0.0f}, {1.0f, 4.0f}}, {}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.1f, 0.1f, 0.1f, 0.1f});
    // Left and right ask for 2 units of a width of 1, so both scale to 0.5; top and bottom fit in
    // the height of 4 and keep 1. The three quads of the zero-width column are left out: 9 - 3 =
    // 6.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(TotalArea(out), 4.0f, kEps);
    ExpectVec(out[0].v[2].position, {0.5f, 1.0f});
}

// The texture is cut along with the rectangle, not squeezed into it. A quarter of the width 4 from
// the right keeps x 1..2 and u 0.375..0.5, the last quarter of 0..0.5. An amount above 1 acts as
// 1, and zero or less adds no quad.
TEST(FillGeometry, HorizontalFillCutsThePictureFromItsOrigin) {
    const Bounds2D rect{{-2.0f, 0.0f}, {2.0f, 1.0f}};
    const UvRect uv{0.0f, 0.0f, 0.5f, 1.0f};
    struct Case {
        float amount;
        FillOrigin origin;
        size_t quads;
        float x0, x1, u0, u1;
    };
    const Case cases[] = {
        {0.25f, FillOrigin::Left, 1, -2.0f, -1.0f, 0.0f, 0.125f},
        {0.25f, FillOrigin::Right, 1, 1.0f, 2.0f, 0.375f, 0.5f},
        {1.5f, FillOrigin::Left, 1, -2.0f, 2.0f, 0.0f, 0.5f},
        {0.0f, FillOrigin::Left, 0, 0, 0, 0, 0},
        {-1.0f, FillOrigin::Right, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::vector<Quad> out;
        AppendHorizontalFill(out, {}, rect, uv, c.amount, c.origin);
        ASSERT_EQ(out.size(), c.quads);
        // With no quad there is no out[0] to look at.
        if (c.quads == 0) continue;
        EXPECT_NEAR(out[0].v[0].position.x, c.x0, kEps);
        EXPECT_NEAR(out[0].v[2].position.x, c.x1, kEps);
        EXPECT_NEAR(out[0].v[0].uv.x, c.u0, kEps);
        EXPECT_NEAR(out[0].v[2].uv.x, c.u1, kEps);
    }
}

// Equal amounts cover equal angles only on a square; here the sweep is stretched with the
// rectangle. An eighth ends exactly at the corner (4, 2), although seen from the centre that
// corner lies about 63 degrees from the top, not 45. This is why a quarter is exactly one
// quadrant.
TEST(FillGeometry, RadialFillSweepsClockwiseFromTheTop) {
    const Bounds2D rect{{0.0f, 0.0f}, {4.0f, 2.0f}};  // centre (2, 1)
    // Starts from an empty vector each time, because the function appends. The default texture
    // rectangle is the whole texture.
    auto fill = [&](float amount) {
        std::vector<Quad> out;
        AppendRadialFill(out, {}, rect, {}, amount);
        return out;
    };
    EXPECT_TRUE(fill(0.0f).empty());
    EXPECT_NEAR(TotalArea(fill(1.0f)), 8.0f, kEps);
    EXPECT_NEAR(TotalArea(fill(0.5f)), 4.0f, kEps);
    // A quarter is exactly the top-right quadrant.
    auto quarter = fill(0.25f);
    EXPECT_NEAR(TotalArea(quarter), 2.0f, kEps);
    for (const Quad& q : quarter)
        for (const Vertex& v : q.v) {
            // The slack admits rounding on corners that lie on the quadrant's own edges.
            EXPECT_GE(v.position.x, 2.0f - kEps);
            EXPECT_GE(v.position.y, 1.0f - kEps);
        }
    // An eighth: the triangle from the centre over the top edge's right half.
    auto eighth = fill(0.125f);
    ASSERT_EQ(eighth.size(), 1u);
    ExpectVec(eighth[0].v[1].position, {2.0f, 2.0f});
    ExpectVec(eighth[0].v[2].position, {4.0f, 2.0f});
    // Texture coordinates follow the positions: the top-right corner shows the texture's top-right.
    ExpectVec(eighth[0].v[2].uv, {1.0f, 0.0f});
    // Part of a segment grows with the amount.
    float a = TotalArea(fill(0.3f));
    // 0.3 and 0.35 both end between a quarter and three eighths, so only the last, partial
    // triangle differs.
    EXPECT_GT(a, 2.0f);
    EXPECT_LT(a, TotalArea(fill(0.35f)));
}

TEST(Culling, QuadsAgainstTheCameraView) {
    // The half height is 2, and the 400 x 200 screen doubles it to a half width of 4.
    OrthoView view{{0.0f, 0.0f, -10.0f}, 2.0f, {400, 200}};  // sees x -4..4, y -2..2
    struct Case {
        glm::vec2 center;
        bool visible;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{4.5f, 0.0f}, true},                           // half in
        {{5.0f, 0.0f}, true},                                                   // touching the edge
        {{5.01f, 0.0f}, false}, {{0.0f, -3.2f}, false}, {{-4.9f, 2.9f}, true},  // corner overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y);
        Quad q = MakeQuad(Affine2D::Translation(c.center), PivotRect({2.0f, 2.0f}, {0.5f, 0.5f}), {});
        // Touching counts as visible: a 2 x 2 quad centred at x 5 begins at 4, exactly on the
        // view's edge, and is kept, while at 5.01 it begins at 4.01 and is culled.
        EXPECT_EQ(QuadBounds(q).Overlaps(view.ViewBounds()), c.visible);
    }
}

TEST(OrthoViewTest, ScreenAndWorldPointsMapBothWays) {
    // Here 3 units above the centre fill 320 pixels, so the top row maps to y -2 + 3 = 1 and the
    // bottom left to about (-4.34, -5).
    OrthoView view{{1.0f, -2.0f, -10.0f}, 3.0f, {1140, 640}};
    EXPECT_NEAR(view.Aspect(), 1140.0f / 640.0f, kEps);
    ExpectVec(view.HalfExtent(), {3.0f * 1140.0f / 640.0f, 3.0f});
    // Screen y grows upwards like world y; the view's centre is the camera.
    glm::vec3 centre = view.ScreenToWorld({570.0f, 320.0f, 10.0f});
    EXPECT_NEAR(centre.x, 1.0f, kEps);
    EXPECT_NEAR(centre.y, -2.0f, kEps);
    // Screen z is the distance from the camera, so 10 in front of z -10 is world z 0.
    EXPECT_NEAR(centre.z, 0.0f, kEps);
    glm::vec3 top = view.ScreenToWorld({570.0f, 640.0f, 0.0f});
    EXPECT_NEAR(top.y, 1.0f, kEps);
    glm::vec3 corner = view.ScreenToWorld({0.0f, 0.0f, 0.0f});
    ExpectVec({corner.x, corner.y}, view.ViewBounds().min);
    glm::vec3 back = view.WorldToScreen(view.ScreenToWorld({123.0f, 456.0f, 10.0f}));
    // Floats near 456 lie about 3e-5 apart, already more than kEps, hence the wider tolerance.
    EXPECT_NEAR(back.x, 123.0f, 1e-3f);
    EXPECT_NEAR(back.y, 456.0f, 1e-3f);
    EXPECT_NEAR(back.z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
