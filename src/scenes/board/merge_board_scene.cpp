/*
 * Runs the board scene from its creation to a reset. Awake hands the tile maps to the tile monitor
 * and takes the player, OnEnable hooks the handlers to the event bus, and Start either restores
 * the saved items, buildings and customers or begins a new board, and allows saving only after
 * that. The player state behind `user` decides which areas are drawn and which saved items may
 * stay. Afterwards work arrives through bus events, through routines that wait for customers or
 * watch for idleness, and through the touch check in each Update.
 */
#include "scenes/board/merge_board_scene.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/board_fly.h"
#include "board/idle_watcher.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/save/local_data_manager.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "scenes/board/seams/scene_calls.h"
#include "schema/game_play_data_generated.h"

namespace {

// Set by ResetGame and read by the next Start, which then begins a new board even if a saved game
// is held, and clears it.
constexpr const char* kGameResetKey = "game_reset";
constexpr const char* kLightTile = "items/board/tile_light";
constexpr const char* kDarkTile = "items/board/tile_dark";
// The order is shared with boardFrame and with kSides in ShowBoardTiles: index i must mean the
// same side in all three, or the rims are drawn on the wrong edges.
constexpr std::array<const char*, 4> kFrameSides{"items/board/rim_x_front", "items/board/rim_y_front",
                                                 "items/board/rim_x_back", "items/board/rim_y_back"};
constexpr float kCustomerSoonSeconds = 10.0f;  // the next customer comes this soon when the last left long ago

void LogEvent(const char* name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(name);
}

void PlayTap() {
    if (auto* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::TAP_CLIP, MergeBoardScene::kTapVolume);
}

// A handle that is unset or whose object is gone is passed over, so callers need not check the
// parts the template may have left empty.
void SetActive(const engine::Handle<engine::Object>& o, bool active) {
    if (engine::Object* object = o.Get()) object->SetActive(active);
}

// A saved game with a game state is held: the file's, or the one the server sent in its place.
bool SavedGameHeld() {
    const auto* saves = LocalDataManager::Instance();
    const std::vector<std::uint8_t>* bytes = saves ? saves->GetGamePlayData() : nullptr;
    // An empty buffer is ruled out before GetRoot, which reads the root's offset from the first
    // bytes.
    if (!bytes || bytes->empty()) return false;
    return flatbuffers::GetRoot<packets::GamePlayDataFBS>(bytes->data())->GameState() != nullptr;  // verified
}

// The event monitor must already exist when this is called, as the pointer is dereferenced at
// once.
EventMonitor& Bus() {
    return *EventMonitor::Instance();
}

}  // namespace

// The shared values belong to the world and not to the scene object, so they outlast the reload
// that a game reset causes.
MergeBoardScene::Shared& MergeBoardScene::State() {
    return engine::World::Current().Local<Shared>();
}

// Creation, enabling and the start.

void MergeBoardScene::Awake() {
    // The player is not set yet, so this call only readies the tile monitor; ShowBoardTiles
    // returns early and the tiles are drawn by the second call, in Start.
    InitializeBoard();
    if (auto* users = UserMonitor::Instance()) user = users->GetUser();
    // The resting scale is taken before any punch animation runs, because OnSelectionChange puts
    // the marker back to it after each punch.
    if (engine::Object* marker = selectObject.Get()) selectObjectScale = marker->transform().LocalScale();
    later_parts::InitializeNotifications();
    SetActive(resetButton, false);
}

