/*
 * Lets tests work with the real TileMonitor and ItemManager on a scene built in code. Begin, run
 * by the constructor and again by Restart, loads a bare board scene, registers the templates and
 * builds the grid. A test then opens areas in user() and calls SetUpBoard, which hands the maps to
 * the model. From there Make and the model's own calls create template objects, and the tests read
 * what those noted through ObjectAt or a record's handle.
 */
#pragma once
// A run with the board model on a small board: four map areas of four cells a row (area 0 rows 0 and 1, areas
// 1 to 3 one row each, area 3 drawn at z = 1), a town land of four cells, item and building templates whose
// objects record what the board model asks of them, and the shipped chain and building configuration.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/base_merge_item.h"
#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "core/templates/object_templates.h"
#include "engine/core/world.h"
#include "engine/tilemap/tilemap.h"
#include "player/player_run.h"
#include "scenes/board/merge_board_scene.h"

// An item object that notes the board model's calls.
class RecordingItem : public BaseMergeItem {
public:
    // A count rather than a flag, so that a second Initialize on the same object shows.
    int initialized = 0;
    bool pulsing = false;
    // Empty until the first call, which tells a mark that was never asked for from one that was
    // asked to hide.
    std::optional<bool> markShown;  // the last TriggerCompleteState
    bool producer = false;
    // Left empty unless a test sets it, and then GlitterOnSpawn has no particle system to give.
    engine::Handle<engine::ParticleSystem> glitter;

    // These overrides do not call the base versions, so whatever BaseMergeItem does in them does
    // not run here.
    void Initialize() override { ++initialized; }
    // Copies the flag as it stands at the call; a call made while playMergeSequence is off leaves
    // pulsing false.
    void ShowMergeableAnim() override { pulsing = playMergeSequence; }
    void PauseMergeableAnim() override { pulsing = false; }
    void TriggerCompleteState(bool enable) override { markShown = enable; }
    engine::ParticleSystem* GlitterOnSpawn() override { return glitter.Get(); }
    bool IsProducer() const override { return producer; }
};

// Notes Initialize in place of the base's work, so a test can tell a newly made object (1) from
// one that was merely looked up (0).
class RecordingBuilding : public BuildingItem {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

class BoardModelRun : public PlayerRun {
public:
    static constexpr int kRowLength = 4;
    static constexpr int kAreas = 4;

    BoardModelRun() { Begin(); }
    // Begin follows the base restart and sets the map and layer pointers to new objects. The board
    // itself is not set up again; the test has to call SetUpBoard.
    void Restart() {
        PlayerRun::Restart();
        Begin();
    }

    TileMonitor& board() { return *TileMonitor::Instance(); }
    ItemManager& registry() { return *ItemManager::Instance(); }
    UserData& user() { return data(); }

    // Sets the board up for the areas the player has opened.
    void SetUpBoard() {
        // All four maps go in, whatever the player has opened, with the index as the area number.
        // The model picks the open ones by unlockedAreas, so a test changes the board by changing
        // that set and calling this again.
        std::vector<engine::Tilemap*> maps(areas.begin(), areas.end());
        board().Initialize(*boardMap, *itemsLayer, maps, *landMap, *buildingsLayer);
    }
    // Leaves the board scene for the loading scene; the maps and objects go with it.
    void LeaveBoard() { world().LoadSceneNow("LoadingScene"); }

    std::shared_ptr<ItemData> Make(Cell cell, const std::string& id, ItemState state = {}) {
        return board().GetItemDataAndObject(cell, id, std::move(state));
    }
    // Gives null for a cell off the board, for a free cell and for a record without an object. The
    // cast relies on each item template registered in Begin making a RecordingItem.
    RecordingItem* ObjectAt(Cell cell) {
        const auto found = user().tileData.find(cell);
        if (found == user().tileData.end() || !found->second) return nullptr;
        return static_cast<RecordingItem*>(found->second->mergeItem.Get());
    }
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        // The cast is there because user() is not const; the loop just reads. Free cells are
        // listed too, since tileData keeps an entry with a null record for them.
        for (const auto& [cell, item] : const_cast<BoardModelRun*>(this)->user().tileData) cells.push_back(cell);
        return cells;
    }

