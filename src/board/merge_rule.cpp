// The merge rule: two equal items become the next of their chain, with an XP item, opened boxes and, now and
// then, a bubble that offers a second copy.
#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/seams/interface_calls.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr float kBackSeconds = 0.4f;
constexpr float kToastSeconds = 2.0f;
constexpr float kMergeVolume = 0.3f;
constexpr float kBubbleGrowSeconds = 0.3f;
constexpr std::int32_t kBubbleLeastPlayerLevel = 3;
constexpr std::int32_t kTutorialBatch = 1;
constexpr const char* kMaxLevelToast = "Items already at max level and can\u2019t be merged";
// The first merge is reported until one of these has been made.
constexpr std::array<const char*, 3> kFirstMergeItems{"27-2", "52-2", "53-2"};

// The run's chance for the bubble roll, seeded from the host's seed.
std::mt19937_64& Chance() {
    struct Kept {
        bool seeded = false;
        std::mt19937_64 generator;
    };
    Kept& kept = engine::World::Current().Local<Kept>();
    if (!kept.seeded) {
        kept.generator.seed(run_host::Current().seed ^ 0x6d65726765ULL);
        kept.seeded = true;
    }
    return kept.generator;
}

void Select(glm::vec3 at) {
    EventDataVector3 e;
    e.value = at;
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, e);
}

// The first item the head order asks for, while the head order belongs to the first batch: the tutorial wants
// it delivered before anything merges.
std::optional<std::string> TutorialItem(const UserData& user) {
    if (user.activeTasks.empty()) return std::nullopt;
    const TaskID& head = user.activeTasks.front();
    if (head.batchID != kTutorialBatch) return std::nullopt;
    const auto items = board_later_parts::GetRequiredItemsForTaskID(user, head);
    if (items.empty()) return std::nullopt;
    return items.front();
}

}  // namespace

