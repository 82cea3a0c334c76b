/*
 * Measures and places the children of rows and columns from the top of the tree down. Each frame
 * LayoutSystem walks the root canvases, and Settle handles an object before its children: the
 * fitter sets its size, the group then divides that size among the children, and the walk goes on
 * into them. Sizes wanted come from PreferredSizeOf, which asks a LayoutSource; a nested group is
 * one itself, so measuring can recurse through several levels before anything is placed.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/component_cast.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace engine {

bool TakesPartInLayout(const Object& o) {
    if (!o.ActiveSelf()) return false;
    auto* el = o.Get<LayoutElement>();
    return !(el && el->Enabled() && el->ignoreLayout);
}

// Starts from the current size, lets the first enabled LayoutSource replace it, then lets the
// layout element override single axes. A negative value in the element leaves that axis alone. The
// minimum is applied last and so wins: preferred 50 with minimum 80 gives 80.
glm::vec2 PreferredSizeOf(const Object& o) {
    glm::vec2 size = o.transform().IsRect() ? o.transform().Size() : glm::vec2(0.0f);
    bool fromSource = false;
    for (auto& c : o.Components())
        if (auto* src = dynamic_cast<LayoutSource*>(c.get()); src && c->Enabled()) {
            size = src->PreferredSize();
            fromSource = true;
            break;
        }
    (void)fromSource;
    if (auto* el = o.Get<LayoutElement>(); el && el->Enabled()) {
        if (el->preferredSize.x >= 0) size.x = el->preferredSize.x;
        if (el->preferredSize.y >= 0) size.y = el->preferredSize.y;
        if (el->minSize.x >= 0) size.x = std::max(size.x, el->minSize.x);
        if (el->minSize.y >= 0) size.y = std::max(size.y, el->minSize.y);
    }
    return size;
}

// Adds up along the axis and takes the largest child across it. Spacing counts only the gaps
// between children, so three children at spacing 10 add 20, and a group with none still wants its
// padding.
glm::vec2 LayoutGroup::PreferredSize() const {
    const int main = axis == Axis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    glm::vec2 total(0.0f);
    int count = 0;
    for (size_t i = 0; i < object().ChildCount(); ++i) {
        const Object& child = object().Child(i);
        if (!TakesPartInLayout(child)) continue;
        const glm::vec2 s = PreferredSizeOf(child);
        total[main] += s[main];
        total[cross] = std::max(total[cross], s[cross]);
        ++count;
    }
    if (count > 1) total[main] += spacing * static_cast<float>(count - 1);
    total.x += padding.left + padding.right;
    total.y += padding.top + padding.bottom;
    return total;
}

// Works in two passes, sizes first and positions second, because the extra space and the alignment
// depend on the sum of all the sizes.
void LayoutGroup::Arrange() {
    const Transform& self = transform();
    const glm::vec2 size = self.Size();
    const glm::vec2 inner(size.x - padding.left - padding.right, size.y - padding.top - padding.bottom);
    const bool horizontal = axis == Axis::Horizontal;
    const int main = horizontal ? 0 : 1;
    const int cross = 1 - main;
    const bool controlMain = horizontal ? controlChildWidth : controlChildHeight;
    const bool controlCross = horizontal ? controlChildHeight : controlChildWidth;
    const bool expandMain = horizontal ? forceExpandWidth : forceExpandHeight;
    const bool expandCross = horizontal ? forceExpandHeight : forceExpandWidth;

    std::vector<Object*> children;
    std::vector<glm::vec2> sizes;
    for (size_t i = 0; i < object().ChildCount(); ++i) {
        Object& child = object().Child(i);
        if (!TakesPartInLayout(child)) continue;
        child.transform().MakeRect();
        children.push_back(&child);
        glm::vec2 s = controlMain || controlCross ? PreferredSizeOf(child) : child.transform().Size();
        // An axis the group does not control gets its current size back, since the preferred size
        // above was taken for both axes at once.
        if (!controlMain) s[main] = child.transform().Size()[main];
        if (!controlCross) s[cross] = child.transform().Size()[cross];
        // This replaces the size rather than only raising it, so a child larger than the inner box
        // is cut down to it. Expansion has no effect on an axis that is not controlled.
        if (controlCross && expandCross) s[cross] = inner[cross];
        sizes.push_back(s);
    }
    // Must come before the spacing sum: the count is unsigned, and 0 - 1 would wrap to a huge
    // number.
    if (children.empty()) return;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (auto& s : sizes) used += s[main];
    // Room left over is shared equally, whatever the children's sizes. With 300 inside, spacing 10
    // and children of 80 and 110, 200 is used and each child gains 50, ending at 130 and 160.
    if (controlMain && expandMain && used < inner[main]) {
        const float extra = (inner[main] - used) / static_cast<float>(children.size());
        for (auto& s : sizes) s[main] += extra;
        used = inner[main];
    }
    // Along the main axis: from the left for rows, from the top for columns; the leftover goes by the alignment.
    const float leftover = std::max(0.0f, inner[main] - used);
    float at =
        horizontal ? padding.left + leftover * childAlignment.x : padding.top + leftover * (1.0f - childAlignment.y);
    for (size_t i = 0; i < children.size(); ++i) {
        Transform& t = children[i]->transform();
        const glm::vec2 s = sizes[i];
        t.SetAnchors({0, 1}, {0, 1});
        t.SetSizeDelta(s);
        const glm::vec2 pivot = t.Pivot();
        glm::vec2 topLeft;  // of the child's box, from the group's top-left corner, x right and y down
        if (horizontal) {
            topLeft.x = at;
            topLeft.y = padding.top + (inner.y - s.y) * (1.0f - childAlignment.y);
        } else {
            topLeft.y = at;
            topLeft.x = padding.left + (inner.x - s.x) * childAlignment.x;
        }
        // Turns the box's top-left corner into a pivot position with y pointing up, as the anchors
        // sit at the parent's top-left. A 100 by 40 child at (10, 5) with its pivot in the middle
        // gets (60, -25).
        t.SetAnchoredPosition({topLeft.x + pivot.x * s.x, -(topLeft.y + (1.0f - pivot.y) * s.y)});
        at += s[main] + spacing;
    }
}

// Takes the wanted size from the first enabled LayoutSource on the same object; without one the
// size stays as it is. The size is written only when it differs.
void ContentSizeFitter::Fit() {
    if (!fitWidth && !fitHeight) return;
    Transform& t = transform();
    glm::vec2 want = t.Size();
    for (auto& c : object().Components())
        if (auto* src = dynamic_cast<LayoutSource*>(c.get()); src && c->Enabled()) {
            want = src->PreferredSize();
            break;
        }
    glm::vec2 size = t.Size();
    if (fitWidth) size.x = want.x;
    if (fitHeight) size.y = want.y;
    if (size != t.Size()) t.SetSize(size);
}

namespace {
// The fitter must run before the group, because Arrange reads the size Fit has just set. An
// inactive object ends the walk for its whole subtree.
void Settle(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    if (auto* fitter = FindKind<ContentSizeFitter>(o); fitter && fitter->Enabled()) fitter->Fit();
    if (auto* group = FindKind<LayoutGroup>(o); group && group->Enabled()) group->Arrange();
    for (size_t i = 0; i < o.ChildCount(); ++i) Settle(o.Child(i));
}
}  // namespace

void LayoutSystem::Rebuild(Object& root) {
    Settle(root);
}

void LayoutSystem::LateUpdate() {
    const glm::vec2 screen = world().input().ScreenSize();
    for (auto& root : world().Roots()) {
        Canvas* canvas = FindKind<Canvas>(*root);
        if (!canvas || !root->ActiveInHierarchy()) continue;
        // Fitted before settling, since the groups below read their rectangles' sizes as they are
        // arranged.
        if (canvas->mode == CanvasMode::Screen) canvas->FitScreen(screen);
        Settle(*root);
    }
}

}  // namespace engine
