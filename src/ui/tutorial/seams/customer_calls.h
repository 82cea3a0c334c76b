#pragma once
// Where the tutorial's opening reaches the walk-in customers of the town: the first customer
// of a new player is made here and sent walking to the first spot.
#include <cstdint>
#include <vector>

#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace tutorial_customers {

// Makes the customer that carries `task` under `parent` and starts its walk from the first start to the first
// spot; false when no customer can be made here.
bool MakeFirstCustomer(engine::Object& parent, const TaskID& task,
                       const std::vector<engine::Handle<engine::Object>>& walkInStartPos,
                       const std::vector<engine::Handle<engine::Object>>& walkInEndPos,
                       const std::vector<engine::Handle<engine::Object>>& walkInParent);

// The customer standing or walking under `parent`, if any.
engine::Object* CustomerUnder(const engine::Object& parent);

}  // namespace tutorial_customers
