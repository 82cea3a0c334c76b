/*
 * Checks that a player's state survives being encoded and decoded, and that the decoder makes its
 * corrections on the way: new item ids, fixed building positions, energy for the time away, and
 * entries the configuration does not know. Most tests fill a UserData, pass it through
 * SaveRun::Encode() and read it with Decode(), which starts from a fresh record and returns the
 * number of skipped entries, or -1 for refused bytes. The helpers at the top turn maps of pointers
 * into lines of text, so that states compare by value and a failure can be read. Records are made
 * from the loaded configurations, so a SaveRun has to exist first.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/events/events.h"
#include "save_run.h"

namespace {

using std::chrono::seconds;

// The second argument adds single ticks, which lets a test notice a time that loses its last
// digits on the way to disk and back.
DateTime At(std::int64_t unixSeconds, std::int64_t ticks = 0) {
    return DateTime{} + seconds(unixSeconds) + Ticks(ticks);
}

std::int64_t Count(DateTime t) {
    return t.time_since_epoch().count();
}

// The ticks since 1970, or "none" for the minimum date.
std::string When(DateTime t) {
    // Keeps the minimum date apart from 1970, which prints as 0. Both occur: the golden items show
    // end=0, a new item shows end=none.
    return t == kMinDateTime ? "none" : std::to_string(Count(t));
}

// One line per board item with its saved fields, in the map's order.
std::vector<std::string> Items(const UserData& user) {
    std::vector<std::string> lines;
    for (const auto& [cell, item] : user.tileData) {
        // A cell whose item has gone leaves no line, so a player with such a cell equals a decoded
        // one that lacks the cell.
        if (!item) continue;
        std::string line = fmt::format("{},{},{} {} end={} box={}/{} bubble={}", cell.x, cell.y, cell.z, item->itemID,
                                       When(item->chestOpenEndTime), item->lockedItemID.value_or("none"),
                                       static_cast<int>(item->lockedLevel), item->duplicateBubbleID.value_or("none"));
        // An absent list and an empty one print the same, so this text cannot tell them apart; a
        // test that cares has to look at the field itself.
        if (item->chestRewards) {
            for (const ChestReward& reward : *item->chestRewards)
                line += fmt::format(" r:{}:{}", reward.itemID, reward.locked);
        }
        if (item->producerProductIDs) {
            for (const std::string& id : *item->producerProductIDs) line += " o:" + id;
        }
        lines.push_back(line);
    }
    return lines;
}

// One line per distinct building at the first cell it stands under.
std::vector<std::string> Buildings(const UserData& user) {
    std::vector<std::string> lines;
    // Cells share one object when a building covers several of them, so the pointer tells
    // buildings apart. Two buildings of the same kind are two objects and get a line each. The
    // lines follow landData's own order, which is not sorted by cell: the golden test lists 3,9
    // before 10,-4 before -2,0.
    std::set<const BuildingData*> seen;
    for (const auto& [cell, building] : user.landData) {
        if (!building || !seen.insert(building.get()).second) continue;
        std::string line = fmt::format("{},{} {}/{} end={} rotated={} building={}", cell.x, cell.y, building->sectionID,
                                       building->buildingID, When(building->buildEndTime), building->rotated,
                                       building->buildInProgress);
        if (building->cropData) line += " crop=" + When(building->cropData->lastCropTime);
        if (building->factoryData) {
            line += fmt::format(" slots={}", building->factoryData->slotsUnlocked);
            // An idle slot is printed and not passed over, so a slot that is lost in saving shows
            // up as a difference.
            for (const auto& [index, slot] : building->factoryData->processingItems) {
                line += slot ? fmt::format(" {}:{}@{}", index, slot->processingID, When(slot->processEndTime))
                             : fmt::format(" {}:idle", index);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Deals(const UserData& user) {
    std::vector<std::string> lines;
    // The order of the deals is kept, so it is part of what is compared.
    for (const ShopOption& deal : user.dailyDeals) {
        lines.push_back(fmt::format("{} {} {} {} {} {} {} {}", deal.order, deal.currency.value_or("none"),
                                    static_cast<int>(deal.gameCurrency), deal.cost, deal.value,
                                    deal.itemId.value_or("none"), deal.productID.value_or("none"), deal.itemCount));
    }
    return lines;
}

std::vector<std::string> WalkIns(const UserData& user) {
    std::vector<std::string> lines;
    for (const auto& [position, customer] : user.npcByWalkInPosition) {
        // A position without a customer still gets a line, which tells a free position from a
        // missing one.
        lines.push_back(customer
                            ? fmt::format("{} {} {}", position, customer->characterName, customer->taskID.ToString())
                            : fmt::format("{} free", position));
    }
    return lines;
}

std::vector<std::string> AuxData(const UserData& user) {
    std::vector<std::string> lines;
    for (const auto& [key, info] : user.activeAuxTasksData) {
        std::string line = fmt::format("{} {} {}", key, info.order, info.taskDescription.value_or("none"));
        for (const std::string& id : info.itemsRequired) line += " " + id;
        lines.push_back(line);
    }
    // The container's order is not part of the saved state, so the lines are sorted. The ids
    // within a line keep their order and their repeats.
    std::sort(lines.begin(), lines.end());
    return lines;
}

template <class Set>
std::vector<typename Set::value_type> Sorted(const Set& set) {
    // For sets without a fixed order, such as the unlocked items: equal contents give equal
    // vectors.
    std::vector<typename Set::value_type> sorted(set.begin(), set.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Items, buildings and customers are compared as text, because comparing their pointers would
// compare addresses. The checks do not stop at the first difference, so one run shows them all. A
// new saved field has to be added both here and in FullPlayer(), or its loss goes unnoticed.
void ExpectSameSavedState(const UserData& a, const UserData& b) {
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.gems, b.gems);
    EXPECT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.xp, b.xp);
    EXPECT_EQ(Count(a.lastEnergyBuy), Count(b.lastEnergyBuy));
    EXPECT_EQ(a.energyBuyCount, b.energyBuyCount);
    EXPECT_EQ(Count(a.lastBubbleSpawnTime), Count(b.lastBubbleSpawnTime));
    EXPECT_EQ(a.refillTimer, b.refillTimer);
    EXPECT_EQ(Items(a), Items(b));
    EXPECT_EQ(Buildings(a), Buildings(b));
    EXPECT_EQ(Sorted(a.unlockedItems), Sorted(b.unlockedItems));
    EXPECT_EQ(a.unlockedAreas, b.unlockedAreas);
    EXPECT_EQ(a.areasReadyToUnlock, b.areasReadyToUnlock);
    EXPECT_EQ(a.resetCounts, b.resetCounts);
    EXPECT_EQ(a.activeTasks, b.activeTasks);
    EXPECT_EQ(a.completedTasks, b.completedTasks);
    EXPECT_EQ(a.activeAuxTasks, b.activeAuxTasks);
    EXPECT_EQ(AuxData(a), AuxData(b));
    EXPECT_EQ(Count(a.lastAuxTasksSpawnTime), Count(b.lastAuxTasksSpawnTime));
    EXPECT_EQ(a.deliveringTask, b.deliveringTask);
    EXPECT_EQ(Count(a.deliveryEndTime), Count(b.deliveryEndTime));
    EXPECT_EQ(a.lastCyclicTaskID, b.lastCyclicTaskID);
    EXPECT_EQ(a.rewardQueueItemIDs, b.rewardQueueItemIDs);
    EXPECT_EQ(Deals(a), Deals(b));
    EXPECT_EQ(Count(a.nextDailyDealsTime), Count(b.nextDailyDealsTime));
    EXPECT_EQ(a.dailydealsRefreshCount, b.dailydealsRefreshCount);
    EXPECT_EQ(Sorted(a.captionsShown), Sorted(b.captionsShown));
    EXPECT_EQ(WalkIns(a), WalkIns(b));
    EXPECT_EQ(a.truckUnlocked, b.truckUnlocked);
}

std::shared_ptr<ItemData> Item(const std::string& id) {
    auto item = std::make_shared<ItemData>();
    item->itemID = id;
    return item;
}

// A player with every saved field away from its default, on cells and kinds that load unchanged.
std::unique_ptr<UserData> FullPlayer() {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    // Too large for 32 bits, so a narrower field anywhere on the way would change it.
    user->coins = 12'345'678'901;
    user->gems = 77;
    user->energy = 40;
    user->xp = 25;
    user->lastEnergyBuy = At(1'700'000'100, 7);
    user->energyBuyCount = 3;
    // The minimum date has to come back as itself, not as 1970.
    user->lastBubbleSpawnTime = kMinDateTime;
    // The timer is saved in whole seconds, so a value with a fraction would not come back
    // unchanged.
    user->refillTimer = 37.0f;

    user->tileData[Cell{-3, 4, 0}] = Item("27-2");
    auto chest = Item("14-1");
    chest->chestOpenEndTime = At(1'700'000'030);
    chest->chestRewards = std::vector<ChestReward>{{"27-1", false}, {"1-2", true}};
    user->tileData[Cell{0, -2, 0}] = chest;
    auto box = Item("21-1");
    box->lockedItemID = "27-3";
    box->lockedLevel = LockLevel::Box;
    user->tileData[Cell{2, 2, 0}] = box;
    auto producer = Item("26-1");
    producer->producerProductIDs = std::vector<std::string>{"27-1", "27-2"};
    user->tileData[Cell{5, 1, 0}] = producer;
    auto bubble = Item("23-1");
    bubble->duplicateBubbleID = "29-2";
    user->tileData[Cell{6, 1, 0}] = bubble;
    // Must neither be written nor crash the encoder.
    user->tileData[Cell{7, 7, 0}] = nullptr;  // a cell whose item has gone

    auto house = std::make_shared<BuildingData>();
    house->sectionID = 1;
    house->buildingID = 1;
    // All four cells get the same pointer. Four separate objects would be four houses, and the
    // building count in the round trip test would no longer be 1.
    for (const Cell& cell : {Cell{3, 9, 0}, Cell{4, 9, 0}, Cell{3, 10, 0}, Cell{4, 10, 0}})
        user->landData[cell] = house;
    auto bakery = std::make_shared<BuildingData>();
    bakery->sectionID = 4;
    bakery->buildingID = 5;
    bakery->buildEndTime = At(1'700'000'500);
    bakery->rotated = true;
    bakery->buildInProgress = true;
    bakery->factoryData.emplace();
    // New factory data already has slot 1, idle. With slot 2 filled below, the bakery has one idle
    // and one busy slot.
    bakery->factoryData->slotsUnlocked = 2;
    bakery->factoryData->processingItems[2] = FactorySlot{"31-1", At(1'700'000'090)};
    user->landData[Cell{10, -4, 0}] = bakery;
    auto field = std::make_shared<BuildingData>();
    field->sectionID = 3;
    field->buildingID = 1;
    field->cropData = CropData{At(1'699'999'000)};
    user->landData[Cell{-2, 0, 0}] = field;

    user->unlockedItems = {"27-1", "27-2", "14-1"};
    user->unlockedAreas = {0, 1, 5};
    user->areasReadyToUnlock = {2};
    user->resetCounts = {{ItemFamily::NormalChest, 2}, {ItemFamily::SpecialChest, 1}};
    user->activeTasks = {{1, 2}, {3, 2005}};
    user->completedTasks = {{1, 1}, {1, 3}};
    user->activeAuxTasks = {{-1, 3}, {-2, 1}};
    // The key is the task id written as text, so "-1,3" belongs to the task {-1, 3} above.
    user->activeAuxTasksData["-1,3"] =
        TaskInfoData{.order = 1, .taskDescription = "A quick one", .itemsRequired = {"29-2", "29-2"}};
    // No description and no required items, so the entry shows that absent parts stay absent.
    user->activeAuxTasksData["-2,1"] = TaskInfoData{.order = -2};
    user->lastAuxTasksSpawnTime = At(1'699'999'500);
    user->deliveringTask = {1, 2};
    user->deliveryEndTime = At(1'700'000'007, 3);
    user->lastCyclicTaskID = -7;
    user->rewardQueueItemIDs = {"14-1", "1-1", "27-1"};
    user->dailyDeals.push_back(ShopOption{.order = 1,
                                          .currency = "$",
                                          .gameCurrency = GameCurrency::Gems,
                                          .cost = 9,
                                          .value = 10,
                                          .itemId = "27-2",
                                          .productID = "gems_1_0.99",
                                          .itemCount = 4});
    // The first deal has every part filled; this one leaves the currency, the value, the product
    // id and the count at their defaults.
    user->dailyDeals.push_back(
        ShopOption{.order = 2, .gameCurrency = GameCurrency::Coins, .cost = 30, .itemId = "29-1"});
    user->nextDailyDealsTime = At(1'700'006'400);
    user->dailydealsRefreshCount = 3;
    user->captionsShown = {"Intro1", "Town"};
    user->npcByWalkInPosition[1] = WalkInTaskPos{"Mira", {-1, 3}};
    user->npcByWalkInPosition[2] = WalkInTaskPos{"Tom", {1, 2}};
    user->truckUnlocked = true;
    return user;
}

// Whether a table stores the field at all (a value equal to its default is left out).
template <class Table>
bool Stored(const Table* table, flatbuffers::voffset_t field) {
    // The accessors return the default for a missing field, so only the table's own field list
    // shows whether the value was written. Generated tables inherit from flatbuffers::Table
    // privately, which is why this takes a reinterpret_cast.
    return reinterpret_cast<const flatbuffers::Table*>(table)->CheckField(field);
}

// The reference points into the given bytes and nothing is verified, so the vector must hold a
// sound saved game and outlive every use of the result.
const packets::GamePlayDataFBS& Root(const std::vector<std::uint8_t>& bytes) {
    return *packets::GetGamePlayDataFBS(bytes.data());
}

class SavedGame : public ::testing::Test {
protected:
    SaveRun run;
};

TEST_F(SavedGame, TheWholePlayerStateSurvivesARoundTrip) {
    const auto original = FullPlayer();
    const auto bytes = SaveRun::Encode(*original);
    // 0 means that no entry was skipped. Energy and timer match only if no game time passes
    // between encoding and decoding; otherwise the catch-up would change both.
    ASSERT_EQ(run.Decode(bytes), 0);
    ExpectSameSavedState(*original, run.data());
    // Decoding also fills the item manager's counts, which are kept apart from the record.
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("14-1"), 1);
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(1, 1), 1) << "a house under four cells is one building";
}

TEST_F(SavedGame, TheGoldenSavedGameReadsWithItsFixUps) {
    // The clock has to be set before decoding, because the catch-up measures the time away while
    // the saved game is read.
    SaveRun::ClockAfterGolden(200.0);
    SaveRun::ReadyAnalytics();
    RaiseCounter areaOffers(events::AreaReadyToUnlock);
    ASSERT_EQ(run.Decode(SaveRun::SavedGameFixture("golden")), 0);
    const UserData& user = run.data();
    EXPECT_EQ(run.EventNames(), (std::vector<std::string>{"user_deser_start", "user_deser_tasks", "user_deser_end"}));

    EXPECT_EQ(user.gems, 5'000'000'000);
    EXPECT_EQ(user.coins, 120);
    EXPECT_EQ(user.xp, 35);
    // The first point comes after the 30 s left, the second after 90 s more. That leaves 80 s of
    // the 200, so the next point is 10 s away, which is the timer below.
    EXPECT_EQ(user.energy, 22) << "200 s away at 90 s a point, 30 s left on the timer";
    EXPECT_EQ(user.refillTimer, 10.0f);
    EXPECT_EQ(user.lastEnergyBuy, kMinDateTime);
    EXPECT_EQ(user.energyBuyCount, 2);
    EXPECT_EQ(user.lastBubbleSpawnTime, At(1'700'000'000));

    EXPECT_EQ(
        Items(user),
        (std::vector<std::string>{
            "-3,4,0 27-2 end=0 box=none/0 bubble=none",
            fmt::format("0,-2,0 14-1 end={} box=none/0 bubble=none r:27-1:false r:1-2:true", Count(At(1'700'000'030))),
            "2,2,0 21-1 end=0 box=29-3/2 bubble=none",  // sugar cane's producer now yields corn
            "5,1,0 26-1 end=0 box=none/0 bubble=none o:27-1 o:27-2",
            "6,1,0 23-1 end=0 box=none/0 bubble=34-1",  // the top of timber makes a sawmill
            "7,-32768,0 29-3 end=0 box=none/0 bubble=none",
        }));
    // The house prints once, at the first of its cells. Slot 1 reads as idle and slot 2 keeps its
    // product and its end time.
    EXPECT_EQ(Buildings(user), (std::vector<std::string>{
                                   "3,9 1/1 end=none rotated=false building=false",
                                   fmt::format("10,-4 4/5 end={} rotated=true building=true slots=2 1:idle 2:31-1@{}",
                                               Count(At(1'700'000'000)), Count(At(1'700'000'090))),
                                   "-2,0 3/1 end=0 rotated=false building=false crop=none",
                               }));
    EXPECT_EQ(Sorted(user.unlockedItems), (std::vector<std::string>{"27-1", "27-2"})) << "29-3 was not saved";
    EXPECT_EQ(user.unlockedAreas, (std::set<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(user.areasReadyToUnlock, (std::set<std::int32_t>{3})) << "level 3 reached, area 3 not opened";
    // The offer of area 3 is found while decoding and announced once.
    EXPECT_EQ(areaOffers.count, 1);
    EXPECT_EQ(user.resetCounts, (std::map<ItemFamily, std::int32_t>{{ItemFamily::NormalChest, 5}}));

    EXPECT_EQ(user.activeTasks, (std::vector<TaskID>{{1, 2}, {3, 2005}}))
        << "batch 3 has five orders; batches 0 and 4 do not exist; no order has place 0";
    // Completed orders are not checked against the configuration: {9, 9} stays, although batch 9
    // is not configured. The active ones above lose such entries. None of these losses count as
    // skipped, since Decode() returned 0.
    EXPECT_EQ(user.completedTasks, (std::vector<TaskID>{{1, 1}, {9, 9}}));
    EXPECT_EQ(user.activeAuxTasks, (std::vector<TaskID>{{-1, 3}}));
    EXPECT_EQ(AuxData(user), (std::vector<std::string>{"-1,3 -1 A quick one 29-2 29-2"}));
    EXPECT_EQ(user.lastAuxTasksSpawnTime, At(1'699'999'000));
    EXPECT_EQ(user.deliveringTask, (TaskID{1, 2}));
    EXPECT_EQ(user.deliveryEndTime, ZRTime::UnixEpoch());
    EXPECT_EQ(user.lastCyclicTaskID, -1);
    EXPECT_EQ(user.rewardQueueItemIDs, (std::deque<std::string>{"14-1", "1-1"}));
    EXPECT_EQ(Deals(user), (std::vector<std::string>{"1 none 2 9 0 27-2 none 4", "2 $ 0 0 10 none gems_1_0.99 0"}));
    EXPECT_EQ(user.nextDailyDealsTime, At(1'700'006'400));
    EXPECT_EQ(user.dailydealsRefreshCount, 3);
    EXPECT_EQ(Sorted(user.captionsShown), std::vector<std::string>{"Intro1"});
    // Tom loses his order and his position becomes free; the position itself stays in the map.
    EXPECT_EQ(WalkIns(user), (std::vector<std::string>{"0 free", "1 Mira -1,3", "2 free"}))
        << "Tom's batch 9 is no longer configured";
    EXPECT_TRUE(user.truckUnlocked);
}

TEST_F(SavedGame, WhatIsNoneOrEmptyStaysOutOfTheTables) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    // Cut to whole seconds this is 0, the field's default, so it is not written at all.
    user->refillTimer = 0.9f;
    user->lastCyclicTaskID = -1;
    auto chest = Item("14-1");
    // The list is present but empty. It is saved as no list, and after decoding the optional holds
    // nothing.
    chest->chestRewards.emplace();
    user->tileData[Cell{0, 0, 0}] = chest;
    auto producer = Item("26-1");
    producer->producerProductIDs.emplace();
    user->tileData[Cell{1, 0, 0}] = producer;
    auto bakery = std::make_shared<BuildingData>();
    bakery->sectionID = 4;
    bakery->buildingID = 5;
    bakery->factoryData.emplace();
    user->landData[Cell{10, -4, 0}] = bakery;
    user->dailyDeals.push_back(ShopOption{.order = 1, .cost = 5, .itemId = "27-1"});

    const auto bytes = SaveRun::Encode(*user);
    const auto& root = Root(bytes);
    const auto* stored = root.User();
    // These are all 0 in a new record, and a number equal to its default takes no room in the
    // table.
    for (auto field : {packets::UserFBS::VT_GEMS, packets::UserFBS::VT_COINS, packets::UserFBS::VT_XP,
                       packets::UserFBS::VT_ENERGY, packets::UserFBS::VT_LASTENERGYREFILLTIMER}) {
        EXPECT_FALSE(Stored(stored, field)) << field;
    }
    // Position 0 is the default too, so it is left out, and a reader still gets 0 from the
    // accessor.
    const auto* free0 = root.NpcWalkInPositions()->Get(0);
    EXPECT_FALSE(Stored(free0, packets::NPCWalkInPosFBS::VT_POSITION));
    EXPECT_EQ(free0->CharacterName(), nullptr);
    const auto* items = root.GameState()->Items();
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(items->Get(0)->ChestRewards(), nullptr);
    EXPECT_EQ(items->Get(1)->ProducerSpawnerOutputs(), nullptr);
    const auto* slot = root.GameState()->Buildings()->Get(0)->FactoryData()->ProcessingItems()->Get(0);
    // Nothing was put into the factory; this is the idle slot that new factory data starts with.
    // It is written with its index alone.
    EXPECT_EQ(slot->SlotIndex(), 1);
    EXPECT_FALSE(Stored(slot, packets::FactorySlotFBS::VT_PROCESSINGID));
    EXPECT_FALSE(Stored(slot, packets::FactorySlotFBS::VT_PROCESSENDTIME));
    const auto* deal = root.Shop()->DailyDeals()->Get(0);
    EXPECT_EQ(deal->Curr(), nullptr);
    EXPECT_EQ(deal->ProductId(), nullptr);
    EXPECT_EQ(deal->ItemId()->str(), "27-1");
    // -1 has to be readable as such from the bytes, since it is the value that a record without a
    // last cyclic task comes back with.
    EXPECT_EQ(root.Tasks()->LastCyclicTaskId(), -1);

    ASSERT_EQ(run.Decode(bytes), 0);
    // 90 s is the full interval for one point of energy, which a missing timer starts from.
    EXPECT_EQ(run.data().refillTimer, 90.0f) << "under a second counts as no saved timer";
    EXPECT_EQ(run.data().lastCyclicTaskID, -1);
    EXPECT_FALSE(run.data().tileData.at(Cell{0, 0, 0})->chestRewards);
    EXPECT_FALSE(run.data().tileData.at(Cell{1, 0, 0})->producerProductIDs);
    EXPECT_EQ(run.data().landData.at(Cell{10, -4, 0})->factoryData->processingItems.size(), 1u);
}

TEST_F(SavedGame, ValuesBeyondTheirFieldsAreStoredAsTheNearestThatFits) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    // The field is an unsigned 16-bit number. Cut to its low bits, 70,000 would become 4,464; it
    // has to become the largest value, 65,535. In the same way -5 energy becomes 0 and not a huge
    // amount.
    user->xp = 70'000;
    user->energy = -5;
    user->energyBuyCount = 1 << 20;
    user->refillTimer = 1e9f;
    user->dailydealsRefreshCount = -1;
    user->unlockedAreas = {70'000};
    // Cell coordinates are signed 16-bit numbers, so 40,000 stops at 32,767 and -40,000 at
    // -32,768. Wrapped around, the item would land on the other side of the board.
    user->tileData[Cell{40'000, -40'000, 0}] = Item("27-1");
    user->activeAuxTasksData["-1,1"] = TaskInfoData{.order = 40'000};
    user->activeAuxTasksData["-1,2"] = TaskInfoData{.order = -40'000};
    // 64-bit nanoseconds since 1970 end in 2262, and this date lies in 2470, so the largest value
    // is stored.
    user->deliveryEndTime = At(0) + std::chrono::years(500);  // past 2262

    const auto bytes = SaveRun::Encode(*user);
    const auto& root = Root(bytes);
    EXPECT_EQ(root.User()->Xp(), 65535);
    EXPECT_EQ(root.User()->Energy(), 0);
    EXPECT_EQ(root.User()->EnergyBuyCount(), 65535);
    EXPECT_EQ(root.User()->LastEnergyRefillTimer(), 65535);
    EXPECT_EQ(root.Shop()->DailydealsRefreshCount(), 0);
    EXPECT_EQ(root.GameState()->UnlockedAreas()->Get(0), 65535);
    const auto* cell = root.GameState()->Items()->Get(0)->Position();
    EXPECT_EQ(cell->X(), 32767);
    EXPECT_EQ(cell->Y(), -32768);
    // The entries are gathered in a set because their order in the file is not part of the check.
    std::set<std::int16_t> orders;
    for (const auto* entry : *root.Tasks()->ActiveAuxTasksData()) orders.insert(entry->TaskInfo()->Order());
    EXPECT_EQ(orders, (std::set<std::int16_t>{-32768, 32767}));
    EXPECT_EQ(root.Tasks()->DeliveryEndTime(), std::numeric_limits<std::int64_t>::max());

    // Every comparison with NaN is false, so a plain limit from both sides would let it through;
    // it has to end as 0.
    user->refillTimer = std::nanf("");
    EXPECT_EQ(Root(SaveRun::Encode(*user)).User()->LastEnergyRefillTimer(), 0);
}

TEST_F(SavedGame, EnergyIsCaughtUpForTheTimeAway) {
    struct Case {
        const char* what;
        std::int32_t energy;
        float timer;
        double away;  // seconds of game clock since the save
        std::int32_t energyAfter;
        float timerAfter;
    };
    // In the second row the point due in 10 s leaves 190 s, which is two more points and 10 s, so
    // 20 becomes 23 and the timer 90 - 10 = 80. In the last row 470 s remain after the first
    // point, enough for five more, but 148 stops at the ceiling of 150 and the timer goes to 0.
    // Energy already above the ceiling is not cut back to it, and a clock set back takes nothing
    // away.
    const Case cases[] = {
        {"the timer runs out within the time away", 20, 30.0f, 200.0, 22, 10.0f},
        {"the remainder passes the timer", 20, 10.0f, 200.0, 23, 80.0f},
        {"no time passed", 20, 30.0f, 0.0, 20, 30.0f},
        {"the clock went back by more than a point", 20, 30.0f, -1000.0, 20, 30.0f},
        {"at the ceiling already", 150, 30.0f, 500.0, 150, 0.0f},
        {"above the ceiling", 200, 30.0f, 500.0, 200, 0.0f},
        {"the catch-up passes the ceiling", 148, 30.0f, 500.0, 150, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one record, so each sets both fields before the call.
        UserData& user = run.data();
        user.energy = c.energy;
        user.refillTimer = c.timer;
        SaveRun::ClockAfterGolden(c.away);
        UserFbsToStruct::CatchUpEnergy(user, ZRTime::UnixNanoToUtc(SaveRun::kGoldenTimestamp));
        EXPECT_EQ(user.energy, c.energyAfter);
        EXPECT_FLOAT_EQ(user.refillTimer, c.timerAfter);
    }
}

TEST_F(SavedGame, ASavedTimerOfZeroStartsFromAFullInterval) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    user->energy = 10;
    user->refillTimer = 0.0f;
    const auto bytes = SaveRun::Encode(*user);
    // The encoder stamps the saved game with the time of saving, so the clock is set from that
    // stamp and the time away is exactly 100 s.
    const auto saved = ZRTime::UnixNanoToUtc(Root(bytes).GameState()->Timestamp());
    ZRTime::SetServerTime(saved + seconds(100));
    ASSERT_EQ(run.Decode(bytes), 0);
    // With a full interval to start from, 90 of the 100 s give one point and 10 s count towards
    // the next, which leaves 80. Had the 0 been taken as a point due at once, the energy would be
    // 12.
    EXPECT_EQ(run.data().energy, 11);
    EXPECT_FLOAT_EQ(run.data().refillTimer, 80.0f);
}

TEST_F(SavedGame, ItemsOfChainsThatMovedGetTheirNewIds) {
    // An empty replacement means that the id stays as it is. A moved item keeps its level where
    // the new chain is long enough: 31-2 becomes 29-2, while 31-5 becomes 29-3 because that chain
    // ends at level 3. An id that does not parse or is not configured has no replacement either.
    const struct {
        const char* saved;
        const char* replaced;
    } cases[] = {
        {"35-8", "34-1"},  // the top of a chain with a child producer
        {"35-7", ""},      // below the top, and its producer still yields timber
        {"31-5", "29-3"},  // its producer now yields corn and cotton: the first, capped at its three levels
        {"31-2", "29-2"}, {"27-3", ""},  // the producer yields its own family
        {"26-2", "34-1"},                // asked directly, a producer's top moves too; the decoder never asks for one
        {"99-1", ""},                    // not configured
        {"27", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UserFbsToStruct::GetReplacedItemID(c.saved), c.replaced) << c.saved;
}

TEST_F(SavedGame, OnlyBasicItemsAndTheBasicItemsInsideBoxesAndBubblesMove) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    // Asked directly, GetReplacedItemID() would turn this id into 34-1, as the test above shows.
    // The decoder leaves producers alone, on the board as well as inside a box.
    user->tileData[Cell{0, 0, 0}] = Item("26-2");  // a producer at its top level
    auto box = Item("21-1");
    box->lockedItemID = "26-2";
    user->tileData[Cell{1, 0, 0}] = box;
    auto bubble = Item("23-1");
    bubble->duplicateBubbleID = "31-2";
    user->tileData[Cell{2, 0, 0}] = bubble;
    auto chest = Item("14-1");
    // The same id moves inside the bubble and stays inside the chest, so the place of an id
    // decides as much as the id does.
    chest->chestRewards = std::vector<ChestReward>{{"31-2", false}};
    user->tileData[Cell{3, 0, 0}] = chest;
    ASSERT_EQ(run.Decode(SaveRun::Encode(*user)), 0);
    EXPECT_EQ(Items(run.data()),
              (std::vector<std::string>{
                  "0,0,0 26-2 end=none box=none/0 bubble=none", "1,0,0 21-1 end=none box=26-2/0 bubble=none",
                  "2,0,0 23-1 end=none box=none/0 bubble=29-2",
                  "3,0,0 14-1 end=none box=none/0 bubble=none r:31-2:false",  // rewards never move
              }));
}

TEST_F(SavedGame, EachBuildingOfAKindGoesToItsOwnFixedPosition) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    // Each pass makes an object of its own, so these are three bakeries and not one under three
    // cells. The positions are given out in the order of loading: 30 goes to 10,-4, 31 goes to
    // 14,-4, and 32 finds none left.
    for (int x : {30, 31, 32}) {
        auto bakery = std::make_shared<BuildingData>();
        bakery->sectionID = 4;
        bakery->buildingID = 5;
        user->landData[Cell{x, 0, 0}] = bakery;
    }
    auto house = std::make_shared<BuildingData>();
    house->sectionID = 1;
    house->buildingID = 1;
    user->landData[Cell{-8, -8, 0}] = house;
    ASSERT_EQ(run.Decode(SaveRun::Encode(*user)), 0);
    std::vector<std::string> cells;
    for (const auto& [cell, building] : run.data().landData) cells.push_back(fmt::format("{},{}", cell.x, cell.y));
    EXPECT_EQ(cells, (std::vector<std::string>{"10,-4", "14,-4", "32,0", "-8,-8"}))
        << "two positions for three bakeries: the third keeps its cell; the house keeps its own although one is listed";
    EXPECT_EQ(ItemManager::Instance()->GetBuildingCount(4, 5), 3);
}

TEST_F(SavedGame, EntriesTheConfigurationDoesNotKnowAreSkippedAndTheRestLoads) {
    auto user = std::make_unique<UserData>(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
    user->tileData[Cell{0, 0, 0}] = Item("99-1");  // no such family
    user->tileData[Cell{1, 0, 0}] = Item("27-9");  // no such level
    user->tileData[Cell{2, 0, 0}] = Item("27-1");
    auto box = Item("21-1");
    // The box itself is known, but a box with unknown contents is dropped whole. The chest below
    // loses only the unknown reward and stays on the board.
    box->lockedItemID = "98-1";
    user->tileData[Cell{3, 0, 0}] = box;
    auto chest = Item("14-1");
    chest->chestRewards = std::vector<ChestReward>{{"97-1", false}, {"27-1", false}};
    user->tileData[Cell{4, 0, 0}] = chest;
    auto shed = std::make_shared<BuildingData>();
    shed->sectionID = 5;
    shed->buildingID = 1;
    user->landData[Cell{0, 0, 0}] = shed;
    auto house = std::make_shared<BuildingData>();
    house->sectionID = 1;
    house->buildingID = 1;
    user->landData[Cell{1, 1, 0}] = house;
    user->rewardQueueItemIDs = {"96-1", "1-1"};
    user->npcByWalkInPosition[1] = WalkInTaskPos{"Mira", {-1, 3}};

    // The six are the two unknown items, the box, one chest reward, the shed and one entry of the
    // reward queue.
    EXPECT_EQ(run.Decode(SaveRun::Encode(*user)), 6);
    EXPECT_EQ(Items(run.data()), (std::vector<std::string>{
                                     "2,0,0 27-1 end=none box=none/0 bubble=none",
                                     "4,0,0 14-1 end=none box=none/0 bubble=none r:27-1:false",
                                 }));
    EXPECT_EQ(Buildings(run.data()), std::vector<std::string>{"1,1 1/1 end=none rotated=false building=false"});
    EXPECT_EQ(run.data().rewardQueueItemIDs, std::deque<std::string>{"1-1"});
    // Mira's order is not among the active ones of this player, yet she keeps her position and is
    // not counted as skipped.
    EXPECT_EQ(WalkIns(run.data())[1], "1 Mira -1,3");
}

TEST_F(SavedGame, BytesThatDoNotHoldASavedGameAreRefused) {
    auto bytes = SaveRun::Encode(*FullPlayer());
    EXPECT_EQ(run.Decode({}), -1);
    // Cut in half, the bytes still begin like a saved game, so only the check of the whole buffer
    // can refuse them.
    EXPECT_EQ(run.Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)), -1);
    // The first bytes are the offset of the root table; flipping one bit moves it by 64 bytes,
    // while the length stays right.
    bytes[0] ^= 0x40;  // the root offset now points elsewhere
    EXPECT_EQ(run.Decode(bytes), -1);
    // Decode() makes a fresh record first, and the encoded player had over twelve billion coins,
    // so 0 shows that nothing was copied before the refusal.
    EXPECT_EQ(run.data().coins, 0) << "a refused saved game leaves the record as it was";
}

}  // namespace
