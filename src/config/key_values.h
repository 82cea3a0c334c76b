#pragma once
// The generic pairs and the cell of the configuration files. A list of pairs keeps the file's order, duplicates
// included; nothing sorts, merges or validates pairs.
#include <cstdint>
#include <optional>
#include <string>

class IntKeyValue {
public:
    std::int32_t key = 0;
    std::int32_t value = 0;

    bool operator==(const IntKeyValue&) const = default;
};

class StringIntKeyValue {
public:
    std::optional<std::string> key;  // none when the file gives no key
    std::int32_t value = 0;

    bool operator==(const StringIntKeyValue&) const = default;
};

class Vector3IntValue {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    bool operator==(const Vector3IntValue&) const = default;
};