// Runs on the dragged item, with `d` the cell it was dropped on and `cellPosition` the cell it
// came from. The refusals come first and slide it back with nothing changed on the board. After
// them the two items are destroyed, neighbouring boxes may open, and the result, its XP item and
// perhaps a bubble are made, in that order, each needing a free cell.
void BaseMergeItem::Merge(Cell d) {
    TileMonitor& board = *TileMonitor::Instance();
    ItemManager& items = *ItemManager::Instance();
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(itemData->family);
    const std::int32_t level = itemData->orderInChain;
    // A missing chain gives length 0, so the check below returns for any level from 0 up, and
    // `chain` can be read without a test after it.
    const std::int32_t length = chain ? static_cast<std::int32_t>(chain->items.size()) : 0;

    if (level >= length) {
        Slide(cellPosition, kBackSeconds, false);
        Select(board.CellToWorld(cellPosition));
        ModalMonitor::Instance()->OpenFloatMessage(kMaxLevelToast, kToastSeconds);
        return;
    }
    std::string nextID = ItemManager::GetItemID(itemData->family, level + 1);
    // The last level of a chain with a child spawner is replaced by the child's first item. In a
    // chain of 5, merging two of level 4 gives level 1 of the child family instead of level 5.
    if (level + 1 == length && chain->childSpawner != ItemFamily::None)
        nextID = ItemManager::GetItemID(chain->childSpawner, 1);
    // Entries count from 0, so items[level] is the entry of level + 1. It is read from this chain
    // even when the result comes from the child family.
    const std::optional<std::string>& xpOnSpawn = chain->items[static_cast<size_t>(level)].xpOnSpawn;
    const bool withXp = xpOnSpawn && !xpOnSpawn->empty();

    // The list must name at least two cells, this item's own among them. If only the own cell is
    // there, the item has no partner and slides back.
    if (std::find(mergeList.begin(), mergeList.end(), cellPosition) == mergeList.end())
        mergeList.push_back(cellPosition);
    const auto tutorialItem = TutorialItem(*user);
    if (mergeList.size() < 2 || (tutorialItem && items.GetItemCount(*tutorialItem) > 0)) {
        Slide(cellPosition, kBackSeconds, false);
        return;
    }

    // The dragged item and the one on the drop cell go, whichever matching cell was hovered last.
    bool lockedConsumed = false;
    // The lock levels must be read before the two items are destroyed, as the records are looked
    // up by cell.
    for (const Cell c : {d, cellPosition}) {
        auto it = user->tileData.find(c);
        if (it != user->tileData.end() && it->second && it->second->lockedLevel != LockLevel::None)
            lockedConsumed = true;
    }
    // This item is one of the two destroyed, yet the code below still reads `user` and calls
    // `CheckForUnlock` through it, so the object has to outlive this call.
    const Cell own = cellPosition;
    board.DestroyMergeItem(d);
    board.DestroyMergeItem(own);
    if (lockedConsumed) CheckForUnlock(d);

    std::vector<Cell> cells;
    // Searching after the destruction lets the two freed cells be chosen. A second cell is asked
    // for only when an XP item is due.
    board.GetNearestEmptyTiles(d, cells, withXp ? 2 : 1);

    // Tested before the result is made, so the merge that makes the first of these items is still
    // reported.
    const bool firstMergeMade = std::any_of(kFirstMergeItems.begin(), kFirstMergeItems.end(),
                                            [&](const char* id) { return user->unlockedItems.count(id) > 0; });
    if (!firstMergeMade)
        if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent("first_merge");

    if (!cells.empty()) {
        const Cell c1 = cells[0];
        const glm::vec3 w1 = board.CellToWorld(c1);
        if (auto result = board.GetItemDataAndObject(c1, nextID)) {
            if (BaseMergeItem* made = result->mergeItem.Get()) {
                made->transform().SetLocalPosition(w1);
                if (engine::Animator* anim = made->spawnAndHoverCtrl.Get()) {
                    if (lockedConsumed)
                        anim->SetTrigger("lockMerge");
                    else
                        anim->SetBool("merge", true);
                }
                if (engine::ParticleSystem* sparkle = made->mergeSparkle.Get()) sparkle->Play();
                made->ShowSelectAnimation();
            }
            Select(w1);
            later_parts::ShowInfoOnSelection(*result);
            // The count already includes the new item, so 1 means it is the only free copy. The
            // merge clip is left out for a first copy that an order needs; a second copy gives 2
            // and the clip plays.
            const bool markSounds = board.IsItemRequiredInTasks(nextID) && items.GetItemCount(nextID) == 1;
            if (!markSounds) {
                engine::Camera* cam = TouchMonitor::State().cam.Get();
                const glm::vec3 at = cam ? cam->transform().Position() : w1;
                if (auto* audio = AudioManager::Instance())
                    audio->PlayLocalisedClip(Paths::AudioPaths::MERGE_CLIP(level), kMergeVolume, at);
            }
        }
        // XP items are held back while the head order's batch is below `xpIntroduceBatch`: with a
        // value of 3, batch 2 gives none and batch 3 does. Having no orders at all also allows
        // them.
        const bool xpAllowed = user->activeTasks.empty() || user->activeTasks.front().batchID >= user->xpIntroduceBatch;
        // The result takes the first cell, so with a single free cell the XP item is skipped.
        // Otherwise it is made on its final cell and then flown there from the drop cell.
        if (withXp && cells.size() >= 2 && xpAllowed) {
            const Cell c2 = cells[1];
            if (auto xp = board.GetItemDataAndObject(c2, *xpOnSpawn)) {
                if (BaseMergeItem* flying = xp->mergeItem.Get()) {
                    const glm::vec3 from = board.CellToWorld(d);
                    flying->transform().SetLocalPosition(from);
                    board.StartSpawnAnimation(from, board.CellToWorld(c2), *flying, true);
                }
            }
        }
    }

    ++UserData::Shared().itemsMergedInOneSession;

    // A bubble offering a second copy of the result, now and then.
    if (user->duplicateItemMinLevelReq > static_cast<float>(level + 1) || chain->itemType != ItemType::BasicItem)
        return;
    const auto roll = static_cast<float>(std::uniform_int_distribution<int>(0, 99)(Chance()));
    // The roll is 0 to 99 and one equal to the probability passes, so a value of 10 lets 0 to 10
    // through.
    if (roll > user->duplicateItemBubbleProb) return;
    const DateTime now = ZRTime::DeviceUtcNow();
    const double since = std::chrono::duration<double>(now - user->lastBubbleSpawnTime).count();
    // The interval is in seconds, and a bubble is still blocked when exactly that much time has
    // passed.
    if (since <= user->duplicateItemBubbleInterval) {
        spdlog::info("* * * duplicate bubble blocked : interval : {}", since);
        return;
    }
    if (UserMonitor::Instance()->GetCurrentLevel() < kBubbleLeastPlayerLevel) return;
    spdlog::info("* * * canSpawnDuplicateItem");
    std::vector<Cell> free;
    // The cells are searched again because the result and the XP item may have filled those found
    // earlier.
    board.GetNearestEmptyTiles(d, free, 1);
    if (free.empty()) {
        spdlog::info("* * * No space to spawn duplicate item bubble");
        return;
    }
    // The time is kept before the bubble is made, so a failed creation also starts the wait for
    // the next one.
    user->lastBubbleSpawnTime = now;
    ItemState state;
    state.duplicateBubbleID = nextID;
    const auto bubble = board.GetItemDataAndObject(free[0], ItemManager::GetItemID(ItemFamily::DuplicateBubbleItem, 1),
                                                   std::move(state));
    if (!bubble) return;
    if (BaseMergeItem* shown = bubble->mergeItem.Get()) {
        shown->transform().SetLocalPosition(board.CellToWorld(free[0]));
        // The bubble grows from nothing to `parentScale`, which is read before its own scale is
        // set to zero.
        const glm::vec3 rest = shown->parentScale;
        shown->transform().SetLocalScale(glm::vec3(0.0f));
        engine::Tweens(*shown).Scale(shown->transform(), rest, kBubbleGrowSeconds).SetEase(engine::Ease::OutBack);
    }
}

// Only the four cells sharing a side with `cell` are looked at, not the diagonals. A side without
// a record, or with an item at any lock level other than Box, is passed over, so one merge takes a
// box no further than Locked.
void BaseMergeItem::CheckForUnlock(Cell cell) {
    const std::array<Cell, 4> sides{Cell{cell.x, cell.y + 1, 0}, Cell{cell.x, cell.y - 1, 0},
                                    Cell{cell.x + 1, cell.y, 0}, Cell{cell.x - 1, cell.y, 0}};
    for (const Cell& side : sides) {
        auto it = user->tileData.find(side);
        if (it == user->tileData.end() || !it->second || it->second->lockedLevel != LockLevel::Box) continue;
        if (BaseMergeItem* box = it->second->mergeItem.Get()) box->Unlock();
    }
}
