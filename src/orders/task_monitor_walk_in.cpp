// The orders of walk-in customers: keeping their list tidy, handing a customer the order it stood with or one
// that nobody holds, and making a one-item order from what the player's buildings produce.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "config/buildings_section_enum.h"
#include "config/config_monitor.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"

namespace {

constexpr std::int32_t kPercent = 100;
constexpr std::int32_t kWalkInDifficulty = 1;

// The sections whose buildings feed the walk-in orders, in the order their families are gathered.
constexpr BuildingsSectionEnum kProducingSections[] = {BuildingsSectionEnum::Farming, BuildingsSectionEnum::Factories,
                                                       BuildingsSectionEnum::AnimalHusbandry};

bool Holds(const std::vector<TaskID>& keys, const TaskID& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool TaskMonitor::HeldByAnotherSlot(std::int32_t posIndex, const TaskID& key) const {
    for (const auto& [slot, customer] : User().npcByWalkInPosition) {
        if (slot != posIndex && customer && customer->taskID == key) return true;
    }
    return false;
}

// One family per placed building: a crop field's crop, a factory's or animal building's product.
std::vector<ItemFamily> TaskMonitor::WalkInCandidateFamilies() const {
    std::vector<ItemFamily> families;
    const auto kinds = ConfigMonitor::Instance()->GetBuildingsConfig();
    if (!kinds) return families;
    auto& placed = ItemManager::Instance()->GetBuildingsList();
    for (const BuildingsSectionEnum section : kProducingSections) {
        const auto sectionID = static_cast<std::int32_t>(section);
        const auto buildings = placed.find(sectionID);
        const auto sectionKinds = kinds->sections.find(sectionID);
        if (buildings == placed.end() || sectionKinds == kinds->sections.end()) continue;
        for (const auto& [buildingID, list] : buildings->second) {
            const auto kind = sectionKinds->second.buildingTypes.find(buildingID);
            if (kind == sectionKinds->second.buildingTypes.end()) continue;
            ItemFamily family = kind->second.cropOutputFamily;
            if (section != BuildingsSectionEnum::Farming) {
                const auto& factory = kind->second.factoryConfig;
                family =
                    factory && factory->outputItem ? ItemManager::GetFamily(*factory->outputItem) : ItemFamily::None;
            }
            if (family == ItemFamily::None) continue;
            families.insert(families.end(), list.size(), family);
        }
    }
    return families;
}

TaskID TaskMonitor::GetRandomAuxTaskForCustomer(std::int32_t posIndex) {
    UserData& user = User();
    std::vector<TaskID>& keys = user.activeAuxTasks;

    // More keys than data: some key is listed twice.
    if (keys.size() > user.activeAuxTasksData.size()) {
        std::vector<TaskID> unique;
        for (const TaskID& key : keys) {
            if (!Holds(unique, key)) unique.push_back(key);
        }
        keys = std::move(unique);
    }

    // Keys whose data is gone are dropped; the first key that no customer holds is the spare.
    std::optional<TaskID> spare;
    std::vector<TaskID> kept;
    for (const TaskID& key : keys) {
        if (!user.activeAuxTasksData.contains(GetTaskIDString(key))) continue;
        if (!spare && !IsAssignedToCustomers(key)) spare = key;
        kept.push_back(key);
    }
    keys = std::move(kept);

    // A customer restored to its slot takes its own order back, unless another customer stands with it too.
    bool restoring = false;
    if (posIndex >= 0) {
        const auto slot = user.npcByWalkInPosition.find(posIndex);
        if (slot != user.npcByWalkInPosition.end() && slot->second && Holds(keys, slot->second->taskID)) {
            if (!HeldByAnotherSlot(posIndex, slot->second->taskID)) return slot->second->taskID;
            restoring = true;
        }
    }
    if (!restoring && spare) return *spare;

    if (!auxTasksConfig) return TaskID{};
    const AuxTasksConfig& settings = *auxTasksConfig;
    std::optional<std::int32_t> topEasy;
    std::optional<std::int32_t> topMedium;
    for (const TaskID& key : keys) {
        auto& top = key.batchID == static_cast<std::int32_t>(AuxTaskType::Easy) ? topEasy : topMedium;
        top = std::max(top.value_or(key.taskID), key.taskID);
    }

    // The draws come in this order: easy or medium, the family, the producer's output, the level.
    const bool easy = static_cast<std::int32_t>(Draw(kPercent)) < settings.easyTaskProb;
    const TaskID key =
        easy ? TaskID{static_cast<std::int32_t>(AuxTaskType::Easy), topEasy ? *topEasy + 1 : 0, true}
             : TaskID{static_cast<std::int32_t>(AuxTaskType::Medium), topMedium ? *topMedium + 1 : 0, true};

    const std::vector<ItemFamily> families = WalkInCandidateFamilies();
    if (families.empty()) {
        spdlog::warn("* * * no crop field, factory or animal building stands: no walk-in order");
        return TaskID{};
    }
    const ItemFamily producerFamily = families[Draw(families.size())];
    const auto producer = ConfigMonitor::Instance()->GetBaseConfig(producerFamily);
    if (!producer || producer->items.empty() || !producer->items.front().producerSpawner ||
        producer->items.front().producerSpawner->itemVsProb.empty()) {
        spdlog::error("* * * family {} makes no walk-in order: its first level is no producer",
                      static_cast<std::int32_t>(producerFamily));
        return TaskID{};
    }
    const auto& outputs = producer->items.front().producerSpawner->itemVsProb;
    const ItemFamily family =
        ItemManager::GetFamily(outputs[Draw(outputs.size())].key.value_or(""));  // weights play no part

    const std::vector<std::int32_t>& levels = easy ? settings.easyTaskItemLevels : settings.mediumTaskItemLevels;
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    if (levels.empty() || !chain || chain->items.empty()) {
        spdlog::error("* * * no walk-in order for family {}", static_cast<std::int32_t>(family));
        return TaskID{};
    }
    const std::int32_t drawn = levels[Draw(levels.size())];
    const auto length = static_cast<std::int32_t>(chain->items.size());
    // A chain whose top level turns into a producer is asked for at most at the level below its top.
    const std::int32_t level =
        chain->childSpawner != ItemFamily::None && drawn >= length ? length - 1 : std::min(drawn, length);

    TaskInfoData data;
    data.order = 1;
    data.taskDescription = std::string(kWalkInDescription);
    data.itemsRequired = {ItemManager::GetItemID(family, level)};
    data.taskType = TaskType::Order;
    data.taskDifficulty = kWalkInDifficulty;
    keys.push_back(key);
    user.activeAuxTasksData[GetTaskIDString(key)] = std::move(data);
    return key;
}
