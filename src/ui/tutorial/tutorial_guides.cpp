// The opening of a new player and the guides of the first orders: the cut-scene, the first caption and the first
// customer walking in; then, for each of the first three orders, the finger leads through producer taps and
// merges until the board holds what the customer asks for, and points at the customer.
#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/tween/tweens.h"
#include "orders/task_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "ui/tutorial/seams/customer_calls.h"
#include "ui/tutorial/tutorial.h"

namespace {

constexpr float kCustomerSpotLift = 0.5f;  // world units above the first spot that the camera aims at
constexpr float kWalkInPause = 0.7f;
constexpr float kWalkInSeconds = 5.0f;  // the first customer's walk to its spot
constexpr float kPointAtCustomerDelay = 0.6f;
constexpr float kMergeGuideDelay = 1.0f;
constexpr std::int64_t kMultipleOrdersCaptionDelay = 3000;  // milliseconds

constexpr const char* kOpeningStoryShown = "opening_story_shown";

// The fingertip rests on the middle of an item's touch box, which lies on its picture: a touch there takes the
// item, and an item dragged there by its picture lands on this item's cell, so the one point serves a tap, a
// swipe's start and a swipe's end.
constexpr glm::vec3 kOnItem{0.0f};

// A caption scene shows once per name; that it has shown is written out at once, so that a restart does not
// show it again.
void OpenCaptions(const std::string& scene) {
    ModalMonitor::Instance()->OpenCaptionsModal(scene);
    ZRPlayerPrefs::Flush();
}

bool CustomerAt(const UserData& user, std::int32_t position) {
    const auto it = user.npcByWalkInPosition.find(position);
    return it != user.npcByWalkInPosition.end() && it->second.has_value();
}

bool AnyCustomer(const UserData& user) {
    for (const auto& [position, entry] : user.npcByWalkInPosition)
        if (entry) return true;
    return false;
}

bool FirstOrderIs(const UserData& user, std::int32_t batchID, std::int32_t taskID) {
    return !user.activeTasks.empty() && user.activeTasks.front().batchID == batchID &&
           user.activeTasks.front().taskID == taskID;
}

engine::Handle<engine::Transform> TransformOf(const engine::Handle<engine::Object>& o) {
    return o ? engine::Handle<engine::Transform>(o->transform()) : engine::Handle<engine::Transform>();
}

engine::Handle<engine::Transform> TransformOf(const std::shared_ptr<ItemData>& record) {
    return record && record->mergeItem ? engine::Handle<engine::Transform>(record->mergeItem->transform())
                                       : engine::Handle<engine::Transform>();
}

// The records of an item that have an object on the board.
ItemManager::ItemList OnBoard(ItemManager::ItemList list) {
    std::erase_if(list, [](const std::shared_ptr<ItemData>& r) { return !r || !r->mergeItem; });
    return list;
}

}  // namespace

void Tutorial::Intro() {
    if (!user || AnyCustomer(*user) || !FirstOrderIs(*user, 1, 1)) return;
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent("loading_complete");
    // The opening story shows once, like the captions: a player who leaves during it is not held in it again.
    if (!ZRPlayerPrefs::GetBool(kOpeningStoryShown)) {
        ZRPlayerPrefs::SetBool(kOpeningStoryShown, true);
        ZRPlayerPrefs::Flush();
        ModalMonitor::Instance()->OpenCutSceneModal();
    }
    WaitListed([] { OpenCaptions("Intro1"); });
    WaitListed([this] { FirstOrder(); });
}

void Tutorial::FirstOrder() {
    spdlog::info("first order started");
    if (walkInEndPos.empty() || !walkInEndPos[0]) return;
    RaiseMoveCam(walkInEndPos[0]->transform().Position() + glm::vec3(0.0f, kCustomerSpotLift, 0.0f));
    engine::Sequence walkIn = engine::Tweens(*this).MakeSequence().AppendInterval(kWalkInPause);
    if (user && !CustomerAt(*user, 0) && !user->activeTasks.empty()) {
        const TaskID first = user->activeTasks.front();
        walkIn.AppendCallback([this, first] {
            engine::Object* parent = walkInParent.empty() ? nullptr : walkInParent[0].Get();
            if (!parent) return;
            if (tutorial_customers::MakeFirstCustomer(*parent, first, walkInStartPos, walkInEndPos, walkInParent))
                EventMonitor::Instance()->TriggerEvent(events::ItemChange);
        });
        walkIn.AppendInterval(kWalkInSeconds);
    }
    walkIn.AppendCallback(
        [this] { WaitListed([] { EventMonitor::Instance()->TriggerEvent(events::TutCheckOnCreate); }); });
}

void Tutorial::TaskGuide(std::int32_t batchID, std::int32_t taskID) {
    if (!user || !user->unlockedItems.count("54-1") || !FirstOrderIs(*user, batchID, taskID)) return;
    const char* key = taskID == 1 ? TutorialID::task1 : taskID == 2 ? TutorialID::task2 : TutorialID::task3;
    const auto& wanted = TaskMonitor::Instance()->GetRequiredItemsForTaskID(user->activeTasks.front());
    if (wanted.empty()) return;
    GuideToProduceItem(wanted.front(), 1, [this, key] {
        After(kPointAtCustomerDelay, [this, key] {
            TouchMonitor::State().forcePanLock = false;
            TouchMonitor::State().forceZoomLock = false;
            TutorialState::Get().SetStep(key, true);
            if (!walkInEndPos.empty()) TapSeq(FirstCustomerOrSpot(), glm::vec3(0.0f), false, false);
        });
    });
}

