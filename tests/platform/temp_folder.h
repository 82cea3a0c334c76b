/*
 * Gives a test its own directory, named after the test, and builds paths inside it with operator/.
 */
#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace platform::testing {

class TempFolder {
public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vm-") + (test ? test->name() : "test") + "-XXXXXX";
        // Names of parameterized tests contain slashes, which would be taken for folders that do
        // not exist.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // mkdtemp writes the chosen name over the six X at the end, so it needs a modifiable
        // buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
