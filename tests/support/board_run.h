#pragma once
// The board scene on a simulated clock, opened on a player state the test lays out: the shipped configuration and
// map, a fresh player with no orders, and the items the test puts on the board before the scene opens, as a saved
// game would. Screen points of cells and the items' objects, for touches.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/harness.h"
#include "board/base_merge_item.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/atlas/sprite_atlas_monitor.h"
#include "core/events/event_monitor.h"
#include "core/modals/modal_templates.h"
#include "core/save/local_data_manager.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "scenes/board/board_scene.h"
#include "scenes/board/merge_board_scene.h"

// Counts the raises of one event for as long as it lives.
class RaiseCount {
public:
    template <class E>
    explicit RaiseCount(const E& event)
        : connection_(EventMonitor::Instance()->Listen(event, [this](auto&&...) { ++count; })) {}
    int count = 0;

private:
    engine::Connection connection_;
};

class BoardRun {
public:
    static constexpr float kPictureHeight = 0.6f;  // the item's picture stands this far above its cell's corner

    explicit BoardRun(const std::string& name) : harness_(Options(name)) { Begin(); }

    // Ends the run as a phone would and starts again on the same folder, with the player state decoded from the
    // saved game as the start-up does; the scene is not yet open.
    void Restart() {
        harness_.Restart();
        Begin();
        LocalDataManager& saves = *LocalDataManager::Instance();
        saves.ReadGamePlayData();
        if (const auto* bytes = saves.GetGamePlayData()) {
            const std::vector<std::uint8_t> copy = *bytes;
            saves.UpdateLocalGamePlayData(copy);
        }
    }
    void OpenSaved() {
        World().LoadSceneNow(MergeBoardScene::kSceneName);
        harness_.Frames(3);
    }

    void Begin() {
        ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(harness_.Clock().UtcNanos()));
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        UserMonitor& users = *UserMonitor::Instance();
        users.levelConfig = configs.GetXpLevelConfig();
        users.userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
        User().activeTasks.clear();  // no tutorial order holds the merges back
        RegisterModalTemplates();    // as the run's scene table does
        scenes::RegisterBoardScene(World());
    }

    // Chooses the atlas set as the loading screen does, so pictures resolve (slow under the sanitizers).
    void LoadPictures() { SpriteAtlasMonitor::Instance()->Initialise(); }

    app::Harness& H() { return harness_; }
    engine::World& World() { return harness_.World(); }
    UserData& User() { return *UserMonitor::Instance()->userData; }

    // A record on a cell, before the scene opens.
    void Put(Cell cell, const std::string& itemID, ItemState state = {}) {
        TileMonitor::Instance()->GetItemData(cell, itemID, std::move(state));
    }
    // Saves the player state as the game does and holds the file, so the scene restores the board from it.
    void Open() {
        LocalDataManager& saves = *LocalDataManager::Instance();
        saves.WriteGamePlayData();
        saves.ReadGamePlayData();
        World().LoadSceneNow(MergeBoardScene::kSceneName);
        harness_.Frames(3);
    }

    std::shared_ptr<ItemData> At(Cell cell) {
        auto it = User().tileData.find(cell);
        return it == User().tileData.end() ? nullptr : it->second;
    }
    std::string IdAt(Cell cell) {
        auto r = At(cell);
        return r ? r->itemID : "";
    }
    BaseMergeItem* ItemAt(Cell cell) {
        auto r = At(cell);
        return r ? r->mergeItem.Get() : nullptr;
    }
    engine::Camera& Cam() { return *TouchMonitor::State().cam.Get(); }
    glm::vec2 Screen(glm::vec3 world) { return Cam().WorldToScreen(world); }
    // The middle of a cell's item picture on the screen.
    glm::vec2 ScreenOf(Cell cell) {
        return Screen(TileMonitor::Instance()->CellToWorld(cell) + glm::vec3(0.0f, kPictureHeight, 0.0f));
    }

    // Every item object under the board's item layer.
    std::vector<BaseMergeItem*> Objects() {
        std::vector<BaseMergeItem*> out;
        for (const auto& root : World().Roots()) root->GetAllInChildren(out);
        std::erase_if(out, [](BaseMergeItem* i) { return i->object().DestroyPending(); });
        return out;
    }

private:
    static app::HarnessOptions Options(const std::string& name) {
        app::HarnessOptions o;
        o.dataFolder = std::filesystem::temp_directory_path() / "vellamoor-tests" / ("board-" + name);
        std::filesystem::remove_all(o.dataFolder);
        return o;
    }
    app::Harness harness_;
};
