/*
 * Checks that a DataFolder makes its folder, holds it against other holders for as long as the
 * object lives, and refuses places it can't use with a StartupError. StartupMessage turns such a
 * refusal into text, while the last test covers how the folder is chosen from the environment.
 */
#include "platform/data_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/startup_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

// Takes the folder and lets go of it at once, since data ends with the try block; an empty result
// means the folder could be held.
std::string StartupMessage(const std::filesystem::path& folder) {
    try {
        DataFolder data(folder);
    } catch (const StartupError& error) {
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        EXPECT_NE(error.ExitStatus(), 0);
        return error.what();
    }
    return "";
}

TEST(DataFolder, IsMadeWhenMissing) {
    TempFolder temp;
    const DataFolder data(temp / "a/b/vellamoor");
    EXPECT_TRUE(std::filesystem::is_directory(data.Path()));
}

TEST(DataFolder, RefusesASecondHolderUntilTheFirstLetsGo) {
    TempFolder temp;
    {
        const DataFolder first(temp.Path());
        EXPECT_THAT(StartupMessage(temp.Path()), HasSubstr("another game is already running on the data folder"));

        // Another process is refused as well.
        const pid_t child = fork();
        if (child == 0) {
            try {
                DataFolder second(temp.Path());
            } catch (const StartupError&) {
                // _exit skips destructors and exit handlers, so the child doesn't clean up the
                // temp folder or the test state it copied from the parent. Status 3 means refused,
                // 0 means it got in.
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
    }
    // first is gone with its block, so the same folder can be held again.
    EXPECT_EQ(StartupMessage(temp.Path()), "");
}

TEST(DataFolder, APlaceThatCannotBeAFolderGivesOneClearLine) {
    TempFolder temp;
    ASSERT_TRUE(ReplaceFile(temp / "file", std::string_view("x")));
    // A plain file stands where a folder is needed, once as a parent and once as the place itself.
    EXPECT_THAT(StartupMessage(temp / "file/sub"), HasSubstr("cannot make the data folder"));
    EXPECT_THAT(StartupMessage(temp / "file"), HasSubstr("cannot make the data folder"));
}

TEST(DataFolder, AReadOnlyFolderIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold root back";
    TempFolder temp;
    std::filesystem::create_directory(temp / "ro");
    std::filesystem::permissions(temp / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THAT(StartupMessage(temp / "ro"), HasSubstr("is not writable"));
    std::filesystem::permissions(temp / "ro", std::filesystem::perms::owner_all);
}

TEST(DataFolder, ResolvesTheChosenFolderThenXdgThenHome) {
    const auto saved = [](const char* name) {
        // Copied into a string because setenv may overwrite what getenv points to.
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");

    setenv("XDG_DATA_HOME", "/x/data", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(DataFolder::Resolve("/chosen"), "/chosen");
    EXPECT_EQ(DataFolder::Resolve(""), "/x/data/vellamoor");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(DataFolder::Resolve(""), "/h/.local/share/vellamoor");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Resolve(""), "/h/.local/share/vellamoor");

    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that was unset is removed again, not left empty.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
}  // namespace platform
