/*
 * Keeps the table that pairs each fuzz target's name with its function.
 */
#include "fuzz_targets.h"

#include <array>

namespace fuzzing {

namespace {

constexpr std::array kTargets{
    Target{"frames", &Frame},
    Target{"config", &ConfigurationFile},
    Target{"prefs", &PreferenceText},
    Target{"savegame", &SavedGame},
};

}  // namespace

std::span<const Target> Targets() {
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) return &target;
    }
    // Names must match exactly; an unknown one gives null, which the caller must test for.
    return nullptr;
}

}  // namespace fuzzing
