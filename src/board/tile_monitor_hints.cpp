// The board model's merge hint: one pair of mergeable items pulses, chosen first among coins, gems, energy and XP,
// then towards what the open orders need, and only then among any other plain items.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/item_manager.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "core/modals/modal_monitor.h"
#include "player/user_monitor.h"

namespace {

using Pair = std::vector<BaseMergeItem*>;
using ItemList = ItemManager::ItemList;

// Squared distances are compared, so this limit is about 46,340 cells in a straight line.
constexpr std::int64_t kFarthest = std::int64_t{1} << 31;  // nearer than this, or no partner

// Null both for an empty record and for one whose scene object is absent; a record can be on the
// board without an object.
BaseMergeItem* ObjectOf(const std::shared_ptr<ItemData>& item) {
    return item ? item->mergeItem.Get() : nullptr;
}

// Widened to 64 bits before subtracting, so the squares cannot overflow 32 bits. No root is taken,
// since the results are only compared: (1, 2, 0) to (4, 6, 0) gives 9 + 16 = 25.
std::int64_t SquaredDistance(const BaseMergeItem& a, const BaseMergeItem& b) {
    const glm::i64vec3 d = glm::i64vec3(a.cellPosition) - glm::i64vec3(b.cellPosition);
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The newest object among the records; a later one wins only when strictly later.
BaseMergeItem* Newest(const ItemList& items, BaseMergeItem* best = nullptr) {
    // Passing in the best of earlier lists carries the contest on. The same pointer comes back
    // when nothing here is newer, and callers use that to tell which list holds the winner.
    for (const auto& item : items) {
        BaseMergeItem* object = ObjectOf(item);
        if (object && (!best || object->instantiatedTime > best->instantiatedTime)) best = object;
    }
    return best;
}

// The object nearest to `from` among the records, `from` itself left out.
BaseMergeItem* Nearest(const ItemList& items, const BaseMergeItem& from) {
    // Equal distances keep the record listed first. Null means that no other live object is in the
    // list.
    BaseMergeItem* best = nullptr;
    std::int64_t bestDistance = kFarthest;
    for (const auto& item : items) {
        BaseMergeItem* object = ObjectOf(item);
        if (!object || object == &from) continue;
        const std::int64_t distance = SquaredDistance(*object, from);
        if (distance < bestDistance) {
            best = object;
            bestDistance = distance;
        }
    }
    return best;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The last level has nothing to merge into: in a chain of 8, level 7 can still be hinted and level
// 8 cannot.
bool IsLastLevel(ItemFamily family, std::int32_t level) {
    return level >= ItemManager::Instance()->GetChainLength(family);
}

bool IsPlainOrConsumable(ItemType type) {
    return type == ItemType::BasicItem || type == ItemType::Consumable;
}

}  // namespace

// The routine passes isRoutine as true, so each round replaces the standing hint. The calls made
// when items come and go pass false and only fill a vacancy.
engine::Routine TileMonitor::CheckMergeableAnimRoutine() {
    mergeableRoutineRunning = true;
    while (true) {
        CheckMergeableAnim(true, false);
        co_await engine::Seconds(kHintInterval);
    }
}

// Clearing the pair is what lets a non-routine check choose again. Entries whose object is gone
// are skipped but dropped with the rest.
void TileMonitor::StopMergeableAnim() {
    for (const auto& item : pair1) {
        if (!item) continue;
        item->playMergeSequence = false;
        item->PauseMergeableAnim();
    }
    pair1.clear();
}

// Losing either half ends the hint on both; any other item leaves it running. Call it while the
// object still exists, as the stop pauses its animation.
void TileMonitor::StopMergeableAnim(const BaseMergeItem& item) {
    if (std::any_of(pair1.begin(), pair1.end(), [&](const auto& hinted) { return hinted == &item; })) {
        StopMergeableAnim();
    }
}

void TileMonitor::CheckMergeableAnim(bool isRoutine, bool isForcedTutorial) {
    if (!board_later_parts::BoardSceneInitialized() || !UserMonitor::Instance()->userData) return;
    // A forced tutorial hint shows even under a blocking modal.
    if (!isForcedTutorial && ModalMonitor::Instance()->IsBlockingModalOpen()) return;
    // A hinted item that went without telling (its scene ended) ends the hint.
    const bool broken = std::any_of(pair1.begin(), pair1.end(), [](const auto& item) { return !item; });
    // This empties the pair, so even a non-routine call goes on to choose a new one below.
    if (broken) StopMergeableAnim();
    if (!isRoutine && !pair1.empty()) return;
    // The old hint ends before the search, so if the search finds nothing, no hint is left
    // showing.
    if (!pair1.empty()) StopMergeableAnim();

    Pair pair = GetConsumablePair();
    if (pair.empty()) {
        const UserData& user = User();
        std::vector<std::string> required;
        auto orders = board_later_parts::GetAllRequiredItemsForActiveTasks(user);
        const auto walkIns = board_later_parts::GetAllRequiredItemsForActiveAuxTasks(user);
        orders.insert(orders.end(), walkIns.begin(), walkIns.end());
        // Keeps the first appearance of each id, orders before walk-ins: A, B and then B, C give
        // A, B, C. This order later decides which candidate is tried first.
        for (auto& id : orders) {
            if (!Contains(required, id)) required.push_back(std::move(id));
        }
        // The levels below the required items: one below each first, then two below, and so on.
        std::vector<std::string> candidates;
        // With A at level 4 and B at level 2 required, the passes add A3 and B1, then A2, then A1.
        // The fourth pass finds no level of 1 or more and ends the loop, as does the first pass
        // when nothing is required.
        for (std::int32_t below = 1;; ++below) {
            bool anyLeft = false;
            for (const auto& id : required) {
                const std::int32_t level = ItemManager::GetOrderInChain(id) - below;
                if (level < 1) continue;
                anyLeft = true;
                std::string lower = ItemManager::GetItemID(ItemManager::GetFamily(id), level);
                // A lower level that is itself required is left out, because merging it would use
                // up an item an order asks for.
                if (!Contains(candidates, lower) && !Contains(required, lower)) candidates.push_back(std::move(lower));
            }
            if (!anyLeft) break;
        }
        // The first try skips ids already hinted. If that leaves nothing, the memory is cleared
        // and the same candidates get a second try, so hints rotate through them before repeating.
        // Clearing also readmits the consumables at the next check.
        pair = GetRandomSimilarPairLogic2(candidates);
        if (pair.empty()) {
            mergeAnimShownItems.clear();
            pair = GetRandomSimilarPairLogic2(candidates);
        }
        // This last resort does not consult the shown items, so it can hint the same id again;
        // required ids stay excluded.
        if (pair.empty()) pair = GetRandomSimilarPairLogic1("", required);
        if (pair.empty()) return;
    }

    for (BaseMergeItem* item : pair) {
        pair1.emplace_back(item);
        item->playMergeSequence = true;
        item->ShowMergeableAnim();
    }
    // The front of the pair may be a locked box, whose own itemID names the box. Its content is
    // noted instead, since that is the id GetRandomSimilarPairLogic2 looks up among its
    // candidates.
    const ItemData& first = *pair.front()->itemData;
    mergeAnimShownItems.insert(first.lockedLevel != LockLevel::None ? first.lockedItemID.value_or("") : first.itemID);
}

// Within a family, the newest object over all eligible levels is paired with its nearest fellow of
// the same level. The first family that yields a pair wins.
std::vector<BaseMergeItem*> TileMonitor::GetConsumablePair() const {
    for (const auto& [family, levels] : ItemManager::Instance()->GetItemIndex()) {
        // The range test relies on the order of the enumerators: any family declared between Coin
        // and Xp takes part.
        if (family < ItemFamily::Coin || family > ItemFamily::Xp) continue;
        BaseMergeItem* newest = nullptr;
        const ItemList* newestList = nullptr;
        for (const auto& [level, items] : levels) {
            // The size test comes before items.front(), which needs a list that is not empty.
            if (IsLastLevel(family, level) || items.size() < 2 || mergeAnimShownItems.contains(items.front()->itemID)) {
                continue;
            }
            BaseMergeItem* best = Newest(items, newest);
            // A changed pointer means this level supplied the new leader, so its list is the one
            // to search for a partner.
            if (best != newest) {
                newest = best;
                newestList = &items;
            }
        }
        if (!newest) continue;
        // There is no partner when the other records have no live object; the next family is then
        // tried.
        if (BaseMergeItem* partner = Nearest(*newestList, *newest)) return {newest, partner};
    }
    return {};
}

// Candidates come in order of priority and the first to yield a pair wins. For each id, a locked
// box with a free item beside it is preferred to two free items.
std::vector<BaseMergeItem*> TileMonitor::GetRandomSimilarPairLogic2(const std::vector<std::string>& candidates) const {
    const ItemManager& registry = *ItemManager::Instance();
    for (const auto& id : candidates) {
        if (IsLastLevel(ItemManager::GetFamily(id), ItemManager::GetOrderInChain(id)) ||
            mergeAnimShownItems.contains(id)) {
            continue;
        }
        const ItemList free = registry.GetItemList(id);
        const ItemList boxes = registry.GetLockedItemList(id, LockLevel::Locked);
        // All boxes together count as one, because a pair needs at least one free item. Three
        // boxes and no free item make 1 and are skipped; one box and one free item make 2 and
        // pass.
        if (free.size() + (boxes.empty() ? 0 : 1) < 2) continue;
        if (BaseMergeItem* box = Newest(boxes)) {
            if (BaseMergeItem* partner = Nearest(free, *box)) return {box, partner};
        }
        // Reached when there is no box with a live object, or no free partner for it.
        BaseMergeItem* newest = Newest(free);
        if (!newest) continue;
        if (BaseMergeItem* partner = Nearest(free, *newest)) return {newest, partner};
    }
    return {};
}

// Boxes are looked at first, for one whose content also exists as a counted item. Failing that,
// the newest plain or consumable object on the board is paired with its nearest twin.
std::vector<BaseMergeItem*> TileMonitor::GetRandomSimilarPairLogic1(const std::string& exceptID,
                                                                    const std::vector<std::string>& excluded) const {
    const ItemManager& registry = *ItemManager::Instance();
    for (const auto& box : registry.GetItemList(ItemManager::GetItemID(ItemFamily::LockedItem, 1))) {
        const std::string content = box->lockedItemID.value_or("");
        const ItemFamily contentFamily = ItemManager::GetFamily(content);
        // A box holding the last level of its chain cannot be merged.
        if (!IsPlainOrConsumable(registry.GetItemType(content)) || content == exceptID ||
            box->lockedLevel != LockLevel::Locked || registry.GetItemCount(content) < 1 ||
            IsLastLevel(contentFamily, ItemManager::GetOrderInChain(content))) {
            continue;
        }
        BaseMergeItem* boxObject = ObjectOf(box);
        // These two tests stand apart from the ones above: failing them does not move on to the
        // next box but ends the box search at the break.
        if (!Contains(excluded, content) && boxObject) {
            if (BaseMergeItem* partner = Nearest(registry.GetItemList(content), *boxObject))
                return {boxObject, partner};
        }
        break;  // the first such box decides for all of them
    }

    BaseMergeItem* newest = nullptr;
    const ItemList* newestList = nullptr;
    for (const auto& [family, levels] : registry.GetItemIndex()) {
        // Level 1 answers for the whole chain, so a family is accepted or passed over in one
        // lookup.
        const auto type = registry.GetItemType(ItemManager::GetItemID(family, 1));
        if (!IsPlainOrConsumable(type)) continue;
        for (const auto& [level, items] : levels) {
            const std::string id = ItemManager::GetItemID(family, level);
            if (IsLastLevel(family, level) || items.size() < 2 || id == exceptID || Contains(excluded, id)) continue;
            // The leader is carried across families as well as levels, so one object wins overall.
            // If it has no partner, no second-newest is tried.
            BaseMergeItem* best = Newest(items, newest);
            if (best != newest) {
                newest = best;
                newestList = &items;
            }
        }
    }
    if (!newest) return {};
    if (BaseMergeItem* partner = Nearest(*newestList, *newest)) return {newest, partner};
    return {};
}