// Gives the tile monitor its maps and layers, then redraws the board. It runs in Awake, in Start
// and after an area unlock, so it must stand being repeated.
void MergeBoardScene::InitializeBoard() {
    engine::Tilemap* board = tilemap.Get();
    engine::Tilemap* land = landTilemap.Get();
    engine::Object* items = mergeItemsLayer.Get();
    engine::Object* buildings = buildingsLayer.Get();
    if (!board || !land || !items || !buildings) {
        spdlog::error("* * * the board scene lacks its tile maps or layers");
        return;
    }
    std::vector<engine::Tilemap*> areas;
    // A missing map still enters the list as null, which keeps index i equal to area number i.
    for (auto& a : unlockedTilemaps) areas.push_back(a.Get());
    TileMonitor::Instance()->Initialize(*board, *items, areas, *land, *buildings);
    ShowBoardTiles();
}

// Rebuilds the board map from the opened areas, then derives the frame from the finished board.
// The order matters: a rim depends on whether the neighbouring cell has a tile, so all areas must
// be drawn first.
void MergeBoardScene::ShowBoardTiles() {
    engine::Tilemap* board = tilemap.Get();
    if (!board || !user) return;
    board->ClearAll();
    for (size_t i = 0; i < unlockedTilemaps.size(); ++i) {
        engine::Tilemap* area = unlockedTilemaps[i].Get();
        if (!area || !user->unlockedAreas.count(static_cast<std::int32_t>(i))) continue;
        area->ForEachTile([board](glm::ivec3 cell, const std::string&) {
            // The parity of x + y gives the checkerboard: cell (2, 4) sums to 6 and is light, (2,
            // 5) sums to 7 and is dark. The bit test also holds for negative sums, where a
            // remainder could be -1.
            board->SetTile(cell, ((cell.x + cell.y) & 1) == 0 ? kLightTile : kDarkTile);
        });
    }
    // The frame runs along every side of the board that no other board cell shares.
    static constexpr std::array<glm::ivec3, 4> kSides{glm::ivec3{-1, 0, 0}, glm::ivec3{0, -1, 0}, glm::ivec3{1, 0, 0},
                                                      glm::ivec3{0, 1, 0}};
    for (size_t side = 0; side < boardFrame.size(); ++side) {
        engine::Tilemap* frame = boardFrame[side].Get();
        if (!frame) continue;
        // Old rims are cleared because a newly opened area can turn an outer edge into an inner
        // one.
        frame->ClearAll();
        board->ForEachTile([&](glm::ivec3 cell, const std::string&) {
            // For side 0 the offset is (-1, 0): cell (3, 2) gets the front x rim only if (2, 2) is
            // not on the board. A corner cell gets a rim in two of the frame maps.
            if (!board->HasTile(cell + kSides[side])) frame->SetTile(cell, kFrameSides[side]);
        });
    }
}

void MergeBoardScene::OnEnable() {
    Listen(events::SelectObject, &MergeBoardScene::OnSelectionChange);
    Listen(events::ObjectDestroyed, &MergeBoardScene::OnItemDestroy);
    Listen(events::AreaUnlock, &MergeBoardScene::OnAreaUnlocked);
    Listen(events::BurstDuplicateBubble, &MergeBoardScene::BurstDuplicateBubble);
    Listen(events::SetDuplicateBubble, &MergeBoardScene::SetDuplicateBubble);
    Listen(events::UnhideUi, &MergeBoardScene::OnUnhideUI);
    Listen(events::HideUi, &MergeBoardScene::OnHideUI);
    Listen(events::AtleastOneModalOpen, &MergeBoardScene::StopPlayerIdleBounce);
    Listen(events::OpenEditMode, &MergeBoardScene::OpenEditMode);
    Listen(events::UnlockTruckButton, &MergeBoardScene::OnTruckUnlock);
    Listen(events::BringAllCustomers, [this] { later_parts::BringAllCustomers(*this); });
    Listen(events::QueueNextCustomer, &MergeBoardScene::QueueNextCustomer);
    Listen(events::StartFlyAnimation, &MergeBoardScene::StartFlyAnimation);
    Listen(events::UpdateUi, &MergeBoardScene::UpdateUI);
    Listen(events::ResetGame, &MergeBoardScene::OnConfirmReset);
    // Applies the level gating at once instead of waiting for the first update event.
    UpdateUI();
    later_parts::InitializePurchases();
    if (auto* audio = AudioManager::Instance()) audio->PlayBgClip();
}

