/*
 * Enters the cells of the opened areas and the land into the player state, and makes building
 * records, their objects and the paths of their templates and pictures. A building is made in two
 * steps: GetBuildingData checks the kind and makes the record, then MakeBuildingObject makes the
 * object and links the two both ways. The lookups share buildingsConfig, which Initialize sets.
 */
#include "board/tile_monitor.h"

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "config/buildings_section_enum.h"
#include "config/config_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "engine/core/world.h"
#include "player/user_monitor.h"

namespace {

// Enters every tiled cell of the map, flattened to z = 0, that the cell map lacks, in the map's own order.
template <class CellMap>
void EnterTiledCells(const engine::Tilemap& map, CellMap& cells) {
    // Only missing cells are added, so a second run keeps the records already there. A tile at (3,
    // 5, 2) is entered as (3, 5, 0), and tiles that differ only in z give one cell.
    map.ForEachPositionInBounds([&](glm::ivec3 position) {
        if (!map.HasTile(position)) return;
        const Cell cell{position.x, position.y, 0};
        if (!cells.contains(cell)) cells.emplace(cell, nullptr);
    });
}

}  // namespace

// Both pointers are followed unchecked: the user monitor and its record must exist before the
// board is used.
UserData& TileMonitor::User() const {
    return *UserMonitor::Instance()->userData;
}

void TileMonitor::OnEnable() {
    // Items coming or going and orders being completed can both change which items need the order
    // mark, so both events redo the marks.
    Listen(events::ItemChange, &TileMonitor::OnItemCollect);
    Listen(events::RefreshAfterTaskComplete, &TileMonitor::OnItemCollect);
    // A sale of the old game cannot be undone into the new one.
    Listen(events::ResetGame, [this] {
        lastSoldItemData = {Cell{0}, nullptr};
        lastSoldPrice = 0;
    });
}

void TileMonitor::Initialize(engine::Tilemap& boardMap, engine::Object& itemsLayer,
                             std::span<engine::Tilemap* const> areaMaps, engine::Tilemap& landMap,
                             engine::Object& buildingLayer) {
    tilemap = &boardMap;
    mergeItemsLayer = &itemsLayer;
    buildingsLayer = &buildingLayer;
    buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();

    UserData& user = User();
    for (std::size_t area = 0; area < areaMaps.size(); ++area) {
        // With areas 0, 1 and 3 open the loop ends at 2, so area 3 is not entered yet. A null map,
        // by contrast, is skipped and the next area still counts.
        if (!user.unlockedAreas.contains(static_cast<std::int32_t>(area))) break;  // higher areas wait for this one
        if (areaMaps[area]) EnterTiledCells(*areaMaps[area], user.tileData);
    }
    EnterTiledCells(landMap, user.landData);

    // Initialize runs again when an area opens; the flag keeps that from starting a second hint
    // routine beside the first.
    if (!mergeableRoutineRunning) StartRoutine(CheckMergeableAnimRoutine(), "CheckMergeableAnimRoutine");
}

glm::vec3 TileMonitor::CellToWorld(Cell cell) const {
    return tilemap ? tilemap->CellToWorld(cell) : glm::vec3(cell);
}

// The pointer leads into buildingsConfig and is good only while that configuration is held.
const BuildingType* TileMonitor::FindBuildingType(std::int32_t sectionID, std::int32_t buildingID) const {
    if (!buildingsConfig) return nullptr;
    const auto section = buildingsConfig->sections.find(sectionID);
    if (section == buildingsConfig->sections.end()) return nullptr;
    const auto kind = section->second.buildingTypes.find(buildingID);
    return kind == section->second.buildingTypes.end() ? nullptr : &kind->second;
}

std::shared_ptr<BuildingData> TileMonitor::GetBuildingData(bool exists, Cell cell, std::int32_t sectionID,
                                                           std::int32_t buildingID, BuildingState state) {
    // Covers a call that comes before Initialize has set the configuration.
    if (!buildingsConfig) buildingsConfig = ConfigMonitor::Instance()->GetBuildingsConfig();
    // Checked before anything is made, so an unknown kind leaves landData and the registry
    // untouched.
    if (!FindBuildingType(sectionID, buildingID)) {
        spdlog::error("Building kind not configured: section {} building {}", sectionID, buildingID);
        return nullptr;
    }
    auto building = std::make_shared<BuildingData>();
    building->sectionID = sectionID;
    building->buildingID = buildingID;
    building->buildEndTime = state.buildEndTime;
    building->rotated = state.rotated;
    building->cropData = std::move(state.cropData);
    building->factoryData = std::move(state.factoryData);
    building->buildInProgress = state.buildInProgress;
    if (exists) {
        // Unlike the cell entry in Initialize, this replaces whatever the cell held and adds the
        // key if it is missing. The map and the registry are given the same record.
        User().landData[cell] = building;
        ItemManager::Instance()->AddToBuildingList(building);
    }
    return building;
}

