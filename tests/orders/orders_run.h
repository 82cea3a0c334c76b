#pragma once
// A run of the order engine over a small board: one map area of four cells a row and three rows in the board
// scene, plain item objects, the shipped configuration (chains, buildings, orders, walk-in settings and levels)
// and a new player on the shipped orders. Tests that want other orders hand the engine their own records.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_layer_template.h"
#include "core/modals/modal_templates.h"
#include "core/templates/object_templates.h"
#include "engine/tilemap/tilemap.h"
#include "orders/task_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_run.h"

class OrdersRun : public PlayerRun {
public:
    static constexpr int kRowLength = 4;
    static constexpr int kRows = 3;

    explicit OrdersRun(std::uint64_t seed = 7) {
        engine::Host host = world().GetHost();
        host.seed = seed;
        world().SetHost(host);

        world().RegisterScene(std::string(TileMonitor::kBoardScene), [](engine::World&) {});
        world().LoadSceneNow(std::string(TileMonitor::kBoardScene));
        RegisterModalTemplates();
        BuildModalLayer(world());
        for (const char* path : {"Prefabs/Items/BasicItem", "Prefabs/ProducerSpawners/ProducerSpawner"}) {
            ObjectTemplates::Register(path, [](engine::World& world) -> engine::Object& {
                engine::Object& top = world.CreateObject("Item");
                top.Add<BaseMergeItem>();
                return top;
            });
        }

        ConfigMonitor& configs = *ConfigMonitor::Instance();
        user().levelConfig = configs.GetXpLevelConfig();
        user().userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());

        engine::Object& grid = world().CreateObject("Grid");
        engine::Tilemap& boardMap = grid.Add<engine::Tilemap>();
        engine::Tilemap& area = world().CreateObject("Area0", &grid).Add<engine::Tilemap>();
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < kRowLength; ++x) area.SetTile({x, y, 0}, "grass");
        }
        engine::Tilemap& land = world().CreateObject("Land", &grid).Add<engine::Tilemap>();
        engine::Tilemap* areas[] = {&area};
        board().Initialize(boardMap, world().CreateObject("Items", &grid), areas, land,
                           world().CreateObject("Buildings", &grid));

        AnalyticsEventManager::Instance()->Initialize();
    }

    TaskMonitor& orders() { return *TaskMonitor::Instance(); }
    TileMonitor& board() { return *TileMonitor::Instance(); }
    ItemManager& registry() { return *ItemManager::Instance(); }
    UserData& player() { return data(); }

    // Board cells in the board's order: row 0 left to right, then row 1, ...
    static Cell At(int index) { return Cell{index % kRowLength, index / kRowLength, 0}; }
    // Makes the item on a cell and stands its object there, as the board scene does.
    void Put(int index, const std::string& itemID) {
        const auto item = board().GetItemDataAndObject(At(index), itemID);
        if (BaseMergeItem* object = item ? item->mergeItem.Get() : nullptr) {
            object->transform().SetPosition(board().CellToWorld(At(index)));
        }
    }
    // The item id on a cell; empty for a free cell.
    std::string On(int index) {
        const auto& item = player().tileData.at(At(index));
        return item ? item->itemID : "";
    }
    // Puts the items anywhere free.
    void Supply(const std::vector<std::string>& items) {
        int cell = 0;
        for (const std::string& id : items) {
            while (!On(cell).empty()) ++cell;
            Put(cell, id);
        }
    }
    void Clear() {
        for (int i = 0; i < kRowLength * kRows; ++i) {
            if (!On(i).empty()) board().DestroyMergeItem(At(i));
        }
    }

    // How often an analytics event has been logged in this run.
    int Logged(std::string_view name) {
        std::ifstream in(analytics->Path());
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string quoted = "\"" + std::string(name) + "\"";
        int count = 0;
        for (auto at = all.find(quoted); at != std::string::npos; at = all.find(quoted, at + 1)) ++count;
        return count;
    }

    // A configured order with its items, type and difficulty.
    static TaskInfoData Order(std::int32_t order, std::vector<std::string> items, TaskType type = TaskType::Order,
                              std::int32_t difficulty = 1) {
        TaskInfoData task;
        task.order = order;
        task.itemsRequired = std::move(items);
        task.taskType = type;
        task.taskDifficulty = difficulty;
        return task;
    }
};
