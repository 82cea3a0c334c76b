/*
 * Fills a new player's record from the configuration and keeps the class-wide state in the current
 * world, so replacing the record leaves that state in place.
 */
#include "player/user_data.h"

#include <spdlog/spdlog.h>

#include "engine/core/world.h"

UserData::ClassWide& UserData::Shared() {
    return engine::World::Current().Local<ClassWide>();
}

UserData::UserData(std::shared_ptr<const TasksConfig> tasks, std::shared_ptr<const CommonInfoConfig> commonInfo)
    : tasksConfig(std::move(tasks)), commonInfoConfig(std::move(commonInfo)) {
    spdlog::info("* * * UserData");
    if (commonInfoConfig) {
        Shared().defaultMaxEnergy = commonInfoConfig->maxEnergy;
        defaultRefillTime = commonInfoConfig->refillRate;
    }
    // Reads the ceiling and refill time set above: with energy 0, a ceiling of 150 and 90 seconds
    // per point, the timer starts at 90.
    refillTimer = energy < Shared().defaultMaxEnergy ? static_cast<float>(defaultRefillTime) : 0.0f;

    if (tasksConfig && !tasksConfig->tasksByBatch.empty()) {
        const auto count = static_cast<std::int32_t>(tasksConfig->tasksByBatch.front().tasks.size());
        for (std::int32_t task = 1; task <= count; ++task) activeTasks.push_back(TaskID{1, task, false});
    }
    unlockedAreas = {0, 1};
    // Indexing the map inserts each key with an empty value, which marks the position as free.
    for (std::int32_t position = 0; position < kWalkInPositions; ++position) npcByWalkInPosition[position];
}