// Brings the board to a playable state in a fixed order: records and areas first, then the default
// factory, the tiles and the customers, and last the permission to save. Without a player it stops
// before any of this.
void MergeBoardScene::Start() {
    LogEvent("main_scene_start");
    OnTruckUnlock();
    if (!user) {
        spdlog::error("* * * the board scene starts without a player");
        return;
    }
    // A held save is restored only while no reset is pending; the flag wins over the save.
    const bool restore = SavedGameHeld() && !ZRPlayerPrefs::GetBool(kGameResetKey, false);
    if (restore) {
        // Area 1 is open in every restored game. It must be in unlockedAreas before RestoreBoard
        // runs, since that takes items outside the opened areas off the board.
        if (!user->unlockedAreas.count(1)) {
            later_parts::AddLockedItemsOnAreaUnlock(1);
            user->unlockedAreas.insert(1);
            user->areasReadyToUnlock.erase(1);
        }
        RestoreBoard();
        RestoreBuildings();
    } else {
        LogEvent("new_user");
        ZRPlayerPrefs::SetBool(kGameResetKey, false);
        // Written out at once: a stale flag would start a new board over the saved one at the next start.
        ZRPlayerPrefs::Flush();
        later_parts::AddLockedItemsOnAreaUnlock(0);
        later_parts::AddLockedItemsOnAreaUnlock(1);
    }
    // Comes after the restore, so that a factory brought back from the save is counted and no
    // second one is placed.
    InstallBuilding(kDefaultFactorySection, kDefaultFactory);
    for (std::int32_t area : user->unlockedAreas)
        if (area >= 0 && area < static_cast<std::int32_t>(lockedTilemaps.size()))
            SetActive(lockedTilemaps[static_cast<size_t>(area)], false);
    // The player and the opened areas are settled now, so this call draws the board.
    InitializeBoard();
    const bool customerPresent = RestoreCustomers();
    // With the truck unlocked and nobody waiting, the next customer comes by timer. If nobody
    // waits and the truck is still locked, the story customers are brought instead.
    if (user->truckUnlocked && !customerPresent) {
        StartNextCustomerTimer();
    } else {
        if (!customerPresent) later_parts::BringStoryCustomersAtStart(*this);
        spdlog::info("{} : atleastOneCustomerPreset", customerPresent ? "True" : "False");
    }
    State().sceneInitialized = true;
    if (user->appUpdateAvailable)
        ModalMonitor::Instance()->OpenConfirmationModal(
            ConfirmationContext::AppUpdateAvailable, "Update Available",
            "New Version of Merge Vellamoor is Available. Please update the app", "Update", "Later");
    // Saving opens only here, so a half-restored state is not written over the good save.
    if (auto* saves = LocalDataManager::Instance()) saves->canSaveLocalData = true;
    // Counts the start as activity, so idle time is measured from now and not from the zero it was
    // created with.
    lastActive = world().time().realtime;
    IsUserInactive();
    LogEvent("main_scene_end");
}

