// The board model's searches for free cells. They read the cell map and never change the board.
#include <cmath>
#include <deque>
#include <limits>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/tile_monitor.h"

namespace {

using CellSet = std::unordered_set<Cell, CellHash>;

// The differences are taken in 64 bits; only the final sum becomes a float.
float Distance(Cell a, Cell b) {
    const glm::i64vec3 d = glm::i64vec3(a) - glm::i64vec3(b);
    return std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y + d.z * d.z));
}

// The nearest cell of the map that `accept` takes; ties go to the cell met first. (0, 0, 0) when none.
template <class CellMap, class Accept>
Cell Nearest(const CellMap& cells, Cell position, Accept accept) {
    Cell best{0};
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& [cell, item] : cells) {
        if (!accept(item)) continue;
        const float distance = Distance(position, cell);
        // Strictly less, so a tie stays with the earlier cell in the map's iteration order, which
        // need not follow the board's layout.
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// Spreads outwards from the start in rings of eight neighbours and appends the free cells it
// meets. The count is the total wanted in the list: with 1 already there and a count of 3, two are
// added. False means only that the start is off the board.
bool TileMonitor::GetNearestEmptyTiles(Cell start, std::vector<Cell>& result, std::int32_t count) const {
    if (static_cast<std::int64_t>(result.size()) >= count) return true;
    const auto& cells = User().tileData;
    if (!cells.contains(start)) {
        // Not a fault of the board's: a caller that may start off it (the reward queue) has its own way out.
        spdlog::debug("The search for free cells starts off the board, at ({}, {})", start.x, start.y);
        return false;
    }
    std::deque<Cell> queue{start};
    // Cells are marked when queued, not when taken out, so none enters the queue twice.
    CellSet visited{start};
    auto seeds = cells.begin();  // cells before it are all visited: a new seed is looked for from here on
    while (true) {
        if (queue.empty()) {
            while (seeds != cells.end() && visited.contains(seeds->first)) ++seeds;
            // The whole board has been searched. The result is still true, though the list may be
            // shorter than the count, so callers needing the full number must check its size.
            if (seeds == cells.end()) return true;
            queue.push_back(seeds->first);
            visited.insert(seeds->first);
        }
        const Cell cell = queue.front();
        queue.pop_front();
        // Occupied cells are not collected but still pass the search on, so items do not wall off
        // the cells behind them.
        if (!cells.at(cell)) {
            result.push_back(cell);
            if (static_cast<std::int64_t>(result.size()) >= count) return true;
        }
        // The middle of the block is the cell itself, already visited, so it needs no special
        // case. A diagonal step counts as one: from (5, 5), both (7, 5) and (7, 7) lie in the
        // second ring.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Cell next{cell.x + dx, cell.y + dy, cell.z};
                if (!visited.contains(next) && cells.contains(next)) {
                    queue.push_back(next);
                    visited.insert(next);
                }
            }
        }
    }
}

bool TileMonitor::GetNearestNonConverterItemTile(Cell start, std::vector<Cell>& result, std::int32_t count) const {
    // The same search, telling the log how the list grows.
    std::vector<Cell> found = result;
    if (!GetNearestEmptyTiles(start, found, count)) return false;
    // Only the entries past the old size are new: a list that grows from 2 to 5 logs 3, 4 and 5.
    for (std::size_t i = result.size(); i < found.size(); ++i) {
        result.push_back(found[i]);
        spdlog::debug("cnt: {}", result.size());
    }
    return true;
}

// With searchingForEmpty false, a cell holding an unlocked item is accepted too, so the answer may
// be occupied.
Cell TileMonitor::GetNearestEmptyTile(Cell position, bool searchingForEmpty) const {
    return Nearest(User().tileData, position, [searchingForEmpty](const std::shared_ptr<ItemData>& item) {
        return !item || (!searchingForEmpty && item->lockedLevel == LockLevel::None);
    });
}

// The distance is measured from a live producer on the board, not from the given position. The
// position matters only when no producer is found, and then only empty cells count.
Cell TileMonitor::GetNearestNonProducerTile(Cell position) const {
    const BaseMergeItem* producer = nullptr;
    for (const auto& [family, levels] : ItemManager::Instance()->GetItemIndex()) {
        for (const auto& [level, items] : levels) {
            // Only the first producer record of each level is asked; if its object is gone or not
            // producing, the search moves to the next level.
            const auto first = std::find_if(items.begin(), items.end(), [](const auto& item) {
                return item->itemType == ItemType::ProducerSpawner;
            });
            if (first == items.end()) continue;
            const BaseMergeItem* object = (*first)->mergeItem.Get();
            if (object && object->IsProducer()) {
                producer = object;
                break;
            }
        }
        if (producer) break;
    }
    if (!producer) return GetNearestEmptyTile(position, true);
    // The tilemap tells where the object stands now; the stored cell is the fallback. Depth is
    // then set to 0, so it adds nothing of the producer's own to the distance.
    const Cell at = tilemap ? tilemap->WorldToCell(producer->transform().Position()) : producer->cellPosition;
    const Cell from{at.x, at.y, 0};
    return Nearest(User().tileData, from, [](const std::shared_ptr<ItemData>& item) {
        return !item || (item->itemType != ItemType::ProducerSpawner && item->lockedLevel == LockLevel::None);
    });
}

// Collects the connected group sharing an id, by sides and not by corners. The set doubles as the
// visited list. The starting cell is not added directly: if (0, 0) and (1, 0) match, the call from
// (0, 0) adds (1, 0), whose own call adds (0, 0). A lone item therefore leaves the set as it was.
void TileMonitor::GetAdjacentObjectsOfSameType(const std::string& itemID, Cell cell, CellSet& cells) const {
    const auto& board = User().tileData;
    for (const glm::ivec2 step : {glm::ivec2{1, 0}, glm::ivec2{-1, 0}, glm::ivec2{0, 1}, glm::ivec2{0, -1}}) {
        const Cell next{cell.x + step.x, cell.y + step.y, cell.z};
        if (cells.contains(next)) continue;
        const auto found = board.find(next);
        if (found == board.end() || !found->second || found->second->itemID != itemID) continue;
        // Must come before the recursion, or two matching neighbours would call each other without
        // end.
        cells.insert(next);
        GetAdjacentObjectsOfSameType(itemID, next, cells);
    }
}
