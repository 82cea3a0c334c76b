#pragma once
// The orders: configured orders in batches, the settings of the orders generated for walk-in customers, and the
// walk-in characters. Batch b sits at position b - 1 of `tasksByBatch`, order p at position p - 1 of its batch.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config_type.h"
#include "config/task_type.h"

class RewardsByTaskDifficulty {
public:
    std::int32_t taskDifficulty = 0;
    std::int32_t xp = 0;
    std::int32_t coins = 0;
};

// The data of one order, configured or generated.
class TaskInfoData {
public:
    std::int32_t order = 0;  // position within its batch, counted from 1
    std::optional<std::string> taskDescription;
    std::vector<std::string> itemsRequired;  // an id listed n times asks for n such items
    std::vector<std::string> rewardItems;
    TaskType taskType = TaskType::None;
    std::int32_t taskDifficulty = 0;  // a TaskDifficulty number
};

class TaskBatch {
public:
    std::int32_t batchID = 0;  // as stored; batches are addressed by position
    std::vector<TaskInfoData> tasks;
};

class TasksConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::int32_t taskBarTaskLimit = 0;  // active orders the order list keeps
    std::vector<RewardsByTaskDifficulty> rewardsByTaskDifficulty;
    std::vector<TaskBatch> tasksByBatch;
};

class AuxTasksConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    bool enabled = false;
    std::int32_t interval = 0;
    std::int32_t maxTasks = 0;
    std::int32_t maxTasksAfterConfigTasks = 0;
    std::int32_t easyTaskProb = 0;  // percent
    std::int32_t easyTaskEnergyReq = 0;
    std::int32_t mediumTaskEnergyReq = 0;
    std::vector<std::int32_t> easyTaskItemLevels;
    std::vector<std::int32_t> mediumTaskItemLevels;
    std::vector<RewardsByTaskDifficulty> rewardsByTaskDifficulty;  // row 0: easy orders; row 1: medium orders
};

class WalkInTasksConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    std::vector<std::string> characters;
};
