/*
 * Checks the order in which DrawList hands out its entries and how it cuts them to a clip, without
 * drawing anything. Small tables describe pictures by one-letter labels, a helper replays each
 * table into a fresh list, and the resulting label string is compared with the expected one. The
 * helpers share one protocol: push a quad, add an entry that names that quad's index, and call
 * Sort before reading Entries or DrawOrder. Sorting by key and groups is tested first, then scopes
 * of masks, then the joining of pictures into texture runs, and last the clipping.
 */
#include "engine/render/draw_list.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/render/geometry.h"

namespace engine {
namespace {

// A script of what the scene walk submits: pictures, and groups opened and closed around them.
struct Pic {
    char label;
    SortKey key;
};
struct Open {
    SortKey key;
};
struct Close {};
using Step = std::variant<Pic, Open, Close>;

// The third field says whether depth counts. It is false here, so the 0.0f after it is just a
// filler.
SortKey K(int layer, int order = 0) {
    return {layer, order, false, 0.0f};
}
SortKey Y(float y, int layer = 0, int order = 0) {
    return {layer, order, true, y};
}

// Replays the steps into a new list and spells the sorted entries as labels. Each Pic pushes
// exactly one quad and one label, so a quad's index is also its label's index; a step that pushed
// two quads would break the lookup through firstQuad.
std::string DrawOrder(const std::vector<Step>& steps) {
    DrawList list;
    std::string labels;
    for (const Step& s : steps) {
        if (const Pic* p = std::get_if<Pic>(&s)) {
            // Read before the push, so that it is the index the new quad is about to get.
            size_t first = list.Quads().size();
            list.Quads().push_back({});
            list.Add(p->key, {}, first);
            labels.push_back(p->label);
        } else if (const Open* o = std::get_if<Open>(&s)) {
            list.OpenGroup(o->key);
        } else {
            list.CloseGroup();
        }
    }
    list.Sort();
    std::string order;
    for (const DrawList::Entry& e : list.Entries()) order.push_back(labels[e.firstQuad]);
    return order;
}

// Strings read from back to front: the first letter is drawn first and ends up underneath. For the
// group case, y has layer 0, the group layer 1 and x layer 2; inside the group b (0) precedes a
// (5), giving "ybax". The members' own layers 5 and 0 never compete with x and y.
TEST(DrawListSorting, BackToFront) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"layers in their configured order", {Pic{'a', K(2)}, Pic{'b', K(0)}, Pic{'c', K(1)}}, "bca"},
        {"order within a layer", {Pic{'a', K(1, 5)}, Pic{'b', K(1, -3)}, Pic{'c', K(1, 0)}}, "bca"},
        {"equal keys keep their submission order", {Pic{'a', K(0, 1)}, Pic{'b', K(0, 1)}, Pic{'c', K(0, 1)}}, "abc"},
        {"lower on the screen draws in front", {Pic{'a', Y(1.0f)}, Pic{'b', Y(-1.0f)}, Pic{'c', Y(0.0f)}}, "acb"},
        {"equal depths keep their order", {Pic{'a', Y(0.5f)}, Pic{'b', Y(0.5f)}}, "ab"},
        {"depth-sorted over unsorted at equal layer and order", {Pic{'a', Y(-9.0f)}, Pic{'b', K(0)}}, "ba"},
        {"layer and order before depth",
         {Pic{'a', Y(-5.0f, 0, 1)}, Pic{'b', Y(5.0f, 1, 0)}, Pic{'c', Y(9.0f, 0, 2)}},
         "acb"},
        {"a group sorts as one unit by its own key",
         {Pic{'x', K(2)}, Open{K(1)}, Pic{'a', K(5)}, Pic{'b', K(0)}, Close{}, Pic{'y', K(0)}},
         "ybax"},
        {"items by depth, each with its shadow under its picture",
         {Open{Y(0.0f, 1)}, Pic{'P', K(1, 0)}, Pic{'S', K(1, -1)}, Close{}, Open{Y(-1.0f, 1)}, Pic{'p', K(1, 0)},
          Pic{'s', K(1, -1)}, Close{}},
         "SPsp"},
        {"nested groups",
         {Open{K(0)}, Pic{'a', K(3)}, Open{K(1)}, Pic{'b', K(9)}, Pic{'c', K(0)}, Close{}, Pic{'d', K(2)}, Close{},
          Pic{'e', K(0, -1)}},
         "ecbda"},
        {"an empty group draws nothing", {Open{K(0)}, Close{}, Pic{'a', K(0)}}, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawOrder(c.steps), c.expected) << c.what;
}

// Four adds give two entries and two masks, since a mask is counted apart and does not appear in
// Entries. Both the outer entry and the group use K(0), so submission order keeps the outer entry
// at index 0. The mask added after CloseGroup must not disturb either scope.
TEST(DrawListSorting, MasksAndEntriesTakeTheScopeOfTheInnermostGroup) {
    DrawList list;
    auto add = [&](bool mask) {
        size_t first = list.Quads().size();
        list.Quads().push_back({});
        if (mask)
            list.AddMask(nullptr, 0.5f, first);
        else
            list.Add(K(0), {.mask = MaskInteraction::VisibleInside}, first);
    };
    add(false);
    list.OpenGroup(K(0));
    add(true);
    add(false);
    list.CloseGroup();
    add(true);
    list.Sort();
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].scope, -1);
    EXPECT_GE(list.Entries()[1].scope, 0);
    EXPECT_EQ(list.MaskCount(), 2u);
}

