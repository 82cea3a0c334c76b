#pragma once
// What the making of a board item takes besides its cell and id: the state of a chest, a locked box, a bubble or
// a producer. Plain items leave it as it stands.
#include <optional>
#include <string>
#include <vector>

#include "board/chest_reward.h"
#include "config/lock_level.h"
#include "core/time/date_time.h"

struct ItemState {
    DateTime chestOpenEndTime = kMinDateTime;
    std::optional<std::vector<ChestReward>> chestRewards;
    std::optional<std::string> duplicateBubbleID;
    std::optional<std::string> lockedItemID;
    LockLevel lockedLevel = LockLevel::None;
    std::optional<std::vector<std::string>> producerProductIDs;  // taken from the saved game only
};
