// Factories on the town land: the product cycle by touches, the recipe modal from a make to its collect, slot 1
// kept in step between the building and the modal; and every town timer across the background and a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "board/board_templates.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/templates/object_templates.h"
#include "core/tutorial/tutorial_state.h"
#include "engine/ui/canvas.h"
#include "player/analytics/analytics_event_manager.h"
#include "support/screen_shots.h"
#include "town/crops/crop_field.h"
#include "town/factory/factory.h"
#include "town/factory/factory_modal.h"
#include "town/factory/factory_slot_prefab.h"
#include "town_run.h"

namespace {

constexpr const char* kToolbox = "54-1";  // the workshop's product
constexpr const char* kHammer = "53-2";   // its recipe's ingredient
constexpr float kMaking = 60.0f;          // the workshop's making time

class FactoryRun : public TownRun {
public:
    explicit FactoryRun(const std::string& name) : TownRun(name) { StandInProducers(); }
    void Restart() {
        TownRun::Restart();
        StandInProducers();
    }
    // Every factory makes a producer; where the producers' own template is not in the build, a plain item's
    // stands in for it, so that products reach the board as objects.
    static void StandInProducers() {
        const std::string path =
            Paths::PrefabPaths::GetMergeItemPrefabPath(ItemType::ProducerSpawner, "ProducerSpawner");
        if (!ObjectTemplates::Has(path)) ObjectTemplates::Register(path, BasicItemTemplate);
    }

    // The tool workshop that every board scene installs.
    Factory& Workshop() {
        for (BuildingItem* b : Buildings())
            if (auto* f = dynamic_cast<Factory*>(b);
                f && b->buildingData->sectionID == 4 && b->buildingData->buildingID == 5)
                return *f;
        throw std::runtime_error("no factory");
    }
    std::optional<FactorySlot>& Slot(Factory& f, std::int32_t k) {
        return f.buildingData->factoryData->processingItems[k];
    }
    void TapPart(const engine::Object& o) {
        H().Tap(Centre(o));
        H().Advance(0.5);
    }
    void TapBuilding(Factory& f) {
        H().Tap(ScreenOfBuilding(f));
        H().Advance(0.5);
    }
    static engine::Object* Search(engine::Object& at, std::string_view name) {
        if (at.Name() == name) return &at;
        for (std::size_t k = 0; k < at.ChildCount(); ++k)
            if (engine::Object* found = Search(at.Child(k), name)) return found;
        return nullptr;
    }
    engine::Object& Find(engine::Object& root, std::string_view name) {
        if (engine::Object* found = Search(root, name)) return *found;
        throw std::runtime_error("no part " + std::string(name));
    }
    // Opens the recipe modal from the skip popup of a factory that is making its product.
    FactoryModal& OpenRecipes(Factory& f) {
        if (!f.SkipPopupOpen()) TapBuilding(f);
        TapPart(Find(f.itemSkipPopup->object(), "Recipe"));
        engine::Object* modal = ModalMonitor::Instance()->GetModal(std::string(ModalMonitor::kFactoryModal));
        return *modal->Get<FactoryModal>();
    }
    FactorySlotPrefab& SlotView(FactoryModal& m, std::size_t k) { return *m.factorySlotsPrefabs[k - 1]; }
    int Count(const std::string& id) { return ItemManager::Instance()->GetItemCount(id); }
    void FillBoard() {
        for (const auto& [cell, record] : User().tileData)
            if (!record) TileMonitor::Instance()->GetItemDataAndObject(cell, "27-1");
        H().Frames(1);
    }
    static DateTime In(double seconds) {
        return ZRTime::GetServerTime() + std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds));
    }
};

float SecondsLeft(const std::optional<FactorySlot>& s) {
    return std::chrono::duration<float>(s->processEndTime - ZRTime::GetServerTime()).count();
}

namespace {

// The entity names that the analytics events of one kind carry, in the order they were logged.
std::vector<std::string> EntitiesOf(app::Harness& h, const std::string& event) {
    std::vector<std::string> names;
    std::ifstream in(h.Analytics().Path());
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.value("event", "") == event) names.push_back(record.value("entityName", ""));
    }
    return names;
}

}  // namespace

