#pragma once
#include <string>
#include <string_view>

// The text in capitals: the Latin letters, with those of the accented Latin ranges that the game's languages use.
// Scripts without case are left as they are.
std::string UpperCase(std::string_view text);
