#include "orders/meter_aside.h"

#include <algorithm>
#include <optional>

#include "engine/core/object.h"

namespace {

struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    bool Meets(const Box& o, float gap) const {
        return min.x < o.max.x + gap && o.min.x < max.x + gap && min.y < o.max.y + gap && o.min.y < max.y + gap;
    }
    Box Moved(glm::vec2 by) const { return {min + by, max + by}; }
};

// The object's rectangle in `space`'s local units.
Box BoxIn(const engine::Transform& space, const engine::Object& o) {
    const engine::RectArea r = o.transform().Rect();
    const glm::vec3 a = space.InverseTransformPoint(o.transform().TransformPoint({r.min, 0.0f}));
    const glm::vec3 b = space.InverseTransformPoint(o.transform().TransformPoint({r.Max(), 0.0f}));
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

std::vector<Box> Boxes(const engine::Transform& space, const std::vector<engine::Handle<engine::Object>>& parts) {
    std::vector<Box> boxes;
    for (const auto& part : parts)
        if (const engine::Object* o = part.Get(); o && o->ActiveInHierarchy()) boxes.push_back(BoxIn(space, *o));
    return boxes;
}

}  // namespace

glm::vec2 MeterAside::PopulationBeside(float panelRight) const {
    const engine::Object* bar = population.Get();
    const engine::Transform* holder = bar ? bar->transform().Parent() : nullptr;
    if (!holder || !holder->Parent()) return populationHome;
    const engine::Transform& space = *holder->Parent();
    // Where the bar's left end stands with its holder at home.
    const float left = BoxIn(space, *bar).min.x - holder->AnchoredPosition().x + populationHome.x;
    const float clearOfPanel = space.Rect().min.x + panelRight + kGap;
    return {populationHome.x + std::max(0.0f, clearOfPanel - left), populationHome.y};
}

glm::vec2 MeterAside::Beside(float panelRight, float wantedX) const {
    const engine::Object* slide = holder.Get();
    if (!slide || !slide->transform().Parent() || slide->ChildCount() == 0) return {wantedX, rowY};
    const engine::Transform& space = *slide->transform().Parent();
    const engine::RectArea area = space.Rect();
    const glm::vec2 now = slide->transform().AnchoredPosition();
    // The meter's box with the holder at anchored (0, rowY).
    const Box meter = BoxIn(space, slide->Child(0)).Moved({-now.x, rowY - now.y});
    const std::vector<Box> rowBoxes = Boxes(space, row);
    std::vector<Box> clear = rowBoxes;
    for (const Box& b : Boxes(space, keepClear)) clear.push_back(b);
    std::optional<Box> populationThere;
    if (const engine::Object* bar = population.Get(); bar && bar->ActiveInHierarchy() && bar->transform().Parent()) {
        const glm::vec2 going = PopulationBeside(panelRight) - bar->transform().Parent()->AnchoredPosition();
        populationThere = BoxIn(space, *bar).Moved(going);
        clear.push_back(*populationThere);
    }

    // First the top row; then just below the lowest of the row's parts.
    std::vector<float> drops{0.0f};
    float rowBottom = meter.max.y;
    for (const Box& b : rowBoxes) rowBottom = std::min(rowBottom, b.min.y);
    if (rowBottom < meter.max.y) drops.push_back(rowBottom - kGap - meter.max.y);
    // Last, below the population bar, where a narrow screen has no room beside it.
    if (populationThere) drops.push_back(std::min(rowBottom, populationThere->min.y) - kGap - meter.max.y);

    for (const float drop : drops) {
        float x = std::max(wantedX, area.min.x + panelRight + kGap - meter.min.x);
        // Steps right past each part the meter would cover, until none is left under it. Each step passes one
        // part for good, so there are at most as many steps as parts.
        bool clearOfAll = false;
        for (std::size_t step = 0; step <= clear.size() && !clearOfAll; ++step) {
            const Box at = meter.Moved({x, drop});
            const auto under =
                std::find_if(clear.begin(), clear.end(), [&](const Box& b) { return at.Meets(b, kGap); });
            clearOfAll = under == clear.end();
            if (!clearOfAll) x = under->max.x + kGap - meter.min.x + kNudge;
        }
        if (clearOfAll && meter.max.x + x <= area.Max().x - kGap) return {x, rowY + drop};
    }
    return {wantedX, rowY};  // no room anywhere: the asked-for place
}