// Makes an object for each saved item on an opened area. Items elsewhere are gathered first and
// removed in a second pass: unlocked ones go to the reward queue, locked ones are dropped.
void MergeBoardScene::RestoreBoard() {
    TileMonitor& board = *TileMonitor::Instance();
    std::vector<Cell> outside;
    // A copy of the keys: making objects may enter cells.
    std::vector<std::pair<Cell, std::shared_ptr<ItemData>>> saved(user->tileData.begin(), user->tileData.end());
    for (const auto& [cell, record] : saved) {
        // A record that already has its object is skipped, or the cell would get a second one.
        if (!record || record->mergeItem) continue;
        // Every opened area counts, also one above an area that is still closed: its items stay on the board.
        bool onOpenArea = false;
        for (size_t i = 0; i < unlockedTilemaps.size() && !onOpenArea; ++i) {
            engine::Tilemap* area = unlockedTilemaps[i].Get();
            onOpenArea = user->unlockedAreas.count(static_cast<std::int32_t>(i)) && area && area->HasTile(cell);
        }
        if (!onOpenArea) {
            outside.push_back(cell);
            continue;
        }
        if (BaseMergeItem* made = board.GetItemObject(cell, record))
            made->transform().SetLocalPosition(board.CellToWorld(cell));
    }
    for (const Cell& cell : outside) {
        // The cell is looked up again because making the other objects may have changed the
        // player's map since the copy was taken.
        const auto it = user->tileData.find(cell);
        if (it == user->tileData.end() || !it->second) continue;
        if (it->second->lockedLevel == LockLevel::None) {
            EventDataItemID reward;
            reward.itemID = it->second->itemID;
            Bus().TriggerEvent(events::QueueReward, reward);
        }
        // The tile monitor drops its data before the player's record is erased; both must forget
        // the cell.
        board.DestroyItemData(cell);
        user->tileData.erase(cell);
    }
}

// A building that covers several cells has the same record under each of them. Records are
// compared by address, so a building on four cells is made once, at the first cell the map yields.
void MergeBoardScene::RestoreBuildings() {
    TileMonitor& board = *TileMonitor::Instance();
    std::vector<std::pair<Cell, std::shared_ptr<BuildingData>>> cells(user->landData.begin(), user->landData.end());
    std::vector<const BuildingData*> met;
    for (const auto& [cell, record] : cells) {
        if (!record || std::find(met.begin(), met.end(), record.get()) != met.end()) continue;
        met.push_back(record.get());
        board.GetBuildingObject(cell, record);
    }
}

// Returns whether the save holds any named customer, including one whose position has no place in
// the scene. Such a customer is not shown, but still keeps Start from bringing another.
bool MergeBoardScene::RestoreCustomers() {
    bool present = false;
    // The loop runs over a copy, so restoring a customer may change the player's map without
    // disturbing it.
    const auto positions = user->npcByWalkInPosition;
    for (const auto& [position, entry] : positions) {
        if (!entry || entry->characterName.empty()) continue;
        present = true;
        if (position < 0 || position >= static_cast<std::int32_t>(walkInParent.size()) ||
            !walkInParent[static_cast<size_t>(position)]) {
            spdlog::warn("* * * a saved customer stands at position {}, which has no place", position);
            continue;
        }
        later_parts::RestoreWalkInCustomer(*this, position);
        Bus().TriggerEvent(events::ItemChange);
    }
    return present;
}

// Credits the time since the last customer against the return time and queues the rest. With a
// return time of 60 seconds, a customer 20 seconds ago leaves a wait of 40, while one 100 seconds
// ago counts as 50 elapsed and leaves 10. A last time that is not in the past, as after a clock
// change, gives the full 60.
void MergeBoardScene::StartNextCustomerTimer() {
    const DateTime last = user->lastAuxTasksSpawnTime;
    spdlog::info("LastWICTIME before: {}", ZRTime::UtcToUnixNano(last));
    const DateTime now = ZRTime::GetServerTime();
    const float returnTime = UserData::Shared().customerReturnTimeAfterDeliver;
    const auto returnSpan = std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(returnTime));
    float elapsed = 0.0f;
    if (last < now - returnSpan)
        elapsed = returnTime - kCustomerSoonSeconds;
    else if (last < now)
        elapsed = static_cast<float>(std::chrono::duration<double>(now - last).count());
    EventDataFloat wait;
    // The minimum keeps the wait from falling below zero when rounding to float lifts the elapsed
    // time over the return time.
    wait.value = returnTime - std::min(elapsed, returnTime);
    QueueNextCustomer(wait);
}

