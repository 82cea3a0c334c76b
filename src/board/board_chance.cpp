/*
 * Keeps one generator in the current world, seeded on first use; later calls continue the same
 * sequence instead of restarting it.
 */
#include "board/board_chance.h"

#include "core/run_host.h"
#include "engine/core/world.h"

std::mt19937_64& BoardChance() {
    struct Kept {
        bool seeded = false;
        std::mt19937_64 generator;
    };
    Kept& kept = engine::World::Current().Local<Kept>();
    if (!kept.seeded) {
        kept.generator.seed(run_host::Current().seed ^ 0x6d65726765ULL);
        kept.seeded = true;
    }
    return kept.generator;
}