// Pictures in the sorted order, each a unit square at (x, 0) from texture `page`; answers the drawing order.
struct Placed {
    char label;
    int page;
    float x;
    Material material = Material::Normal;
    MaskInteraction mask = MaskInteraction::None;
    int clip = -1;
};

std::string RunOrder(const std::vector<Placed>& pictures) {
    static const Texture* const kPages[] = {nullptr, reinterpret_cast<const Texture*>(&kPages[1]),
                                            reinterpret_cast<const Texture*>(&kPages[2])};
    DrawList list;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Placed& p = pictures[i];
        size_t first = list.Quads().size();
        list.Quads().push_back(MakeQuad({}, {{p.x, 0.0f}, {p.x + 1.0f, 1.0f}}, {}));
        // The position in the table becomes the sorting order, so Sort leaves entry i as picture
        // i. Any change in the result therefore comes from DrawOrder, and its indices can look up
        // labels in `pictures` directly.
        list.Add(K(0, static_cast<int>(i)), {kPages[p.page], p.material, p.mask, p.clip}, first);
    }
    list.Sort();
    std::string order;
    for (int index : list.DrawOrder()) order.push_back(pictures[static_cast<size_t>(index)].label);
    return order;
}

// A later picture may move back to an earlier run of the same style if it overlaps nothing it
// would pass. With a at 0..1, b at 2..3 and c at 4..5, c passes b and joins a, giving "acb"; with
// c at 2.5..3.5 it would slip under b, so "abc" stays. In the gap case d at 2..3 lies between a
// and c, which shows that pictures are tested one by one and not by the run's whole extent.
TEST(DrawListSorting, PicturesThatOverlapNothingBetweenJoinTheirTexturesRun) {
    struct Case {
        const char* what;
        std::vector<Placed> pictures;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"apart: each texture draws as one run", {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4}, {'d', 2, 6}}, "acbd"},
        {"an overlap between keeps the order", {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 2.5f}}, "abc"},
        {"overlapping its own run is no bar", {{'a', 1, 0}, {'b', 2, 4}, {'c', 1, 0.5f}}, "acb"},
        {"a material is a style of its own",
         {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4, Material::Grey}, {'d', 1, 6}},
         "adbc"},
        {"masked pictures keep their places",
         {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4, Material::Normal, MaskInteraction::VisibleInside}},
         "abc"},
        {"a run after one it overlaps may take it", {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4}, {'d', 2, 4.5f}}, "acbd"},
        {"what it overlaps bars the way back", {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4}, {'e', 1, 2.5f}}, "acbe"},
        {"each picture exactly once", {{'a', 0, 0}, {'b', 0, 0}, {'c', 0, 0}}, "abc"},
        {"pictures that only touch are no bar", {{'a', 1, 0}, {'b', 2, 1}, {'c', 1, 2}}, "acb"},
        {"the gap between a run's pictures is no bar",
         {{'z', 0, 10}, {'a', 1, 0}, {'b', 2, 0.5f}, {'c', 1, 4}, {'d', 0, 2}},
         "zdacb"},
        {"a clip is a style of its own",
         {{'a', 1, 0}, {'b', 2, 2}, {'c', 1, 4, Material::Normal, MaskInteraction::None, 0}, {'d', 1, 6}},
         "adbc"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunOrder(c.pictures), c.expected) << c.what;
}

// A clipped picture keeps only the part inside its clip, and one wholly outside is not drawn at all.
TEST(DrawListSorting, PicturesAreCutToTheirClip) {
    DrawList list;
    const Bounds2D clip{{0.0f, 0.0f}, {2.0f, 2.0f}};
    auto add = [&](float x) {
        size_t first = list.Quads().size();
        list.Quads().push_back(MakeQuad({}, {{x, 0.0f}, {x + 1.5f, 1.0f}}, {}));
        // Add answers the bounds left after the cut, which the checks below read.
        return list.Add(K(0), {}, first, -1, &clip);
    };
    // The picture spans x 1 to 2.5 and the clip ends at 2, so x is cut to 1..2 while y 0..1
    // already fits.
    const Bounds2D cut = add(1.0f);
    EXPECT_EQ(cut.min, glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(cut.max, glm::vec2(2.0f, 1.0f));
    // Spans 5 to 6.5, wholly past the clip. Its quad was pushed before Add, so Add has to take it
    // off again, leaving one quad and one entry.
    add(5.0f);
    EXPECT_EQ(list.Quads().size(), 1u) << "the quads of a picture outside its clip are dropped";
    list.Sort();
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].bounds.max, glm::vec2(2.0f, 1.0f));
}

}  // namespace
}  // namespace engine
