#pragma once
// What one production slot of a factory is making, and when it is done.
#include <string>

#include "core/time/date_time.h"

class FactorySlot {
public:
    std::string processingID;
    DateTime processEndTime = kMinDateTime;
};
