// Each input a fuzzer found once crashed the game's code, leaked, or broke one of its promises; run again
// through the same entry, every one must now pass. The folder of an input names its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <spdlog/spdlog.h>

#include "fuzz_targets.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

TEST(FoundInputs, PassTheirTargets) {
    const auto level = spdlog::get_level();
    spdlog::set_level(spdlog::level::off);  // the inputs are made to be refused, noisily
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(VM_FOUND_INPUTS)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        const fuzzing::Target* target = fuzzing::FindTarget(folder.filename().string());
        ASSERT_NE(target, nullptr) << "no fuzz target named " << folder.filename();
        std::vector<fs::path> inputs;
        for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            const auto bytes = platform::ReadFile(input);
            ASSERT_TRUE(bytes.has_value());
            target->run(*bytes);
        }
    }
    spdlog::set_level(level);
}

}  // namespace
