#pragma once
// The board model. It knows which grid cells belong to the merge board (the tiled cells of the opened map areas)
// and which to the town land, and it is the one place where board item records are made: during play through
// GetItemDataAndObject, from the saved game through GetItemData. It makes and removes item and building objects,
// finds free cells, keeps the one-item sale-undo slot, marks the items that open orders need and picks the pair
// of items whose merge hint plays.
//
// The cells and their records live in the player state (UserData.tileData, UserData.landData); a cell whose item
// has gone keeps its key, with no record. Scans of the cell maps follow the order in which cells were entered.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "board/building_data.h"
#include "board/building_item.h"
#include "board/building_state.h"
#include "board/chest_reward.h"
#include "board/crop_data.h"
#include "board/factory_data.h"
#include "board/item_data.h"
#include "board/item_state.h"
#include "config/buildings_config.h"
#include "config/lock_level.h"
#include "core/services/singleton.h"
#include "core/time/date_time.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tilemap/tilemap.h"
#include "player/cell.h"
#include "player/user_data.h"

class TileMonitor : public Singleton<TileMonitor> {
public:
    static constexpr std::string_view kBoardScene = "MergeBoardScene";
    static constexpr float kHintInterval = 15.0f;  // seconds between two choices of the hinted pair

    engine::Handle<engine::Tilemap> tilemap;  // cell <-> world conversions
    engine::Handle<engine::Object> mergeItemsLayer;
    engine::Handle<engine::Object> buildingsLayer;
    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    // The sale-undo slot; the empty slot is cell (0, 0, 0) with no record.
    std::pair<Cell, std::shared_ptr<ItemData>> lastSoldItemData{Cell{0}, nullptr};
    std::int32_t lastSoldPrice = 0;                       // the coins the held sale paid, which an undo takes back
    std::optional<std::int32_t> chestIDTimerRunning;      // the board chest whose opening timer runs
    std::int32_t selectedObjectID = 0;                    // the item object selected last
    std::vector<engine::Handle<BaseMergeItem>> pair1;     // the hinted pair: empty or two
    std::unordered_set<std::string> mergeAnimShownItems;  // ids hinted since the set was last emptied
    bool mergeableRoutineRunning = false;

    // The run's player state (UserMonitor's record, which a game reset empties in place).
    UserData& User() const;

    // Sets the board up for the opened areas: area i counts while every area up to i is open. Enters the tiled
    // cells of those areas and of the land that are missing, with no record, and starts the hint routine once.
    // Run again when an area opens; cells already entered keep their records.
    void Initialize(engine::Tilemap& boardMap, engine::Object& itemsLayer, std::span<engine::Tilemap* const> areaMaps,
                    engine::Tilemap& landMap, engine::Object& buildingLayer);

    // Buildings. A kind that the configuration does not know gives null, logged, and nothing is made.
    // The record, put under `cell` in landData and registered when `exists` (the saved game).
    std::shared_ptr<BuildingData> GetBuildingData(bool exists, Cell cell, std::int32_t sectionID,
                                                  std::int32_t buildingID, BuildingState state);
    // The record and, in the board scene, its object (its `exists` flag as passed); a building being placed
    // (`exists` false) touches neither landData nor the registry.
    std::shared_ptr<BuildingData> GetBuildingDataAndObject(bool exists, Cell cell, std::int32_t sectionID,
                                                           std::int32_t buildingID, BuildingState state);
    // The object of an existing record; outside the board scene, whatever object the record has.
    BuildingItem* GetBuildingObject(Cell cell, const std::shared_ptr<BuildingData>& building);
    // "Prefabs/Buildings/..." by section; none for an unknown section.
    std::optional<std::string> GetBuildingTemplatePath(std::int32_t sectionID) const;
    // The sprite path of a building kind's picture ("Sprites/Buildings/Houses/Cosy Cottage"); for a crop field,
    // growth stage `farmLevel`, or the grown field for 0. None for an unknown section or kind.
    std::optional<std::string> GetBuildingSprites(std::int32_t sectionID, std::int32_t buildingID,
                                                  std::int32_t farmLevel) const;

