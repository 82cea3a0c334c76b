#pragma once
// The router keeps no players: a player's user id and game code are worked out from the device id alone, the same
// on every run and every machine.
#include <string>
#include <string_view>

namespace router {

// Sixteen lower-case hexadecimal digits.
std::string UserIdFor(std::string_view deviceId);

// Eight capitals and digits, leaving out those that are easily mistaken for one another (0, O, 1, I).
std::string GameCodeFor(std::string_view deviceId);

}  // namespace router