std::shared_ptr<BuildingData> TileMonitor::GetBuildingDataAndObject(bool exists, Cell cell, std::int32_t sectionID,
                                                                    std::int32_t buildingID, BuildingState state) {
    auto building = GetBuildingData(exists, cell, sectionID, buildingID, std::move(state));
    // Outside the board scene the record alone is the result. With `exists` set the record is
    // already in landData and the registry here, so null for a failed object does not take it out
    // again.
    if (building && world().ActiveScene() == kBoardScene && !MakeBuildingObject(cell, building, exists)) return nullptr;
    return building;
}

BuildingItem* TileMonitor::GetBuildingObject(Cell cell, const std::shared_ptr<BuildingData>& building) {
    if (world().ActiveScene() != kBoardScene) return building->buildingItem.Get();
    // Each call here makes a new object and points the record at it.
    return MakeBuildingObject(cell, building, true);
}

BuildingItem* TileMonitor::MakeBuildingObject(Cell cell, const std::shared_ptr<BuildingData>& building, bool exists) {
    const auto path = GetBuildingTemplatePath(building->sectionID);
    // The path is tested first, so an unknown section or an unregistered template ends in the
    // error branch below.
    engine::Object* made = path && ObjectTemplates::Has(*path) ? ObjectTemplates::Instantiate(*path) : nullptr;
    BuildingItem* item = made ? made->GetInChildren<BuildingItem>(true) : nullptr;
    if (!item) {
        spdlog::error("Failed to read the resource {}", path.value_or("(no template path)"));
        // A template without a BuildingItem has still produced an object, which would otherwise
        // stay behind in the scene.
        if (made) made->Destroy();
        return nullptr;
    }
    if (buildingsLayer) made->SetParent(buildingsLayer.Get(), false);
    // Record and object are linked and the cell and flag set before Initialize, so that it finds
    // them all in place.
    building->buildingItem = item;
    item->buildingCellPosition = cell;
    item->buildingData = building;
    item->exists = exists;
    item->Initialize();
    return item;
}

// Sections share templates, and the building id plays no part: what kind it is reaches the object
// through its record.
std::optional<std::string> TileMonitor::GetBuildingTemplatePath(std::int32_t sectionID) const {
    switch (static_cast<BuildingsSectionEnum>(sectionID)) {
        case BuildingsSectionEnum::Houses:
        case BuildingsSectionEnum::Communities:
            return std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "BuildingItem";
        case BuildingsSectionEnum::Farming: return std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "CropField";
        case BuildingsSectionEnum::Factories:
        case BuildingsSectionEnum::AnimalHusbandry:
            return std::string(Paths::PrefabPaths::BUILDING_PREFAB) + "BaseFactory";
        default: spdlog::error("Building Section Not Found"); return std::nullopt;
    }
}

std::optional<std::string> TileMonitor::GetBuildingSprites(std::int32_t sectionID, std::int32_t buildingID,
                                                           std::int32_t farmLevel) const {
    const auto section = static_cast<BuildingsSectionEnum>(sectionID);
    // The range test relies on Houses and AnimalHusbandry being the first and last of the enum's
    // sections.
    if (section < BuildingsSectionEnum::Houses || section > BuildingsSectionEnum::AnimalHusbandry) {
        spdlog::error("Building Section Not Found");
        return std::nullopt;
    }
    // This const method cannot fill the member, so it falls back to a local copy of the
    // configuration.
    const auto config = buildingsConfig ? buildingsConfig : ConfigMonitor::Instance()->GetBuildingsConfig();
    if (!config) return std::nullopt;
    const auto sectionFound = config->sections.find(sectionID);
    if (sectionFound == config->sections.end()) return std::nullopt;
    const auto kind = sectionFound->second.buildingTypes.find(buildingID);
    if (kind == sectionFound->second.buildingTypes.end()) return std::nullopt;
    std::string path = std::string(Paths::SpritePaths::BUILDING_SPRITES) +
                       sectionFound->second.sectionName.value_or("") + "/" + kind->second.buildingName.value_or("");
    if (section == BuildingsSectionEnum::Farming) {
        // Level 0 stands for the last stage: with 4 growing stages it gives "/Stage4", while level
        // 2 gives "/Stage2". Other levels are used as passed, without a range check.
        path += "/Stage" + std::to_string(farmLevel == 0 ? kind->second.cropGrowingStages : farmLevel);
    }
    return path;
}