// The finger points at the customer who stands at the first spot, where a touch takes them; with nobody there
// yet, at the spot.
engine::Handle<engine::Transform> Tutorial::FirstCustomerOrSpot() const {
    if (!walkInParent.empty() && walkInParent[0])
        if (engine::Object* customer = tutorial_customers::CustomerUnder(*walkInParent[0]))
            return customer->transform();
    return walkInEndPos.empty() ? engine::Handle<engine::Transform>() : TransformOf(walkInEndPos[0]);
}

void Tutorial::SecondBatchStart() {
    if (!user || !FirstOrderIs(*user, 2, 1) || CustomerAt(*user, 0)) return;
    WaitListed([] { EventMonitor::Instance()->TriggerEvent(events::BringAllCustomers); });
    WaitListed([] { OpenCaptions("MultipleOrders"); }, WaitlistMonitor::GameTimeMillis() + kMultipleOrdersCaptionDelay);
}

void Tutorial::GuideToProduceItem(const std::string& itemID, std::int32_t requirement, std::function<void()> callback) {
    ItemManager& items = *ItemManager::Instance();
    std::string id = itemID;
    std::int32_t wanted = requirement;
    std::function<void()> done = std::move(callback);
    while (true) {
        const ItemFamily family = ItemManager::GetFamily(id);
        const std::int32_t level = ItemManager::GetOrderInChain(id);
        if (items.GetItemCount(id) >= wanted) {
            if (done) done();
            return;
        }
        const auto producer = items.GetProducerConfigFromChildFamily(family);
        if (!producer) return;  // nothing on the board makes it
        const std::string producerID = ItemManager::GetItemID(producer->family, 1);
        if (level <= 1) {
            const auto producers = OnBoard(items.GetItemList(producerID));
            if (producers.empty()) {
                GuideToGetProducer(producer->family, std::move(done));
                return;
            }
            PanOnMergeBoard(nullptr);
            StopRoutine("guide");
            StartRoutine(SpawnerTap(TransformOf(producers.front()), id, wanted, std::move(done)), "guide");
            return;
        }
        const std::string lower = ItemManager::GetItemID(family, level - 1);
        const auto free = OnBoard(items.GetItemList(lower));
        const auto boxed = OnBoard(items.GetLockedItemList(lower, LockLevel::Locked));
        std::shared_ptr<ItemData> from, to;
        if (!free.empty() && !boxed.empty()) {
            from = free[0];
            to = boxed[0];
        } else if (free.size() >= 2) {
            from = free[0];
            to = free[1];
        }
        if (from && to) {
            if (user && FirstOrderIs(*user, 1, 1)) OpenCaptions("MergeTwo");
            PanOnMergeBoard(nullptr);
            StopRoutine("guide");
            StartRoutine(ItemMerge(TransformOf(from), TransformOf(to), std::move(done), kMergeGuideDelay), "guide");
            return;
        }
        // Two of the level below first; then this level again.
        engine::Handle<Tutorial> self(this);
        done = [self, id, wanted, next = std::move(done)] {
            if (self) self->GuideToProduceItem(id, wanted, next);
        };
        id = lower;
        wanted = 2;
    }
}

void Tutorial::GuideToGetProducer(ItemFamily family, std::function<void()> callback) {
    ItemManager& items = *ItemManager::Instance();
    const std::string producerID = ItemManager::GetItemID(family, 1);
    const auto kind = items.GetSectionAndBuildingIDForProducer(family);
    if (!kind) return;
    auto& registry = items.GetBuildingsList();
    const auto section = registry.find(kind->sectionID);
    if (section == registry.end()) return;
    const auto list = section->second.find(kind->buildingID);
    if (list == section->second.end() || list->second.empty() || !list->second.front()) return;
    BuildingItem* building = list->second.front()->buildingItem.Get();
    if (!building) return;
    if (building->UnderConstruction()) {
        if (callback) callback();
        return;
    }
    RaiseMoveCam(building->transform().Position() + kBuildingView);
    StartRoutine(SpawnerTap(building->transform(), producerID, 1,
                            [this, callback] {
                                PanOnMergeBoard(nullptr);
                                if (callback) callback();
                            }),
                 "producer-guide");
    if (kind->sectionID == 4 && kind->buildingID == 10) EventMonitor::Instance()->TriggerEvent(events::CowShedUse);
}

engine::Routine Tutorial::SpawnerTap(engine::Handle<engine::Transform> item, std::string itemID, std::int32_t count,
                                     std::function<void()> taskFunc) {
    bool tapping = false;
    while (ItemManager::Instance()->GetItemCount(itemID) < count) {
        if (!tapping) {
            TapSeq(item, kOnItem, false, true);
            tapping = true;
        }
        co_await engine::NextFrame();
    }
    EventDataDisablePointer off;
    DisablePointer(off);
    // The next guide may replace this routine, so it starts once the routine has ended.
    engine::Tweens(*this).MakeSequence().AppendCallback([taskFunc] {
        if (taskFunc) taskFunc();
    });
}

engine::Routine Tutorial::ItemMerge(engine::Handle<engine::Transform> item1, engine::Handle<engine::Transform> item2,
                                    std::function<void()> taskFunc, float delay) {
    co_await engine::Seconds(delay);
    bool swiping = false;
    while (item1 && item2) {
        if (!swiping) {
            SwipeSeq(item1, item2, kOnItem, false);
            swiping = true;
        }
        co_await engine::NextFrame();
    }
    EventDataDisablePointer off;
    DisablePointer(off);
    engine::Tweens(*this).MakeSequence().AppendCallback([taskFunc] {
        if (taskFunc) taskFunc();
    });
}