    // These pointers own nothing. Their objects live in the board scene, so after LeaveBoard they
    // must not be used until Begin has set them again.
    engine::Tilemap* boardMap = nullptr;
    engine::Tilemap* landMap = nullptr;
    std::array<engine::Tilemap*, kAreas> areas{};
    engine::Object* itemsLayer = nullptr;
    engine::Object* buildingsLayer = nullptr;

private:
    // Builds an item object with the parts the board model reaches for: sprite, mask, completed
    // mark and, if asked, a shine that starts hidden. The producer flag becomes the answer of
    // IsProducer.
    static engine::Object& ItemObject(engine::World& world, bool shine, bool producer) {
        engine::Object& top = world.CreateObject("Item");
        auto& item = top.Add<RecordingItem>();
        item.producer = producer;
        item.spriteRend = &top.Add<engine::SpriteRenderer>();
        item.spriteMask = &top.Add<engine::SpriteMask>();
        if (shine) {
            engine::Object& shiny = world.CreateObject("Shine", &top);
            shiny.SetActive(false);
            item.shinyAnim = &shiny;
        }
        engine::Object& mark = world.CreateObject("Completed", &top);
        item.completed = &mark;
        return top;
    }

    void Begin() {
        engine::World& w = world();
        w.RegisterScene(std::string(TileMonitor::kBoardScene), [](engine::World&) {});
        w.RegisterScene("LoadingScene", [](engine::World&) {});
        // The scene is loaded before the grid is built, because objects made earlier would belong
        // to the scene being left. Its own builder adds nothing.
        w.LoadSceneNow(std::string(TileMonitor::kBoardScene));
        // The bare scene stands for a board scene that has finished its start.
        MergeBoardScene::State().sceneInitialized = true;

        // The paths have to match the ones the model asks for; an item whose template is not
        // registered here could not get its object.
        for (const char* path :
             {"Prefabs/Items/BasicItem", "Prefabs/LockedItems/LockedItem", "Prefabs/DuplicateItems/DuplicateBubbleItem",
              "Prefabs/Consumables/XpItem", "Prefabs/Consumables/EnergyItem"}) {
            ObjectTemplates::Register(
                path, [](engine::World& world) -> engine::Object& { return ItemObject(world, false, false); });
        }
        for (const char* path : {"Prefabs/Consumables/CoinsItem", "Prefabs/Consumables/GemsItem"}) {
            ObjectTemplates::Register(
                path, [](engine::World& world) -> engine::Object& { return ItemObject(world, true, false); });
        }
        ObjectTemplates::Register(
            "Prefabs/ProducerSpawners/ProducerSpawner",
            [](engine::World& world) -> engine::Object& { return ItemObject(world, false, true); });
        for (const char* path :
             {"Prefabs/Buildings/BuildingItem", "Prefabs/Buildings/CropField", "Prefabs/Buildings/BaseFactory"}) {
            ObjectTemplates::Register(path, [](engine::World& world) -> engine::Object& {
                engine::Object& top = world.CreateObject("Building");
                top.Add<RecordingBuilding>();
                return top;
            });
        }

        engine::Object& grid = w.CreateObject("Grid");
        boardMap = &grid.Add<engine::Tilemap>();
        itemsLayer = &w.CreateObject("Items", &grid);
        buildingsLayer = &w.CreateObject("Buildings", &grid);
        for (int area = 0; area < kAreas; ++area) {
            areas[area] = &w.CreateObject("Area" + std::to_string(area), &grid).Add<engine::Tilemap>();
            // Area 0 takes two rows, so each later area lies one row further than its number: area
            // 1 in row 2, area 3 in row 4.
            const int firstRow = area == 0 ? 0 : area + 1;
            const int rows = area == 0 ? 2 : 1;
            const int z = area == 3 ? 1 : 0;
            for (int y = firstRow; y < firstRow + rows; ++y) {
                for (int x = 0; x < kRowLength; ++x) areas[area]->SetTile({x, y, z}, "grass");
            }
        }
        landMap = &w.CreateObject("Land", &grid).Add<engine::Tilemap>();
        // The land lies at x = 10 and 11, clear of the board's x = 0 to 3, so no cell is both land
        // and board.
        for (int y = 0; y < 2; ++y) {
            for (int x = 10; x < 12; ++x) landMap->SetTile({x, y, 0}, "land");
        }
    }
};