void MergeBoardScene::QueueNextCustomer(const EventDataFloat& e) {
    StartRoutine(NextCustomerAfter(e.value));
}

// The wait runs as a routine, so the game goes on meanwhile. Its length is fixed at the start; a
// later change of the return time affects only the following wait.
engine::Routine MergeBoardScene::NextCustomerAfter(float seconds) {
    spdlog::info("Queued next customer for: {}", seconds);
    co_await engine::Seconds(seconds);
    // Each customer brought starts the next wait; with places 0 and 1 taken the queue waits for one to leave.
    if (later_parts::BringNextCustomer(*this))
        StartRoutine(NextCustomerAfter(UserData::Shared().customerReturnTimeAfterDeliver));
}

void MergeBoardScene::StartFlyAnimation(const EventDataFlyAnimation& e) {
    StartRoutine(board_fly::FlyAnimation(*this, e));
}

// The idle watcher and its producer bounce.

void MergeBoardScene::IsUserInactive() {
    StartRoutine(idle_watcher::IsUserInactive(*this, lastActive, idleSpawner), "IsUserInactive");
}

// Does nothing if no producer bounces. The handle is cleared afterwards, so a repeated call has
// nothing left to stop.
void MergeBoardScene::StopPlayerIdleBounce() {
    if (BaseProducerSpawner* bouncing = idleSpawner.Get()) bouncing->StopPlayerIdleBounce();
    idleSpawner.Reset();
}

// Buildings.

void MergeBoardScene::InstallBuilding(std::int32_t sectionID, std::int32_t buildingID) {
    ItemManager& registry = *ItemManager::Instance();
    if (registry.GetBuildingCount(sectionID, buildingID) > 0) return;
    BuildingState state;
    // An end time of now means that no building time remains.
    state.buildEndTime = ZRTime::GetServerTime();
    // The section decides which extra data the state carries: crops for 3, a factory for 4 and 5.
    // The default factory is in section 4 and so takes the second line.
    if (sectionID == 3) state.cropData = CropData{};
    if (sectionID == 4 || sectionID == 5) state.factoryData = FactoryData{};
    const auto positions = ConfigMonitor::Instance()->GetFixedPositionsConfig();
    const auto buildings = ConfigMonitor::Instance()->GetBuildingsConfig();
    // This cell is kept if the configuration offers no place; the building is then created here.
    Cell cell{0};
    if (positions) {
        const auto& bySection = positions->posByTypeBySec;
        auto section = bySection.find(sectionID);
        if (sectionID == 1 && buildings && section != bySection.end()) {
            // Houses share one pool of places, in the order of their kinds.
            std::int32_t built = 0;
            auto houses = buildings->sections.find(1);
            if (houses != buildings->sections.end()) {
                // Counts the houses of all kinds, since each one has used up a place of the common
                // pool.
                for (const auto& [id, kind] : houses->second.buildingTypes) built += registry.GetBuildingCount(1, id);
                std::int32_t total = 0;
                for (const auto& [id, kind] : houses->second.buildingTypes) {
                    auto list = section->second.find(id);
                    const auto size =
                        list == section->second.end() ? 0 : static_cast<std::int32_t>(list->second.size());
                    // Turns the pool index into a kind and a place within it. With 2 places for
                    // the first kind, 3 for the second and 3 houses built, the first range ends at
                    // 2, the second at 5, so the new house takes index 3 - 2 = 1 of the second
                    // list.
                    if (built < total + size) {
                        cell = list->second[static_cast<size_t>(built - total)];
                        break;
                    }
                    total += size;
                }
            }
        } else if (section != bySection.end()) {
            auto list = section->second.find(buildingID);
            // The check at the top has already returned for any count above zero, so the first
            // place in the list is taken.
            const std::int32_t count = registry.GetBuildingCount(sectionID, buildingID);
            if (list != section->second.end() && count < static_cast<std::int32_t>(list->second.size()))
                cell = list->second[static_cast<size_t>(count)];
            else
                spdlog::warn("* * * no fixed place for building {} of section {}", buildingID, sectionID);
        }
    }
    TileMonitor::Instance()->GetBuildingDataAndObject(true, cell, sectionID, buildingID, state);
    // Sent after the building exists, so that listeners already find it.
    Bus().TriggerEvent(events::NewBuilding);
}

