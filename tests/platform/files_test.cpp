/*
 * Tests whole-file replacement, reading and the search for the asset folder on the real file
 * system. Names lists what a folder holds, which shows whether ReplaceFile left a temporary file
 * next to its target, and FileSizeLimit makes a write fail partway. The size limit and the
 * environment variable belong to the whole process, so whoever changes them here puts them back.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// Sorted because directory_iterator promises no order, so callers can compare with a fixed list.
// Hidden files are listed too, which is how leftovers show up.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Lets this process write files of at most `bytes` bytes, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with an ordinary error that the tested code can handle.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers the soft limit alone. An unprivileged process cannot raise a hard limit again, so
        // lowering that one would keep the destructor from restoring it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

TEST(ReplaceFile, WritesTheWholeFileAndLeavesNothingBeside) {
    TempFolder folder;
    const auto file = folder / "save.bin";
    ASSERT_TRUE(ReplaceFile(file, std::string_view("first")));
    // Zeros in the middle and at the end show that the content is handled by length and not as a C
    // string.
    const std::vector<std::uint8_t> second = {0, 1, 2, 255, 0};
    ASSERT_TRUE(ReplaceFile(file, second));
    EXPECT_EQ(ReadFile(file), second);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.bin"});
}

TEST(ReplaceFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "save.bin";
    const std::string old(1000, 'o');
    ASSERT_TRUE(ReplaceFile(file, old));
    {
        // The 65536 new bytes exceed the 4096 allowed, so the write starts and then fails. The
        // inner scope lifts the limit again before the checks.
        FileSizeLimit diskFull(4096);
        EXPECT_FALSE(ReplaceFile(file, std::string(64 * 1024, 'n')));
    }
    EXPECT_EQ(ReadTextFile(file), old);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"save.bin"});
}

TEST(ReplaceFile, ClearsWhatAKilledWriterLeftBesideButNotALiveOnesFile) {
    TempFolder folder;
    const auto file = folder / "save.bin";
    // A process id far above any the kernel hands out stands for a writer that died mid-write.
    ASSERT_TRUE(ReplaceFile(folder / ".save.bin.new-2147483646-0", std::string_view("half")));
    // The parent's id belongs to another running process, so a file named after it counts as still
    // in use and must stay.
    const std::string live = ".save.bin.new-" + std::to_string(::getppid()) + "-3";
    ASSERT_TRUE(ReplaceFile(folder / live, std::string_view("busy")));
    ASSERT_TRUE(ReplaceFile(file, std::string_view("whole")));
    // The live writer's file comes first because '.' sorts before 's'.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{live, "save.bin"}));
}

TEST(ReplaceFile, FailsIntoAMissingFolderOrOverAFolder) {
    TempFolder folder;
    EXPECT_FALSE(ReplaceFile(folder / "missing/save.bin", std::string_view("x")));
    std::filesystem::create_directory(folder / "taken");
    EXPECT_FALSE(ReplaceFile(folder / "taken", std::string_view("x")));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"taken"});
}

TEST(ReadFile, AnswersNothingForAMissingFileOrAFolder) {
    TempFolder folder;
    EXPECT_FALSE(ReadFile(folder / "missing"));
    EXPECT_FALSE(ReadFile(folder.Path()));
    ASSERT_TRUE(ReplaceFile(folder / "empty", std::string_view()));
    // An empty file gives an empty vector, which is a different answer from the nothing given for
    // a missing file.
    EXPECT_EQ(ReadFile(folder / "empty"), std::vector<std::uint8_t>{});
}

TEST(FindAssetFolder, TheEnvironmentOverridesTheProgramsPlace) {
    ASSERT_NE(std::getenv("VM_ASSET_DIR"), nullptr) << "the tests run with VM_ASSET_DIR set";
    EXPECT_EQ(FindAssetFolder(), std::filesystem::path(std::getenv("VM_ASSET_DIR")));
    // Copied into a string, because the pointer from getenv need not stay valid after unsetenv.
    const std::string saved = std::getenv("VM_ASSET_DIR");
    unsetenv("VM_ASSET_DIR");
    const auto beside = FindAssetFolder();
    setenv("VM_ASSET_DIR", saved.c_str(), 1);
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // Without the variable, the folder is looked for beside the program's own folder:
    // /x/bin/program gives /x/assets.
    EXPECT_EQ(beside, (program.parent_path().parent_path() / "assets").lexically_normal());
}

}  // namespace
}  // namespace platform
