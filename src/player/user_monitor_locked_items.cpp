// The locked and boxed items that a map area brings onto the board when it opens.
#include <spdlog/spdlog.h>

#include "player/player_configs.h"
#include "player/seams/board_calls.h"
#include "player/user_monitor.h"

namespace {

// The cells of one lock level, handed out in list order, each once.
class CellQueue {
public:
    // A null list is allowed and acts as a queue with no cells. The queue keeps only the pointer,
    // so the configuration must outlive it.
    explicit CellQueue(const PositionsByLockLevel* cells) : cells_(cells) {}

    const Vector3IntValue* Next() {
        if (!cells_ || next_ >= cells_->positions.size()) return nullptr;
        return &cells_->positions[next_++];
    }

private:
    const PositionsByLockLevel* cells_;
    std::size_t next_ = 0;
};

// When several entries carry the same lock level, the first one counts and the rest are not read.
const PositionsByLockLevel* FirstCellsOf(const LockedItemConfig& area, LockLevel level) {
    for (const PositionsByLockLevel& cells : area.positionsByLockLevel) {
        if (cells.lockLevel == static_cast<std::int32_t>(level)) return &cells;
    }
    return nullptr;
}

}  // namespace

void UserMonitor::AddLockedItemsOnAreaUnlock(std::int32_t areaIndex) {
    const auto config = PlayerConfigs().GetLockedItemsPositionConfig();
    spdlog::info("LockedItemsPositionConfig Version: {}", config->version);
    const auto& areas = config->positionsByArea;
    bool described = false;
    // The order numbers run one ahead of the index: areaIndex 2 needs an entry of order 3. This
    // only decides whether anything is placed; the entry used is then taken by its position,
    // areas[2].
    for (const LockedItemConfig& area : areas) described = described || area.order == areaIndex + 1;
    if (!described) return;
    // Must precede the cast to an unsigned index, which would turn a negative areaIndex into a
    // huge one.
    if (areaIndex < 0 || areaIndex >= static_cast<std::int32_t>(areas.size())) {
        spdlog::warn("locked items: area {} is described but has no entry at its position; nothing placed", areaIndex);
        return;
    }
    const LockedItemConfig& area = areas[static_cast<std::size_t>(areaIndex)];
    // Both queues live outside the loop, so kinds of the same lock level share one run of cells
    // and never get the same entry. With 4 locked cells and two locked kinds of counts 2 and 3,
    // the first takes two cells, the second takes two, and one item is left out.
    CellQueue lockedCells(FirstCellsOf(area, LockLevel::Locked));
    CellQueue boxCells(FirstCellsOf(area, LockLevel::Box));

    for (const LockedItemDataConfig& kind : area.lockedItems) {
        const std::string lockedItemID = kind.itemID.value_or(std::string{});
        // Any lock level other than Locked draws from the box cells.
        CellQueue& cells = kind.lockLevel == LockLevel::Locked ? lockedCells : boxCells;
        for (std::int32_t i = 0; i < kind.count; ++i) {
            const Vector3IntValue* cell = cells.Next();
            if (!cell) {
                spdlog::warn("locked items of area {}: no cell left for '{}' at lock level {}; {} left out", areaIndex,
                             lockedItemID, static_cast<int>(kind.lockLevel), kind.count - i);
                // Leaves only this kind; later kinds may still find cells in the other queue.
                break;
            }
            later_parts::PlaceLockedItem(Cell{cell->x, cell->y, cell->z}, lockedItemID, kind.lockLevel);
        }
    }
}