// Level gating and the panels.

void MergeBoardScene::UpdateUI() {
    for (auto& panel : topUI) SetActive(panel, true);
    const std::int32_t level = UserMonitor::Instance()->GetCurrentLevel();
    for (auto* control : {&shop, &infoTab, &panLock, &storeButton}) SetActive(*control, level > 0);
    SetActive(populationInfo, level > 2);
    SetActive(truckButton, level >= State().truckUnlockLevel);
}

// Moves the panels at once and relative to where they stand. Two hides in a row would push them
// 1000 pixels out, and one unhide brings back only 500, so the two events have to come in pairs.
void MergeBoardScene::OnHideUI() {
    auto shift = [](std::vector<engine::Handle<engine::Object>>& panels, glm::vec3 by) {
        for (auto& p : panels)
            if (engine::Object* o = p.Get()) o->transform().SetLocalPosition(o->transform().LocalPosition() + by);
    };
    shift(topUI, {0, kPanelTravel, 0});
    shift(rightUI, {kPanelTravel, 0, 0});
    shift(leftUI, {-kPanelTravel, 0, 0});
}

// Reverses the offsets of OnHideUI, but as a slide of one second. The targets are worked out from
// the present positions, so the panels must be fully hidden when this starts.
void MergeBoardScene::OnUnhideUI() {
    engine::Tweens tweens(*this);
    for (auto& p : topUI)
        if (engine::Object* o = p.Get())
            tweens.MoveLocalY(o->transform(), o->transform().LocalPosition().y - kPanelTravel, kPanelReturnSeconds);
    for (auto& p : rightUI)
        if (engine::Object* o = p.Get())
            tweens.MoveLocalX(o->transform(), o->transform().LocalPosition().x - kPanelTravel, kPanelReturnSeconds);
    for (auto& p : leftUI)
        if (engine::Object* o = p.Get())
            tweens.MoveLocalX(o->transform(), o->transform().LocalPosition().x + kPanelTravel, kPanelReturnSeconds);
}

void MergeBoardScene::ShowWholeUI(bool show) {
    for (auto* list : {&topUI, &rightUI, &leftUI})
        for (auto& p : *list) SetActive(p, show);
}

void MergeBoardScene::UnlockCoinsHUD() {
    // It is the counter's parent that is switched on; the counter's own active flag is not
    // touched.
    if (engine::Object* counter = coinsHUD.Get())
        if (engine::Object* parent = counter->Parent()) parent->SetActive(true);
}

void MergeBoardScene::OnTruckUnlock() {
    (void)UserMonitor::Instance()->GetCurrentLevel();
}

// Building edit mode.

void MergeBoardScene::OpenEditMode(const EventDataBuilding& e) {
    ShowWholeUI(false);
    SetActive(editModeScreen, true);
    if (BuildingItem* previous = editingBuilding.Get()) previous->CloseEditMode(false);
    editingBuilding = e.building;
    State().editingBuildingExists = e.editingBuildingExists;
    later_parts::CheckForTutorials(editModeMask.Get(), editModeConfirmBtn.Get());
}

void MergeBoardScene::CloseEditMode() {
    PlayTap();
    ShowWholeUI(true);  // edit mode hid every panel; the level gating below then hides what is not yet due
    UpdateUI();
    SetActive(editModeScreen, false);
    // The building is closed before the handle is reset, as the handle is the only link to it
    // here.
    if (BuildingItem* building = editingBuilding.Get()) building->CloseEditMode(true);
    editingBuilding.Reset();
    SetActive(editModeMask, false);
}

