/*
 * Flies one item along a curve, a step each frame. The item's sorting order is raised for the
 * flight and put back after landing. Handles are looked up again after each wait, because the item
 * may be destroyed between frames.
 */
#include "board/board_fly.h"

#include "board/base_merge_item.h"
#include "engine/core/world.h"

namespace board_fly {

engine::Routine FlyAnimation(engine::Component& owner, EventDataFlyAnimation flight) {
    if (flight.precall) flight.precall();
    engine::Handle<BaseMergeItem> item = flight.flyingObj;
    engine::Handle<engine::SortingGroup> group = item ? item->itemSortGroup : engine::Handle<engine::SortingGroup>{};
    int order = 0;
    if (engine::SortingGroup* g = group.Get()) {
        order = g->sortingOrder;
        g->sortingOrder = order + 1;
    }
    // A quadratic curve through the point halfway along, lifted on the screen and brought nearer.
    const glm::vec3 mid = (flight.startPos + flight.endPos) * 0.5f + glm::vec3(0.0f, kLift, -kLift);
    float elapsed = 0.0f;
    // A flight time of zero skips the loop, so the division below never sees it.
    while (elapsed < flight.flyTime) {
        elapsed += static_cast<float>(owner.world().time().deltaTime);
        const float t = elapsed / flight.flyTime;
        if (t > 1.0f) break;
        BaseMergeItem* flying = item.Get();
        if (!flying) co_return;
        const float u = 1.0f - t;
        // Halfway the weights are 0.25, 0.5 and 0.25, so the item rises 0.5 above the straight
        // line, half of kLift.
        flying->transform().SetPosition(u * u * flight.startPos + 2.0f * t * u * mid + t * t * flight.endPos);
        co_await engine::EndOfFrame();
    }
    co_await engine::NextFrame();
    BaseMergeItem* flying = item.Get();
    if (!flying) co_return;
    flying->transform().SetPosition(flight.endPos);
    if (engine::SortingGroup* g = group.Get()) g->sortingOrder = order;
    if (flight.postcall) flight.postcall();
}

}  // namespace board_fly
