#pragma once
// A configuration file shipped with the game is missing or damaged, so the game cannot start. The message names
// the file and says what is wrong with it.
#include <stdexcept>
#include <string>

class ShippedConfigError : public std::runtime_error {
public:
    explicit ShippedConfigError(const std::string& what) : std::runtime_error(what) {}
};
