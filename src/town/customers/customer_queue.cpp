#include "town/customers/customer_queue.h"

#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "town/customers/customer_draws.h"
#include "town/customers/walk_in_customer.h"

namespace customer_queue {

namespace {

constexpr std::int32_t kDrawRange = 100;
constexpr std::int32_t kPreferFirstBelow = 50;

UserData* Player() {
    auto* users = UserMonitor::Instance();
    return users ? users->userData.get() : nullptr;
}

bool Taken(const UserData& user, std::int32_t position) {
    const auto slot = user.npcByWalkInPosition.find(position);
    return slot != user.npcByWalkInPosition.end() && slot->second.has_value();
}

bool Held(const UserData& user, const TaskID& order) {
    for (const auto& [position, entry] : user.npcByWalkInPosition)
        if (entry && entry->taskID == order) return true;
    return false;
}

bool AnyoneSaved(const UserData& user) {
    for (const auto& [position, entry] : user.npcByWalkInPosition)
        if (entry && !entry->characterName.empty()) return true;
    return false;
}

}  // namespace

std::int32_t GetEmptyWalkInIndex(const UserData& user) {
    for (std::int32_t p = 0; p < WalkInPlaces::kCount; ++p)
        if (!Taken(user, p)) return p;
    return -1;
}

bool RestoreCustomer(const WalkInPlaces& places, std::int32_t position) {
    UserData* user = Player();
    engine::Object* holder = places.Holder(position);
    if (!user || !holder) return false;
    const auto slot = user->npcByWalkInPosition.find(position);
    if (slot == user->npcByWalkInPosition.end() || !slot->second) return false;
    const WalkInTaskPos entry = *slot->second;
    WalkInCustomer* customer = WalkInCustomer::Make(*holder);
    if (!customer ||
        !customer->Initialize(entry.taskID.batchID, entry.taskID.taskID, places, "", position, entry.characterName)) {
        // No order could be had for it: the place is free again rather than held by nobody.
        user->npcByWalkInPosition[position] = std::nullopt;
        return false;
    }
    customer->SetIdle();
    return true;
}

bool BringNextCustomer(const WalkInPlaces& places) {
    return BringNextCustomer(places, static_cast<std::int32_t>(customer_draws::Below(kDrawRange)));
}

bool BringNextCustomer(const WalkInPlaces& places, std::int32_t draw) {
    UserData* user = Player();
    if (!user) return false;
    const std::int32_t preferred = draw < kPreferFirstBelow ? 0 : 1;
    std::int32_t chosen = preferred;
    if (Taken(*user, preferred)) {
        chosen = 1 - preferred;
        if (Taken(*user, chosen)) return false;
    }
    engine::Object* holder = places.Holder(chosen);
    WalkInCustomer* customer = holder ? WalkInCustomer::Make(*holder) : nullptr;
    if (customer && customer->Initialize(-1, -1, places, "", chosen, "")) {
        customer->Walk();
        EventMonitor::Instance()->TriggerEvent(events::RefreshAfterTaskComplete);
    }
    return true;
}

void BringAllCustomers(const WalkInPlaces& places) {
    UserData* user = Player();
    if (!user) return;
    std::string prev;
    int n = 0;
    const std::vector<TaskID> orders = user->activeTasks;
    for (const TaskID& order : orders) {
        if (user->truckUnlocked || Held(*user, order)) continue;
        const std::int32_t p = GetEmptyWalkInIndex(*user);
        if (p == -1) {
            spdlog::info("Empty pos is negative, returning");
            return;
        }
        engine::Object* holder = places.Holder(p);
        WalkInCustomer* customer = holder ? WalkInCustomer::Make(*holder) : nullptr;
        if (!customer || !customer->Initialize(order.batchID, order.taskID, places, prev, -1, "")) continue;
        prev = customer->character;
        if (n == 0) {
            customer->Walk();
        } else {
            customer->object().SetActive(false);
            engine::Handle<WalkInCustomer> coming = *customer;
            engine::Tweens(engine::World::Current().Scene())
                .MakeSequence()
                .AppendInterval(kStoryStagger * static_cast<float>(n))
                .AppendCallback([coming] {
                    if (WalkInCustomer* c = coming.Get()) {
                        c->object().SetActive(true);
                        c->Walk();
                    }
                });
        }
        ++n;
    }
}

void BringStoryCustomersAtStart(const WalkInPlaces& places) {
    UserData* user = Player();
    if (!user || user->truckUnlocked || AnyoneSaved(*user) || user->activeTasks.empty()) return;
    const TaskID first = user->activeTasks.front();
    // The tutorial's intro brings the first customer; its second-batch start brings the batch.
    if (first == TaskID{1, 1} || first == TaskID{2, 1}) return;
    if (first.batchID > 1) {
        BringAllCustomers(places);
        return;
    }
    engine::Object* holder = places.Holder(GetEmptyWalkInIndex(*user));
    WalkInCustomer* customer = holder ? WalkInCustomer::Make(*holder) : nullptr;
    if (customer && customer->Initialize(first.batchID, first.taskID, places, "", -1, "")) customer->Walk();
}

}  // namespace customer_queue
