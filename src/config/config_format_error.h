#pragma once
// A configuration table that cannot be turned into its record: a key that its map would hold twice, or a part
// that the record cannot do without.
#include <stdexcept>
#include <string>

class ConfigFormatError : public std::runtime_error {
public:
    explicit ConfigFormatError(const std::string& what) : std::runtime_error(what) {}
};