// Leaves edit mode only if the building accepts its place. On a refusal, or with no building held,
// a message shows for two seconds and the edit screen stays open for another try.
void MergeBoardScene::ConfirmEdit() {
    PlayTap();
    BuildingItem* building = editingBuilding.Get();
    if (!building || !building->ConfirmEdit()) {
        ModalMonitor::Instance()->OpenFloatMessage("Space Occupied", kToastSeconds);
        return;
    }
    ShowWholeUI(true);
    UpdateUI();
    OnTruckUnlock();
    SetActive(editModeScreen, false);
    editingBuilding.Reset();
    later_parts::DisableTutorials();
    SetActive(editModeMask, false);
}

void MergeBoardScene::OnClickBuildingStore() {
    later_parts::OpenBuildingsStore(0);
}

void MergeBoardScene::Test(std::int32_t level) {
    const std::int64_t startTime = WaitlistMonitor::GameTimeMillis() + kTestDelayMillis;
    // The level is captured by value because the callback runs long after this call has returned.
    WaitlistMonitor::Instance()->AddNewWaitlist([level] { ModalMonitor::Instance()->OpenLevelUpModal(level); },
                                                WaitlistType::None, kSceneName, startTime, kTestWaitSeconds, true,
                                                Priority::NORMAL);
}

// The selection marker.

void MergeBoardScene::OnSelectionChange(const EventDataVector3* data) {
    engine::Object* marker = selectObject.Get();
    if (!marker) return;
    if (!data) {
        marker->SetActive(false);
        Bus().TriggerEvent(events::HideInfoTab);
        return;
    }
    marker->SetActive(true);
    marker->transform().SetLocalPosition(data->value);
    // A selection made during the half-second punch moves the marker but starts no second punch;
    // overlapping ones would both work on the same scale.
    if (selectAnimPlaying) return;
    selectAnimPlaying = true;
    engine::Tweens(*this)
        .PunchScale(marker->transform(), glm::vec3(kMarkerPunch), kMarkerPunchSeconds, kMarkerPunchVibrato, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // Sets the exact resting scale again, so that no remainder of the punch builds up over
            // many selections.
            if (engine::Object* m = selectObject.Get()) m->transform().SetLocalScale(selectObjectScale);
            selectAnimPlaying = false;
        });
}

// With a position, the marker is hidden only if it stands on the destroyed item; without one it is
// hidden in any case.
void MergeBoardScene::OnItemDestroy(const EventDataVector3* data) {
    engine::Object* marker = selectObject.Get();
    if (!marker) return;
    if (data) {
        // The exact float comparison works when the event carries the same position the marker was
        // given on selection; a recomputed value that differs slightly would not match.
        if (marker->transform().LocalPosition() != data->value) return;
        marker->SetActive(false);
        Bus().TriggerEvent(events::ShowInfo);
        Bus().TriggerEvent(events::HideInfoTab);
        return;
    }
    marker->SetActive(false);
    Bus().TriggerEvent(events::HideInfoTab);
}

void MergeBoardScene::TapOutside() {
    SetActive(selectObject, false);
}

void MergeBoardScene::OnAreaUnlocked() {
    InitializeBoard();
}

// The bubble visual that duplicate bubbles share.

void MergeBoardScene::SetDuplicateBubble(const EventDataTransform& e) {
    engine::Object* visual = duplicateBubble.Get();
    engine::Transform* target = e.objectTransform.Get();
    if (!visual || !target) return;
    visual->SetParent(&target->object(), true);
    // Zeroed after the change of parent, which puts the visual at the target's own origin.
    visual->transform().SetLocalPosition(glm::vec3(0.0f));
    visual->SetActive(true);
    if (engine::Animator* anim = duplicateBubbleAnimator.Get()) {
        anim->SetBool("bubbleIdle", true);
        anim->SetBool("bubbleBust", false);
    }
}

