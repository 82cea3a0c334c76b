/*
 * Shows the first item of the user's reward queue in a widget and, on a click, moves that item
 * onto the board. AddReward and OnClickReward change the queue in the user's record, and SetReward
 * redraws the widget from its front, so it has to run whenever the front changes. The user is
 * fetched in OnEnable; without one the widget stays hidden and a click places nothing.
 */
#include "board/reward_queue.h"

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/item_flight.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/tween/tweens.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr const char* kBoardScene = "MergeBoardScene";

}  // namespace

void RewardQueue::OnEnable() {
    Listen(events::QueueReward, &RewardQueue::AddReward);
    Listen(events::SetRewardQueue, &RewardQueue::SetReward);
    if (auto* users = UserMonitor::Instance()) user = users->GetUser();
    if (engine::Object* shown = content.Get()) shown->SetActive(false);
    SetReward();
}

void RewardQueue::AddReward(const EventDataItemID& e) {
    if (!user) return;
    user->rewardQueueItemIDs.push_back(e.itemID);
    // Only the first entry changes what is shown. A reward that joins others goes to the back and
    // appears once those before it are placed.
    if (user->rewardQueueItemIDs.size() == 1) SetReward();
}

void RewardQueue::SetReward() {
    engine::Object* shown = content.Get();
    if (!user || user->rewardQueueItemIDs.empty()) {
        if (engine::Animator* glow = glowCircle.Get()) glow->SetBool("circle", false);
        if (shown) shown->SetActive(false);
        return;
    }
    if (shown) shown->SetActive(true);
    if (engine::Animator* glow = glowCircle.Get()) glow->SetBool("circle", true);
    currentItem = user->rewardQueueItemIDs.front();
    engine::UiImage* picture = bubbleItemImage.Get();
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(*currentItem));
    const std::int32_t level = ItemManager::GetOrderInChain(*currentItem);
    // Levels count from 1 and the items from 0: in a chain of five, level 3 reads index 2, while 0
    // and 6 return and leave the sprite as it was. Testing for less than 1 first keeps a negative
    // level from turning into a huge size_t.
    if (!picture || !chain || level < 1 || static_cast<size_t>(level) > chain->items.size()) return;
    picture->sprite = Paths::Resources::AtlasSprite(Paths::SpritePaths::GetMergeItemSpritePath(
        chain->itemType, chain->items[static_cast<size_t>(level - 1)].assetName.value_or("")));
}

// Takes the widget's position as a screen point and converts it through the board camera. The
// depth is flattened to z = 0, and without a camera the result is the world origin.
glm::vec3 RewardQueue::WorldUnderWidget() const {
    const engine::Camera* cam = TouchMonitor::State().cam.Get();
    const glm::vec3 screen = transform().Position();
    if (!cam) return glm::vec3(0.0f);
    glm::vec3 w = cam->ScreenToWorld(glm::vec2(screen));
    w.z = 0.0f;
    return w;
}

void RewardQueue::EndLevelUpRewardsStep() {
    EventMonitor& bus = *EventMonitor::Instance();
    bus.TriggerEvent(events::DisableRewardMask);
    TutorialState::Get().SetStep(TutorialID::levelUpRewards, false);
    EventDataDisablePointer pointer;
    pointer.isUI = true;
    bus.TriggerEvent(events::DisablePointer, pointer);
    TouchMonitor::Shared& flags = TouchMonitor::State();
    // Only the forced locks are lifted; panLock, which the player switches with the pan button,
    // keeps its value.
    flags.forcePanLock = false;
    flags.forceZoomLock = false;
    // The event is not triggered here but handed to the waitlist as a callback, bound to the board
    // scene.
    WaitlistMonitor::Instance()->AddNewWaitlist([] { EventMonitor::Instance()->TriggerEvent(events::OpenFirstChest); },
                                                WaitlistType::None, kBoardScene, 0, 0, true, Priority::NORMAL);
}

void RewardQueue::OnClickReward() {
    EventMonitor::Instance()->TriggerEvent(events::ShowInfo);
    if (!user) return;
    std::optional<Cell> firstEmpty;
    // Any empty cell will do at this point: it proves there is room and serves as the target if
    // the search for a nearer one fails.
    for (const auto& [cell, item] : user->tileData) {
        if (!item) {
            firstEmpty = cell;
            break;
        }
    }
    // Stands before the check for room, so the tutorial step ends on this click even when the
    // board is full.
    if (TutorialState::Get().Step(TutorialID::levelUpRewards)) EndLevelUpRewardsStep();
    if (!firstEmpty) {
        ModalMonitor::Instance()->OpenFloatMessage(kNoSpaceToast, kToastSeconds);
        return;
    }
    if (user->rewardQueueItemIDs.empty()) return;
    TileMonitor& board = *TileMonitor::Instance();
    const glm::vec3 from = WorldUnderWidget();
    Cell target = *firstEmpty;
    std::vector<Cell> nearest;
    engine::Tilemap* map = board.tilemap.Get();
    const Cell under = map ? Cell(map->WorldToCell(from)) : Cell{0};
    if (!board.GetNearestEmptyTiles(under, nearest, 1) || nearest.empty()) {
        spdlog::info("* * * KeyNotFoundException : the cell ({}, {}) under the reward queue is not a board cell",
                     under.x, under.y);
    } else {
        target = nearest.front();
    }
    // A copy, because pop_front destroys the string that front refers to.
    const std::string itemID = user->rewardQueueItemIDs.front();
    user->rewardQueueItemIDs.pop_front();
    const auto made = board.GetItemDataAndObject(target, itemID);
    BaseMergeItem* object = made ? made->mergeItem.Get() : nullptr;
    if (!object) {
        ModalMonitor::Instance()->OpenFloatMessage(kErrorToast, kToastSeconds);
        currentItem.reset();
        SetReward();
        return;
    }
    // The object is created for the target cell but starts under the widget, so that it is seen
    // travelling from there.
    object->transform().SetLocalPosition(from);
    const glm::vec3 to = board.CellToWorld(target);
    // The curve is optional: with it the item flies in an arch, without it the item slides
    // straight to its cell.
    if (spawnAnimCurve)
        SpawnAnimation(from, to, *object);
    else
        engine::Tweens(*object).MoveLocal(object->transform(), to, kSlideSeconds);
    // The front was popped above, so this shows the next reward or hides the widget when none is
    // left.
    currentItem.reset();
    SetReward();
}

// Dereferences the curve unchecked, so it may be called only while spawnAnimCurve is set, as
// OnClickReward makes sure.
void RewardQueue::SpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item) {
    FlyToCell(item, start, end, *spawnAnimCurve, spawnAnimCurveHeight, spawnAnimCurveDuration, Landing::SpawnerBottom);
}
