#include "town/customers/customer_draws.h"

#include <cstdint>
#include <random>

#include "engine/core/world.h"

namespace customer_draws {

namespace {

constexpr std::uint64_t kDrawSalt = 0x5c0ffee7a11c0u;  // keeps these draws apart from the run's others

struct Draws {
    bool seeded = false;
    std::mt19937_64 generator;
};

}  // namespace

std::size_t Below(std::size_t count) {
    if (count == 0) return 0;
    engine::World& world = engine::World::Current();
    Draws& draws = world.Local<Draws>();
    if (!draws.seeded) {
        draws.generator.seed(world.GetHost().seed ^ kDrawSalt);
        draws.seeded = true;
    }
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(draws.generator);
}

}  // namespace customer_draws
