#pragma once
// The kind of an order. A Task repairs a ruined decoration of the town; every other value is a customer order.
#include <cstdint>

enum class TaskType : std::int32_t {
    None = 0,
    Task = 1,
    Order = 2,
};