// The sound plays even if the visual is missing. The visual goes back to the item layer first, so
// it no longer follows the item it hung on while the burst plays.
void MergeBoardScene::BurstDuplicateBubble() {
    if (auto* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::BUBBLE_BURST_CLIP, kBubbleBurstVolume);
    engine::Object* visual = duplicateBubble.Get();
    if (!visual) return;
    visual->SetParent(mergeItemsLayer.Get(), true);
    engine::Animator* anim = duplicateBubbleAnimator.Get();
    if (!anim) return;
    anim->SetBool("bubbleBust", true);
    anim->SetBool("bubbleIdle", false);
    // The callback runs a second later, when the animator may be gone, so it holds a handle and
    // checks it instead of keeping the raw pointer.
    engine::Handle<engine::Animator> kept = anim;
    engine::Tweens(*this).MakeSequence().AppendInterval(kBurstSeconds).AppendCallback([kept] {
        if (kept) kept->SetBool("bubbleBust", false);
    });
}

// Touches on the board.

void MergeBoardScene::Update() {
    OnTouch();
}

// Follows the first finger from its beginning to its end and tells a tap from a drag. A frame
// without touches changes nothing.
void MergeBoardScene::OnTouch() {
    const engine::Input& in = world().input();
    if (in.TouchCount() == 0) return;
    // Any touch counts as activity, also one on a button, so this comes before the phase is looked
    // at.
    lastActive = world().time().realtime;
    const engine::Touch& touch = in.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            auto& events = world().GetSystem<engine::EventSystem>();
            const auto hits = events.RaycastAll(touch.position);
            if (!hits.empty()) {
                // The full-screen panels carry the tag "NoTouch", so a hit on one of them counts
                // as empty ground. If another object lies in front, the touch belongs to it and is
                // not marked as pending.
                const engine::Object* first = hits.front().object.Get();
                if (first && first->Tag() == "NoTouch") pendingTouch = true;
            } else {
                pendingTouch = true;
            }
            break;
        }
        case engine::TouchPhase::Moved: isPan = true; break;
        case engine::TouchPhase::Ended:
            if (!pendingTouch) break;
            // A drag ends without closing anything: the selection and the open info stay as they
            // were. The tapped event below is sent for drags and taps alike.
            if (isPan) {
                isPan = false;
            } else {
                Bus().TriggerEvent(events::ShowInfo);
                Bus().TriggerEvent(events::HideInfoTab);
                Bus().TriggerEvent(events::CloseBulletin);
                TapOutside();
            }
            pendingTouch = false;
            Bus().TriggerEvent(events::Tapped);
            break;
        default: break;
    }
}

// The game reset.

void MergeBoardScene::ResetGame() {
    ModalMonitor::Instance()->OpenGameResetModal(ConfirmationContext::ResetGame, "Game Reset",
                                                 "Are you sure you want to reset your game?", "Cancel", "Yes");
}

// A reset event without a payload starts the new game at level 1.
void MergeBoardScene::OnConfirmReset(const EventDataInt* e) {
    ResetGame(e ? e->value : 1);
}

// Clears the item data, the tutorial state, the wait-list and the player, then loads the same
// scene again. The load comes last, so the fresh scene's Start meets only reset data and, through
// the flag, takes the new-game path.
void MergeBoardScene::ResetGame(std::int32_t resetLevel) {
    ZRPlayerPrefs::SetBool(kGameResetKey, true);
    ItemManager::Instance()->ResetData();
    // A new game starts with no install step pending and no store section singled out.
    TutorialState::Get().tutorialPlaying = false;
    TutorialState::Get().selectedSection = 0;
    if (auto* waitlist = WaitlistMonitor::Instance()) waitlist->Reload();
    later_parts::ResetUserOnGameReset(resetLevel);
    world().LoadScene(kSceneName);
}
