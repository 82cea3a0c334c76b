#pragma once
// What the screen fixtures share: a fresh data folder for each test and the frame written as a picture.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/harness.h"

namespace testing_support {

// An emptied folder below the temporary folder's `group`, named after the running test and `name`.
inline std::filesystem::path FreshTestFolder(std::string_view group, const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::path(::testing::TempDir()) / group /
                     (std::string(test->test_suite_name()) + "." + test->name() + "." + name);
    std::filesystem::remove_all(dir);
    return dir;
}

// Writes the next frame to `name`.png in the folder VM_SHOTS names, else in `fallback` below the temporary
// folder; false when no drawing context can be had here.
inline bool WriteShot(app::Harness& harness, std::string_view fallback, const std::string& name) {
    const char* chosen = std::getenv("VM_SHOTS");
    const auto folder =
        chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(::testing::TempDir()) / fallback;
    std::filesystem::create_directories(folder);
    return harness.Screenshot(folder / (name + ".png"));
}

}  // namespace testing_support
