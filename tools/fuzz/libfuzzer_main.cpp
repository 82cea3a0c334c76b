// The libFuzzer program of one target, named by VM_FUZZ_TARGET at build time.
#include <cstdio>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "fuzz_targets.h"

namespace {

const fuzzing::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);  // the game's log lines would cost more than the inputs
    target = fuzzing::FindTarget(VM_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target named %s\n", VM_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run({data, size});
    return 0;
}
