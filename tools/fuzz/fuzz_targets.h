#pragma once
// The fuzz targets: each takes one input as the game takes bytes from outside and runs it through the game's own
// code. A fault is a crash, a sanitizer report, or a promise of that code broken, which aborts with a line that
// says which. The libFuzzer programs of the fuzz preset and the replay test of what they found call the same
// entries, so a found input keeps being checked by every build.
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzzing {

using Input = std::span<const std::uint8_t>;

// One frame from the router, delivered to the game's link on an open socket.
void Frame(Input frame);
// A downloaded configuration file: the first byte names its kind (the ConfigType number, modulo the count of
// numbers), the rest is the file the store finds in the data folder.
void ConfigurationFile(Input input);
// A saved game, as the server's copy in the user-get answer.
void SavedGame(Input savedGame);
// A preference file: the first byte says which (even: the plain file, odd: the enciphered one), the rest is
// its text.
void PreferenceText(Input input);

struct Target {
    std::string_view name;
    void (*run)(Input);
};

// Every target, by the name that its program and its folder of found inputs carry.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

}  // namespace fuzzing