TEST(Factory, MakesItsProductByTapsSkipsForGemsAndKeepsItWhenTheBoardIsFull) {
    FactoryRun run("cycle");
    run.User().gems = 0;
    run.Open();
    AnalyticsEventManager::Instance()->Initialize();
    Factory& f = run.Workshop();
    run.LookAt(f);
    // A new factory starts ready.
    EXPECT_EQ(f.itemTimer, 0.0f);
    EXPECT_TRUE(f.ReadyTooltipShown());

    // A full board keeps the product in the building.
    {
        run.FillBoard();
        const int filler = run.Count("27-1");
        run.TapBuilding(f);
        EXPECT_TRUE(run.Shows(Factory::kNoSpace));
        EXPECT_EQ(run.Count(kToolbox), 0);
        EXPECT_TRUE(f.ReadyTooltipShown());
        EXPECT_LE(SecondsLeft(run.Slot(f, 1)), 0.0f);
        // Room again: the filler goes, one cell at a time, and the product lands on the free cell.
        for (const auto& [cell, record] : run.User().tileData)
            if (record && record->itemID == "27-1") TileMonitor::Instance()->DestroyMergeItem(cell);
        EXPECT_EQ(run.Count("27-1"), 0);
        (void)filler;
    }

    run.TapBuilding(f);
    EXPECT_EQ(run.Count(kToolbox), 1);
    ASSERT_TRUE(f.nearestTile);
    EXPECT_EQ(run.IdAt(*f.nearestTile), kToolbox);
    EXPECT_NEAR(f.itemTimer, kMaking - 0.5f, 0.3f);
    EXPECT_NEAR(SecondsLeft(run.Slot(f, 1)), kMaking - 0.5f, 0.3f);
    EXPECT_FALSE(f.ReadyTooltipShown());

    // While it is being made a tap opens the skip popup, whose price wants gems.
    run.TapBuilding(f);
    ASSERT_TRUE(f.SkipPopupOpen());
    engine::Object& skip = run.Find(f.itemSkipPopup->object(), "Skip");
    run.TapPart(skip);
    EXPECT_TRUE(run.Shows(Factory::kNotEnoughGems));
    EXPECT_GT(f.itemTimer, 0.0f);
    run.User().gems = 10;
    if (!f.SkipPopupOpen()) run.TapBuilding(f);
    run.TapPart(skip);
    EXPECT_EQ(run.User().gems, 8);
    EXPECT_EQ(f.itemTimer, 0.0f);
    EXPECT_TRUE(f.ReadyTooltipShown());
    EXPECT_FALSE(f.SkipPopupOpen());
    // A production skip names the building as a producer, whatever its section.
    EXPECT_EQ(EntitiesOf(run.H(), "gems_spent"), std::vector<std::string>{"prod_tool"});

    // The second product, then the last half minute, whose skip is free.
    run.TapBuilding(f);
    EXPECT_EQ(run.Count(kToolbox), 2);
    run.H().Background(kMaking - 31.0f);
    run.H().Advance(1.5);
    run.TapBuilding(f);
    EXPECT_TRUE(f.itemSkipFree->object().ActiveSelf());
    EXPECT_FALSE(f.itemSkipCost->object().ActiveSelf());
    run.TapPart(skip);
    EXPECT_EQ(run.User().gems, 8);
    EXPECT_TRUE(f.ReadyTooltipShown());
    EXPECT_EQ(EntitiesOf(run.H(), "free_skip").size(), 1u);
}

// Neither a locked box nor the item under the finger is pushed away or replaced by a product.
TEST(Factory, AProductLeavesALockedOrDraggedItemOnItsCell) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "dragged");
        FactoryRun run(locked ? "keep-locked" : "keep-dragged");
        run.Open();
        Factory& f = run.Workshop();
        run.LookAt(f);
        const Cell near = f.GetNearestTile();
        ItemState state;
        if (locked) state = {.lockedItemID = "27-1", .lockedLevel = LockLevel::Locked};
        // A locked box as its record only: the product search must leave its cell alone.
        auto occupant = locked ? TileMonitor::Instance()->GetItemData(near, "21-1", state)
                               : TileMonitor::Instance()->GetItemDataAndObject(near, "27-1");
        ASSERT_TRUE(occupant);
        if (!locked) occupant->mergeItem->isDragging = true;
        run.H().Frames(1);
        f.SpawnProduct(kToolbox);
        run.H().Advance(0.5);
        EXPECT_EQ(run.At(near), occupant);
        EXPECT_EQ(run.Count(kToolbox), 1);
        if (!locked) {
            EXPECT_EQ(occupant->mergeItem->cellPosition, near);
            occupant->mergeItem->isDragging = false;
        }
    }
}

