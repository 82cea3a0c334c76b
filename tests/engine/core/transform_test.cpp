/*
 * Checks how a transform's world placement, rectangle and sibling order follow from its parent,
 * with expected values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

namespace {
// Compares with a tolerance, because rotation and reparenting go through floating-point
// trigonometry and would rarely match exactly.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPlacementFollowsTheParentAndSurvivesReparenting) {
    World world;
    Object& parent = world.CreateObject("p");
    Object& child = world.CreateObject("c", &parent);
    parent.transform().SetLocalPosition({2, 1, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0, 0});
    // The parent's scale applies before its position: 1 * 2 + 2 = 4 in x, and 0 * 2 + 1 = 1 in y.
    ExpectNear(child.transform().Position(), {4, 1, 0});
    parent.transform().SetLocalEuler({0, 0, 90});
    // The scaled offset (2, 0) turns by 90 degrees into (0, 2), and adding (2, 1) gives (2, 3).
    ExpectNear(child.transform().Position(), {2, 3, 0});
    child.SetParent(nullptr);  // keeps its world position
    ExpectNear(child.transform().Position(), {2, 3, 0});
    child.transform().SetPosition({5, 5, 0});
    // With false the local values are kept instead of the world position, so (5, 5, 0) is now
    // measured from the parent.
    child.SetParent(&parent, false);
    ExpectNear(child.transform().LocalPosition(), {5, 5, 0});
}

TEST(Transform, RectanglesFollowAnchorsPivotAndParentSize) {
    World world;
    Object& canvas = world.CreateObject("canvas");
    canvas.transform().SetRootSize({200, 100});
    Object& fill = world.CreateObject("fill", &canvas);
    fill.transform().SetAnchors({0, 0}, {1, 1});
    fill.transform().SetSizeDelta({-20, -20});
    // Anchors at opposite corners make the size the parent's plus the delta: 200 - 20 and 100 -
    // 20.
    EXPECT_EQ(fill.transform().Size(), glm::vec2(180, 80));
    ExpectNear(fill.transform().LocalPosition(), {0, 0, 0});

    Object& corner = world.CreateObject("corner", &canvas);
    corner.transform().SetAnchors({1, 1}, {1, 1});
    corner.transform().SetPivot({1, 1});
    corner.transform().SetSizeDelta({40, 20});
    corner.transform().SetAnchoredPosition({-5, -5});
    // The parent's origin is its centre, so its top right corner is (100, 50), and the anchored
    // offset of -5 gives (95, 45).
    ExpectNear(corner.transform().LocalPosition(), {95, 45, 0});
    // With the pivot at the top right, the 40 by 20 rectangle lies wholly on the negative side of
    // its own origin.
    EXPECT_EQ(corner.transform().Rect().min, glm::vec2(-40, -20));

    canvas.transform().SetRootSize({400, 100});  // a wider screen moves the corner and stretches the fill
    ExpectNear(corner.transform().Position(), {195, 45, 0});
    EXPECT_EQ(fill.transform().Size(), glm::vec2(380, 80));
}

TEST(Transform, SiblingOrderCanBeChanged) {
    World world;
    Object& p = world.CreateObject("p");
    Object& a = world.CreateObject("a", &p);
    Object& b = world.CreateObject("b", &p);
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(b.SiblingIndex(), 0);
    a.SetAsFirstSibling();
    EXPECT_EQ(&p.Child(0), &a);
}