    // Items. The creations put the record under `cell`, entering the key when it is missing; in play callers
    // pass an empty board cell. An id whose family or level the configuration lacks gives null, logged.
    // The creation of play: record, object in the board scene, discovery, "item-change" +1. Null when the
    // object's template fails (the record stays, and no event is raised).
    std::shared_ptr<ItemData> GetItemDataAndObject(Cell cell, const std::string& itemID, ItemState state = {});
    // The creation of the saved game: record and discovery only.
    std::shared_ptr<ItemData> GetItemData(Cell cell, const std::string& itemID, ItemState state = {});
    // The object of a restored record (in the board scene), then "item-change" +1 in any scene.
    BaseMergeItem* GetItemObject(Cell cell, const std::shared_ptr<ItemData>& item);
    // A new object for a record held outside the board, in any scene; no entry, no registration, no event.
    BaseMergeItem* GetMergeItem(Cell cell, const std::string& itemID, const std::shared_ptr<ItemData>& item);
    // Removes the cell's item with its object: registry, object, "object-destroyed", "item-change" -1, empty
    // cell, new hint. The listeners run while the cell still holds the record. Nothing on a cell without one.
    void DestroyMergeItem(Cell cell);
    // The same, leaving the object to a caller that animates it away.
    void DestroyItemData(Cell cell);
    // The object only; record, cell and registry stay.
    void DestroyMergeObject(BaseMergeItem& item);
    // Flies the object from `start` to `end` (world) along its height profile, then punches it into place; an
    // XP item then falls and sparkles. The flight belongs to the object.
    void StartSpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item, bool isXp);
    // Shows or hides the order mark of every item on the board.
    void OnItemCollect();
    // Whether an open order marks the item: while the truck is locked only the walk-in customers' orders count;
    // the order on the truck never does.
    bool IsItemRequiredInTasks(const std::string& itemID) const;
    // Spends the gems a bubble's burst costs; false, spending nothing, when they are short.
    bool BurstDuplicateBubble();
    // Changes nothing: cooldowns have no timer to reset.
    bool ResetCoolDown(const std::string& itemID, ItemFamily family, std::int32_t level, float cooldown,
                       const std::string& familyName);

    // Free cells, searched over the board cells and never changing the board.
    // Appends free cells nearest to `start` (rings of the 8-neighbourhood, then the first unvisited cell in map
    // order seeds the search again) until `result` holds `count`. False, the list untouched, when `start` is
    // not a board cell.
    bool GetNearestEmptyTiles(Cell start, std::vector<Cell>& result, std::int32_t count) const;
    bool GetNearestNonConverterItemTile(Cell start, std::vector<Cell>& result, std::int32_t count) const;
    // The nearest board cell that is free, or with `searchingForEmpty` false any cell but a locked box's; ties go
    // to map order; (0, 0, 0) when none.
    Cell GetNearestEmptyTile(Cell position, bool searchingForEmpty) const;
    // The cell nearest to the first producer of the registry that is neither a producer's nor a locked box's;
    // without a producer, the free cell nearest to `position`.
    Cell GetNearestNonProducerTile(Cell position) const;
    // Every cell joined to `cell` through equal items along rows and columns, added depth first.
    void GetAdjacentObjectsOfSameType(const std::string& itemID, Cell cell,
                                      std::unordered_set<Cell, CellHash>& cells) const;

    // The merge hint.
    void CheckMergeableAnim(bool isRoutine, bool isForcedTutorial);
    engine::Routine CheckMergeableAnimRoutine();
    std::vector<BaseMergeItem*> GetConsumablePair() const;
    std::vector<BaseMergeItem*> GetRandomSimilarPairLogic2(const std::vector<std::string>& candidates) const;
    std::vector<BaseMergeItem*> GetRandomSimilarPairLogic1(const std::string& exceptID,
                                                           const std::vector<std::string>& excluded) const;
    void StopMergeableAnim();
    void StopMergeableAnim(const BaseMergeItem& item);

    // Sale and its undo; the info bar passes the same amount to both.
    // Sells the item on the cell and keeps it for the undo, replacing what the slot held. False when the cell
    // holds no item.
    bool CacheAndDestroySoldItem(Cell cell, std::int32_t sellAmount);
    // Brings the last sold item back as it was. False, changing nothing, when nothing is held, its cell is
    // taken, or the coins it paid have been spent.
    bool RestoreSoldItem(std::int32_t sellAmount);

    // World position of a cell of the board's tile map.
    glm::vec3 CellToWorld(Cell cell) const;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<ItemData> MakeRecord(Cell cell, const std::string& itemID, const ItemState& state);
    BaseMergeItem* MakeItemObject(Cell cell, const std::shared_ptr<ItemData>& item);
    BuildingItem* MakeBuildingObject(Cell cell, const std::shared_ptr<BuildingData>& building, bool exists);
    void Discover(const std::shared_ptr<ItemData>& item, bool logChainComplete);
    bool IsBoardCell(Cell cell) const;
    const BuildingType* FindBuildingType(std::int32_t sectionID, std::int32_t buildingID) const;
};