// The first product's caption speaks of it: by the time the caption opens the camera has gone to where the
// product landed, so that it is on the screen.
TEST(Factory, TheFirstProductIsOnTheScreenWhenItsCaptionOpens) {
    FactoryRun run("first-product");
    run.Open();
    Factory& f = run.Workshop();
    // The step that points at the workshop has brought the camera to it, as for a new player.
    EventDataMoveCam onWorkshop;
    onWorkshop.to = f.transform().Position() + glm::vec3(2.0f, 2.0f, 0.0f);
    onWorkshop.time = 0.3f;
    onWorkshop.zoom = 3.0f;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, onWorkshop);
    run.H().Advance(0.5);
    TutorialState::Get().SetStep(TutorialID::mechFactoryUse, true);
    run.TapBuilding(f);
    ASSERT_EQ(run.Count(kToolbox), 1);
    run.H().Advance(0.5);
    ASSERT_TRUE(ModalMonitor::Instance()->IsModalOpenByName("CaptionsModal"));
    const glm::vec2 at = run.Screen(TileMonitor::Instance()->CellToWorld(*f.nearestTile));
    const glm::vec2 screen{1140.0f, 640.0f};
    EXPECT_GT(at.x, 0.1f * screen.x);
    EXPECT_LT(at.x, 0.9f * screen.x);
    EXPECT_GT(at.y, 0.1f * screen.y);
    EXPECT_LT(at.y, 0.9f * screen.y);
}

// The sheep pen stands locked, its timer still, until the milk has been found (or the player is past level 2).
TEST(Factory, TheSheepPenStaysLockedUntilTheMilkIsFound) {
    for (bool milk : {false, true}) {
        SCOPED_TRACE(milk ? "milk found" : "no milk yet");
        FactoryRun run(milk ? "pen-open" : "pen-locked");
        if (milk) run.User().unlockedItems.insert(Factory::kMilk);
        const auto pen = run.Place(Cell{0, 19, 0}, Factory::kLockedSection, Factory::kLockedBuilding, -60.0, false);
        pen->factoryData.emplace();
        pen->factoryData->processingItems[1] = FactorySlot{"32-1", FactoryRun::In(30.0)};
        run.Open();
        auto* f = dynamic_cast<Factory*>(pen->buildingItem.Get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Locked(), !milk);
        const float before = f->itemTimer;
        run.H().Advance(1.0);
        if (milk) {
            EXPECT_NEAR(f->itemTimer, 29.0f, 0.5f);
        } else {
            EXPECT_EQ(f->itemTimer, before);
            EXPECT_TRUE(f->ucBuildingParent->ActiveSelf());
        }
    }
}

