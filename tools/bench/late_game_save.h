#pragma once
// A player far into the game, written as the saved game and the preferences the real game reads at start: every
// area open, every building kind standing built on each of its places, the top level, the town's decorations
// repaired (every order batch but the last done), and the board's cells filled with items in pairs that merge.
#include <cstdint>
#include <filesystem>

#include <glm/vec2.hpp>

namespace bench {

struct LateGameSave {
    std::filesystem::path dataFolder;   // emptied first
    std::filesystem::path assetFolder;  // empty: found as the program finds it
    glm::ivec2 screen{1140, 640};
    int boardItems = -1;  // items on the board, from its first cell on; below zero: every cell
};

// Writes the saved game; returns the number of items put on the board, or -1 when the game could not save.
int WriteLateGameSave(const LateGameSave& save);

}  // namespace bench
