#pragma once
// What one active order asks of the board: its items and the energy they stand for. The hints for stuck players
// and the shop weigh orders by it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/task_id.h"

class TaskInfo {
public:
    std::int32_t batchID = 0;
    std::int32_t taskID = 0;
    std::vector<std::string> itemsRequired;
    std::int32_t energyRequired = 0;  // the sum over the items of 2^(level - 1)

    TaskID GetTaskID() const { return TaskID{batchID, taskID, false}; }
};
