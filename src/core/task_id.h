#pragma once
// The key of an order. A configured order has a batch of 1 or more (its batch's position + 1); a walk-in
// customer's generated order has -1 (easy) or -2 (medium). Repeated configured orders carry task numbers
// r × 1000 + n. Two keys are equal when batch and task are; whether a walk-in customer holds the order does not
// count.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct TaskID {
    std::int32_t batchID = 0;
    std::int32_t taskID = 0;
    bool assignedToWIC = false;  // generated for a walk-in customer

    friend bool operator==(const TaskID& a, const TaskID& b) { return a.batchID == b.batchID && a.taskID == b.taskID; }

    // taskID + 97 × batchID in 32-bit arithmetic that wraps instead of overflowing.
    std::int32_t Hash() const {
        const auto sum = static_cast<std::uint32_t>(taskID) + 97u * static_cast<std::uint32_t>(batchID);
        return static_cast<std::int32_t>(sum);
    }

    // The text form: batch, a comma and task ("3,2").
    std::string ToString() const { return std::to_string(batchID) + "," + std::to_string(taskID); }
};

template <>
struct std::hash<TaskID> {
    std::size_t operator()(const TaskID& key) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.Hash()));
    }
};
