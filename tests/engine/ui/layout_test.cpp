/*
 * Checks the sizes and positions that layout groups and the content fitter work out from the
 * preferred sizes of their children. Arrange and Fit are called directly, so no frame has to run,
 * and the expected numbers are written as the sums they come from.
 */
#include <gtest/gtest.h>

#include "engine/sim_run.h"
#include "engine/ui/layout.h"

using namespace engine;

namespace {
// A layout child whose preferred size is simply the one it was given.
class Fixed : public Component, public LayoutSource {
public:
    explicit Fixed(glm::vec2 s) : size(s) {}
    glm::vec2 size;
    glm::vec2 PreferredSize() const override { return size; }
};
}  // namespace

TEST(Layout, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    SimRun run;
    Object& row = run.world.CreateObject("row");
    row.transform().SetRootSize({300, 100});
    // With the pivot in the bottom-left corner, the children's local positions count from that
    // corner.
    row.transform().SetPivot({0, 0});
    auto& group = row.Add<LayoutGroup>();
    group.padding = {10, 10, 5, 5};
    group.spacing = 4;
    group.controlChildWidth = true;
    group.controlChildHeight = true;
    group.childAlignment = {0.5f, 0.5f};
    Object& a = run.world.CreateObject("a", &row);
    a.Add<Fixed>(glm::vec2(50, 20));
    Object& b = run.world.CreateObject("b", &row);
    b.Add<Fixed>(glm::vec2(70, 40));
    Object& hidden = run.world.CreateObject("hidden", &row);
    hidden.Add<Fixed>(glm::vec2(500, 500));
    hidden.SetActive(false);
    // 144 by 50: widths add up, while the height is that of the tallest child. The inactive child
    // adds neither its size nor a gap.
    EXPECT_EQ(group.PreferredSize(), glm::vec2(10 + 50 + 4 + 70 + 10, 5 + 40 + 5));
    group.Arrange();
    // 124 of 280 inner pixels used: 78 left over on each side. Children are centred vertically.
    const auto ra = a.transform().Rect();
    const glm::vec2 aMin = glm::vec2(a.transform().LocalPosition()) + ra.min;
    EXPECT_NEAR(aMin.x, 10 + 78, 1e-3);
    // The inner height is 100 - 10 = 90, so a child 20 high has 35 below it, plus 5 of padding.
    EXPECT_NEAR(aMin.y, 40, 1e-3);
    const glm::vec2 bMin = glm::vec2(b.transform().LocalPosition()) + b.transform().Rect().min;
    EXPECT_NEAR(bMin.x, 10 + 78 + 50 + 4, 1e-3);
    EXPECT_EQ(b.transform().Size(), glm::vec2(70, 40));
}

TEST(Layout, ColumnWithFitterTakesTheSizeOfItsContent) {
    SimRun run;
    Object& col = run.world.CreateObject("col");
    col.transform().SetRootSize({100, 10});
    auto& group = col.Add<LayoutGroup>();
    group.axis = LayoutGroup::Axis::Vertical;
    group.spacing = 10;
    group.controlChildHeight = true;
    auto& fit = col.Add<ContentSizeFitter>();
    fit.fitHeight = true;
    for (int i = 0; i < 3; ++i) run.world.CreateObject("c", &col).Add<Fixed>(glm::vec2(80, 30));
    col.transform().SetSize({100, 10});
    fit.Fit();
    // Three children of 30 and two gaps of 10; the width keeps its 100 because only the height is
    // fitted.
    EXPECT_EQ(col.transform().Size(), glm::vec2(100, 110));
    auto* el = &col.Child(1).Add<LayoutElement>();
    el->preferredSize = {-1, 50};
    // The element's 50 replaces the 30 of the same object: 30 + 50 + 30 + 20.
    EXPECT_EQ(group.PreferredSize().y, 130);
    el->ignoreLayout = true;
    // An ignored child takes its gap with it: 30 + 30 + 10.
    EXPECT_EQ(group.PreferredSize().y, 70);
}