TEST(Recipes, AreMadeFromBoardItemsSkippedAndCollectedInABoughtSlot) {
    FactoryRun run("recipe");
    run.User().gems = 17;
    run.User().unlockedItems.insert("36-1");  // past the tutorial: short ingredients are refused
    run.Open();
    Factory& f = run.Workshop();
    run.LookAt(f);
    run.TapBuilding(f);  // the first product, so the building is busy and its popup offers the recipes
    FactoryModal& modal = run.OpenRecipes(f);
    ASSERT_TRUE(modal.object().ActiveInHierarchy());
    EXPECT_TRUE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kFactoryModal));
    FactorySlotPrefab& one = run.SlotView(modal, 1);
    FactorySlotPrefab& two = run.SlotView(modal, 2);
    EXPECT_EQ(one.CurrentState(), FactorySlotPrefab::State::Making);  // the building's own timer
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Locked);

    // Buying slot 2; a second press takes nothing.
    run.TapPart(run.Find(two.object(), "Buy"));
    EXPECT_EQ(run.User().gems, 7);
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Idle);
    two.OnClickLockedSlot();
    EXPECT_EQ(run.User().gems, 7);
    EXPECT_EQ(f.buildingData->factoryData->slotsUnlocked, 2);

    // Make: refused without the hammer, then it takes the first one in board order.
    RaiseCount missing(events::MissingItem);
    run.TapPart(*two.makeButton);
    EXPECT_TRUE(run.Shows(FactorySlotPrefab::kMissing));
    EXPECT_EQ(missing.count, 1);
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Idle);
    std::vector<Cell> free;
    for (const auto& [cell, record] : run.User().tileData)
        if (!record && free.size() < 2) free.push_back(cell);
    TileMonitor::Instance()->GetItemDataAndObject(free[1], kHammer);
    TileMonitor::Instance()->GetItemDataAndObject(free[0], kHammer);
    run.H().Frames(1);
    run.TapPart(*two.makeButton);
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Making);
    EXPECT_EQ(run.Count(kHammer), 1);
    EXPECT_EQ(run.At(free[0]), nullptr);
    EXPECT_EQ(run.IdAt(free[1]), kHammer);
    EXPECT_NEAR(two.timeleft, kMaking - 0.5f, 0.3f);
    EXPECT_TRUE(run.Shows(ZRTime::FormatTime(static_cast<std::int32_t>(two.timeleft), 2, true)));

    // Skip for gems, then collect: the product lands by the factory, the slot is idle, the modal closes.
    run.TapPart(*two.skipButton);
    EXPECT_EQ(run.User().gems, 5);
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Ready);
    // The building's own product is ready too, and stays so through the collect of slot 2.
    run.TapPart(*run.SlotView(modal, 1).skipButton);
    EXPECT_EQ(run.User().gems, 3);
    EXPECT_TRUE(f.ReadyTooltipShown());
    run.TapPart(*two.readyToCollect);
    run.H().Advance(1.0);
    EXPECT_EQ(run.Count(kToolbox), 2);
    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Idle);
    EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kFactoryModal));
    EXPECT_TRUE(f.ReadyTooltipShown());
    EXPECT_EQ(run.SlotView(modal, 1).CurrentState(), FactorySlotPrefab::State::Ready);
}

// Slot 1 is the building's timer: a skip on either side shows on the other, and a finished item is collected once.
TEST(Recipes, SlotOneStaysInStepWithTheBuilding) {
    FactoryRun run("slot-one");
    run.User().gems = 20;
    // A second factory, long ready, whose tooltip a collect in the workshop must leave alone.
    run.User().unlockedItems.insert(Factory::kMilk);
    const auto pen = run.Place(Cell{0, 19, 0}, Factory::kLockedSection, Factory::kLockedBuilding, -60.0, false);
    pen->factoryData.emplace();
    pen->factoryData->processingItems[1] = FactorySlot{"32-1", FactoryRun::In(-1000.0)};
    run.Open();
    auto* other = dynamic_cast<Factory*>(pen->buildingItem.Get());
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->ReadyTooltipShown());
    Factory& f = run.Workshop();
    run.LookAt(f);
    run.TapBuilding(f);
    FactoryModal& modal = run.OpenRecipes(f);
    FactorySlotPrefab& one = run.SlotView(modal, 1);

    // A skip in the modal readies the building.
    run.TapPart(*one.skipButton);
    EXPECT_EQ(one.CurrentState(), FactorySlotPrefab::State::Ready);
    EXPECT_EQ(f.itemTimer, 0.0f);
    EXPECT_TRUE(f.ReadyTooltipShown());

    // Collected in the modal, it is gone from the building too: the building starts the next one.
    run.TapPart(*one.readyToCollect);
    run.H().Advance(1.0);
    EXPECT_EQ(run.Count(kToolbox), 2);
    EXPECT_FALSE(f.ReadyTooltipShown());
    EXPECT_TRUE(other->ReadyTooltipShown());
    EXPECT_NEAR(f.itemTimer, kMaking - 1.5f, 0.6f);
    run.TapBuilding(f);  // only the popup: nothing to collect
    EXPECT_EQ(run.Count(kToolbox), 2);
    EXPECT_TRUE(f.SkipPopupOpen());

    // A skip on the building shows in the modal.
    run.TapPart(run.Find(f.itemSkipPopup->object(), "Skip"));
    EXPECT_TRUE(f.ReadyTooltipShown());
    ModalMonitor::Instance()->OpenFactoryModal(f.buildingData, {});
    run.H().Advance(0.5);
    EXPECT_EQ(one.CurrentState(), FactorySlotPrefab::State::Ready);
    // A tap on the building collects it; the modal's slot then shows the next one making.
    modal.OnClickClose();
    run.H().Advance(1.0);
    run.TapBuilding(f);
    EXPECT_EQ(run.Count(kToolbox), 3);
    one.OnClickCollect();
    EXPECT_EQ(run.Count(kToolbox), 3);
}

