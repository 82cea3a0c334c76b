#pragma once
// A walk-in customer standing at a queue position, with the order it carries.
#include <string>

#include "core/task_id.h"

class WalkInTaskPos {
public:
    std::string characterName;
    TaskID taskID;  // a generated order has a negative batch
};
