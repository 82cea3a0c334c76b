#include "player/rewards/roll_generator.h"

#include "engine/core/world.h"

namespace {

// Keeps the player's draws apart from those of other rules seeded from the same run.
constexpr std::uint64_t kRollSalt = 0x52'4F'4C'4C'53'00'00'01ULL;

struct RollState {
    bool seeded = false;
    std::mt19937_64 generator;
};

}  // namespace

std::mt19937_64& RollGenerator() {
    engine::World& world = engine::World::Current();
    RollState& state = world.Local<RollState>();
    if (!state.seeded) {
        state.generator.seed(world.GetHost().seed ^ kRollSalt);
        state.seeded = true;
    }
    return state.generator;
}

std::int32_t PercentDraw() {
    return std::uniform_int_distribution<std::int32_t>(0, 99)(RollGenerator());
}

std::size_t UniformIndex(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(RollGenerator());
}
