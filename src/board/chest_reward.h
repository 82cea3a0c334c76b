#pragma once
// One rolled content of a board chest, still inside it.
#include <string>

class ChestReward {
public:
    std::string itemID;
    bool locked = false;  // always false as rolled; kept through save and load
};
