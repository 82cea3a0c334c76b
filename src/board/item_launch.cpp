/*
 * Shared steps for items that give out other items when tapped. TakeTap handles selection and
 * tells whether the tap is a quick second one; LaunchOne draws an entry and puts it on the nearest
 * free cell; LaunchChestReward does the same from a chest's stored contents; LeaveBoard removes a
 * giver. All draws here come from one generator, Chance.
 */
#include "board/item_launch.h"

#include <chrono>
#include <random>
#include <vector>

#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/run_host.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/ui/collider2d.h"
#include "player/user_monitor.h"

namespace item_launch {

namespace {

// The run's chance for the draw of an entry, seeded from the host's seed.
std::mt19937_64& Chance() {
    struct Kept {
        bool seeded = false;
        std::mt19937_64 generator;
    };
    // Kept with the world, so a new world seeds afresh. The same seed and the same order of calls
    // give the same draws; an added call shifts all later ones.
    Kept& kept = engine::World::Current().Local<Kept>();
    if (!kept.seeded) {
        kept.generator.seed(run_host::Current().seed ^ 0x6c61756e6368ULL);
        kept.seeded = true;
    }
    return kept.generator;
}

bool InChain(const std::string& itemID) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    // Levels count from 1: in a chain of 8, level 8 passes and 9 does not. The test for at least 1
    // comes before the cast, which would turn a negative level into a huge number.
    return chain && level >= 1 && static_cast<std::size_t>(level) <= chain->items.size();
}

}  // namespace

bool TakeTap(BaseMergeItem& giver, DateTime& lastSpawnTime, const std::function<void(bool second)>& pulse) {
    EventDataInstanceID popup;
    popup.itemID = giver.object().InstanceId();
    EventMonitor::Instance()->TriggerEvent(events::TriggerTimerPopup, popup);
    TileMonitor& board = *TileMonitor::Instance();
    const DateTime now = ZRTime::DeviceUtcNow();
    const double since = std::chrono::duration<double>(now - lastSpawnTime).count();
    // Must be worked out before the time and the selection are overwritten below, or every tap
    // would count as a second one.
    const bool second = since <= kSecondTapSeconds && board.selectedObjectID == giver.object().InstanceId();
    lastSpawnTime = now;
    pulse(second);
    board.selectedObjectID = giver.object().InstanceId();
    EventDataVector3 at;
    at.value = giver.transform().LocalPosition();
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, at);
    return second;
}

std::shared_ptr<ItemData> LaunchOne(Cell from, std::size_t count, const std::function<std::string(std::size_t)>& take) {
    TileMonitor& board = *TileMonitor::Instance();
    std::vector<Cell> free;
    board.GetNearestEmptyTiles(from, free, 1);
    // Checked before `take` is called, so a full board uses up no entry. A count of 0 must not
    // reach the draw, where count - 1 would wrap around.
    if (free.empty() || count == 0) {
        if (free.empty()) ModalMonitor::Instance()->OpenFloatMessage(kNoSpaceToast, kToastSeconds);
        return nullptr;
    }
    const std::size_t index = std::uniform_int_distribution<std::size_t>(0, count - 1)(Chance());
    const std::string itemID = take(index);
    // An entry that names no level of a chain (a roll that came up empty, or a level above the chain's top) is
    // used up and gives nothing.
    if (!InChain(itemID)) {
        ModalMonitor::Instance()->OpenFloatMessage(kNotPresentToast, kToastSeconds);
        return nullptr;
    }
    return board.GetItemDataAndObject(free.front(), itemID);
}

std::shared_ptr<ItemData> LaunchChestReward(BaseMergeItem& chest, const std::function<void()>& beforeLaunch,
                                            std::size_t& left) {
    ItemData& record = *chest.itemData;
    // Rolled once and kept in the record. An emptied list is still a list, so a chest that has
    // given everything is not rolled again.
    if (!record.chestRewards)
        record.chestRewards =
            UserMonitor::Instance()->GetChestRewards(record.itemID, record.family, record.orderInChain);
    std::vector<ChestReward>& rewards = *record.chestRewards;
    left = rewards.size();
    if (rewards.empty()) return nullptr;
    // Runs even if no cell turns out to be free. It must leave chestRewards in place, since
    // `rewards` refers to it.
    beforeLaunch();
    auto made = LaunchOne(chest.cellPosition, rewards.size(), [&rewards](std::size_t i) {
        // The id is moved out before its entry is erased. Of 3 rewards, a draw of index 1 leaves
        // the first and third, and `left` becomes 2.
        std::string id = std::move(rewards[i].itemID);
        rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
        return id;
    });
    left = rewards.size();
    return made;
}

void LeaveBoard(BaseMergeItem& giver) {
    TileMonitor& board = *TileMonitor::Instance();
    const UserData& user = board.User();
    const auto at = user.tileData.find(giver.cellPosition);
    // The cell is cleared only while it still holds this giver's record; another item that has
    // taken the cell stays.
    if (at != user.tileData.end() && at->second && at->second == giver.itemData)
        board.DestroyItemData(giver.cellPosition);
    if (auto* touch = giver.object().Get<engine::BoxCollider2D>()) touch->SetEnabled(false);
}

std::uint64_t ShakeSeed() {
    return Chance()();
}

// Gives 0 to count - 1, so count must be at least 1.
std::int32_t Draw(std::int32_t count) {
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(Chance());
}

}  // namespace item_launch