// Every town timer after time in the background and after a restart, each from its saved end: a construction, a
// crop field's growth, a factory's own product and a recipe slot's.
TEST(Town, EveryTimerAcrossTheBackgroundAndARestart) {
    enum class Timer { Construction, Crop, Factory, Slot };
    enum class Away { Background, Restart };
    constexpr Cell kHouseCell{0, 12, 0}, kFieldCell{15, 16, 0};
    constexpr float kCropInterval = 600.0f;  // the wheat field's growth
    struct Case {
        const char* name;
        Timer timer;
        Away away;
        double endsIn;  // seconds from now to the saved end when the player leaves
        double gone;    // seconds away
        float left;     // the timer's seconds afterwards; 0: done
        bool tooltip;   // a factory shows its product at once
    } cases[] = {
        {"construction, short background", Timer::Construction, Away::Background, 300.0, 100.0, 200.0f, false},
        {"construction, long background", Timer::Construction, Away::Background, 300.0, 3600.0, 1.0f, false},
        {"construction, restart before the end", Timer::Construction, Away::Restart, 300.0, 0.0, 300.0f, false},
        {"construction, restart after the end", Timer::Construction, Away::Restart, -10.0, 0.0, 0.0f, false},
        {"crop, short background", Timer::Crop, Away::Background, 300.0, 100.0, 200.0f, false},
        {"crop, long background", Timer::Crop, Away::Background, 300.0, 3600.0, 1.0f, false},
        {"crop, restart before the end", Timer::Crop, Away::Restart, 300.0, 0.0, 300.0f, false},
        {"crop, restart after the end", Timer::Crop, Away::Restart, -10.0, 0.0, 0.0f, false},
        {"building, short background", Timer::Factory, Away::Background, 50.0, 20.0, 30.0f, false},
        {"building, long background", Timer::Factory, Away::Background, 50.0, 600.0, 1.0f, false},
        {"building, restart before the end", Timer::Factory, Away::Restart, 40.0, 0.0, 40.0f, false},
        {"building, restart just after the end", Timer::Factory, Away::Restart, -10.0, 0.0, 0.1f, false},
        {"building, restart long after the end", Timer::Factory, Away::Restart, -100.0, 0.0, 0.0f, true},
        // A slot is seen in the modal, whose opening by taps takes 1.7 s once the saved end has been set.
        {"slot, short background", Timer::Slot, Away::Background, 50.0, 20.0, 28.3f, false},
        {"slot, long background", Timer::Slot, Away::Background, 50.0, 600.0, 1.0f, false},
        {"slot, restart before the end", Timer::Slot, Away::Restart, 40.0, 0.0, 38.3f, false},
        {"slot, restart after the end", Timer::Slot, Away::Restart, -10.0, 0.0, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FactoryRun run(std::string("timers-") + std::to_string(&c - cases));
        std::shared_ptr<BuildingData> record;
        if (c.timer == Timer::Construction) record = run.Place(kHouseCell, 1, 2, c.endsIn, true);
        if (c.timer == Timer::Crop) {
            record = run.Place(kFieldCell, 3, 1, -60.0, false);
            record->cropData = CropData{FactoryRun::In(c.endsIn - kCropInterval)};
        }
        run.Open();
        if (c.timer == Timer::Factory || c.timer == Timer::Slot) {
            Factory& f = run.Workshop();
            FactoryData& data = *f.buildingData->factoryData;
            data.slotsUnlocked = 2;
            const bool slot = c.timer == Timer::Slot;
            data.processingItems[1] = FactorySlot{kToolbox, FactoryRun::In(slot ? kMaking : c.endsIn)};
            data.processingItems[2] = FactorySlot{kToolbox, FactoryRun::In(slot ? c.endsIn : kMaking)};
        }
        run.H().Advance(0.5);
        if (c.away == Away::Restart) {
            LocalDataManager::Instance()->WriteGamePlayData();
            run.Restart();
            run.OpenSaved();
        }
        const auto standing = [&](Cell at) -> BuildingItem& {
            for (BuildingItem* b : run.Buildings())
                if (b->buildingCellPosition == at) return *b;
            throw std::runtime_error("no building there");
        };
        Factory& f = run.Workshop();
        FactoryModal* modal = nullptr;
        if (c.timer == Timer::Slot) {
            run.LookAt(f);
            modal = &run.OpenRecipes(f);
        }
        if (c.away == Away::Background) run.H().Background(c.gone);
        run.H().Frames(1);
        const float near = c.left < 1.0f ? 0.1f : 1.0f;
        switch (c.timer) {
            case Timer::Construction: {
                BuildingItem& house = standing(kHouseCell);
                if (c.left == 0.0f)
                    EXPECT_TRUE(house.WaitingToInstall());
                else
                    EXPECT_NEAR(house.buildTimeLeft, c.left, near);
                break;
            }
            case Timer::Crop: {
                auto& field = dynamic_cast<CropField&>(standing(kFieldCell));
                if (c.left == 0.0f)
                    EXPECT_TRUE(field.Ripe());
                else
                    EXPECT_NEAR(field.cropTimer, c.left, near);
                break;
            }
            case Timer::Slot: {
                const FactorySlotPrefab& two = run.SlotView(*modal, 2);
                if (c.left == 0.0f)
                    EXPECT_EQ(two.CurrentState(), FactorySlotPrefab::State::Ready);
                else
                    EXPECT_NEAR(two.timeleft, c.left, 0.5f);
                break;
            }
            case Timer::Factory:
                EXPECT_NEAR(f.itemTimer, c.left, near);
                EXPECT_EQ(f.ReadyTooltipShown(), c.tooltip);
                break;
        }
        // The last second that a long absence leaves, or the tenth after a restore, runs out by itself.
        if (c.left > 0.0f && c.left <= 1.0f) {
            run.H().Advance(c.left + 0.5);
            switch (c.timer) {
                case Timer::Construction: EXPECT_TRUE(standing(kHouseCell).WaitingToInstall()); break;
                case Timer::Crop: EXPECT_TRUE(dynamic_cast<CropField&>(standing(kFieldCell)).Ripe()); break;
                case Timer::Factory: EXPECT_TRUE(f.ReadyTooltipShown()); break;
                case Timer::Slot:
                    EXPECT_EQ(run.SlotView(*modal, 2).CurrentState(), FactorySlotPrefab::State::Ready);
                    break;
            }
        }
    }
}

TEST(Recipes, Pictures) {
    if (!std::getenv("VM_SHOTS")) GTEST_SKIP() << "VM_SHOTS names no folder";
    FactoryRun run("pictures");
    run.LoadPictures();
    run.User().gems = 30;
    run.Open();
    Factory& f = run.Workshop();
    run.LookAt(f, 5.0f);
    run.TapBuilding(f);
    run.H().Advance(1.0);
    testing_support::WriteShot(run.H(), "factory-shots", "factory_making");
    run.TapBuilding(f);
    testing_support::WriteShot(run.H(), "factory-shots", "factory_skip_popup");
    FactoryModal& modal = run.OpenRecipes(f);
    run.TapPart(run.Find(run.SlotView(modal, 2).object(), "Buy"));
    TileMonitor::Instance()->GetItemDataAndObject(run.User().tileData.begin()->first, kHammer);
    run.H().Frames(1);
    run.TapPart(*run.SlotView(modal, 2).makeButton);
    run.H().Advance(1.0);
    testing_support::WriteShot(run.H(), "factory-shots", "recipe_modal");
    run.TapPart(*run.SlotView(modal, 1).skipButton);
    run.H().Advance(1.0);
    testing_support::WriteShot(run.H(), "factory-shots", "recipe_modal_ready");
    modal.OnClickClose();
    run.H().Advance(1.5);
    testing_support::WriteShot(run.H(), "factory-shots", "factory_ready");
}

}  // namespace
