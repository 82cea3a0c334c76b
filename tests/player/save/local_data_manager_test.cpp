/*
 * Checks when the saved game is written, which copy of it is loaded and what is on disk when a
 * save is cut short. SavedGameFile offers encoded players and Start(), which plays a launch:
 * restart, hand over the server's answer, then allow saving. InterruptedSave adds the bytes before
 * and after one save and repeats that save in a traced child, where a callback decides at each
 * stop whether the child goes on, dies or meets a full disk. Most checks compare whole files, so a
 * half-written one cannot pass.
 */
#include "core/save/local_data_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/events.h"
#include "core/paths/paths.h"
#include "engine/render/log_capture.h"
#include "platform/files.h"
#include "save_run.h"
#include "traced_child.h"

namespace {

using engine::testing_support::LogCapture;
using traced_child::Act;
using traced_child::Stop;

class SavedGameFile : public ::testing::Test {
protected:
    static std::filesystem::path File() { return Paths::FilePaths::LOCAL_PLAYER_DATA(); }
    static LocalDataManager& Manager() { return *LocalDataManager::Instance(); }
    static std::vector<std::uint8_t> FileBytes() {
        // A missing file gives the same empty vector as an empty one.
        return platform::ReadFile(File()).value_or(std::vector<std::uint8_t>{});
    }

    // The names in the saved game's folder.
    static std::vector<std::string> Folder() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
            names.push_back(entry.path().filename());
        }
        // Directory entries come in no fixed order, so they are sorted before a test compares them
        // with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The file as an earlier run left it.
    static void LeaveFile(const std::vector<std::uint8_t>& bytes) {
        // The folder may be missing, as after the remove_all() in the test of kept files. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(platform::EnsureFolder(File().parent_path()));
        ASSERT_TRUE(platform::ReplaceFile(File(), bytes));
    }

    // A saved game of a player with `coins`, and with `itemID` on the board.
    static std::vector<std::uint8_t> Player(std::int64_t coins, const std::string& itemID = "27-1") {
        UserData user(PlayerConfigs().GetTasksConfig(), PlayerConfigs().GetCommonInfoConfig());
        user.coins = coins;
        auto item = std::make_shared<ItemData>();
        // The fixtures know "27-1". An id they do not know, such as "99-1", makes the decoder skip
        // the item.
        item->itemID = itemID;
        user.tileData[Cell{1, 2, 0}] = item;
        return SaveRun::Encode(user);
    }

    static std::int64_t Coins(const std::vector<std::uint8_t>& bytes) {
        // Reads without verifying, so it may only be given a whole saved game; an empty vector has
        // no root to follow.
        return packets::GetGamePlayDataFBS(bytes.data())->User()->Coins();
    }

    // A new start on the data folder, whose saved game the server hands back as it was sent, or not at all.
    bool Start(bool serverSendsItBack) {
        // The order is that of a launch: the restart comes first, so the manager asked below is
        // the one that finds the file on disk.
        run.Restart();
        const auto* held = Manager().GetGamePlayData();
        // The held bytes are copied, so the manager gets an answer that does not point into its
        // own buffer. When the file is missing or does not verify, nothing is held and the
        // server's answer is empty too.
        const std::vector<std::uint8_t> sent = held ? *held : std::vector<std::uint8_t>{};
        const bool decoded = Manager().UpdateLocalGamePlayData(serverSendsItBack ? sent : std::vector<std::uint8_t>{});
        // Until this is set, saves are cancelled, as the first test below shows.
        Manager().canSaveLocalData = true;
        return decoded;
    }

    SaveRun run;
};

TEST_F(SavedGameFile, NothingIsSavedBeforeTheBoardStarts) {
    LogCapture log;
    // The result is not used; the call makes sure that there is a manager before the world pauses.
    Manager();
    run.world().SetPaused(true);
    run.world().SetPaused(false);
    EXPECT_FALSE(Manager().LocalGamePlayDataExists());
    EXPECT_EQ(log.Count("Save cancelled"), 2);
}

TEST_F(SavedGameFile, EveryTripToTheBackgroundWritesTheWholeState) {
    // Needed before the pause, or the two events checked below would not reach the log.
    SaveRun::ReadyAnalytics();
    Manager().canSaveLocalData = true;
    run.data().coins = 5;
    run.world().SetPaused(true);
    EXPECT_EQ(Coins(FileBytes()), 5);
    EXPECT_EQ(run.EventNames(), (std::vector<std::string>{"session_close", "num_merges"}));
    run.world().SetPaused(false);
    run.data().coins = 9;
    run.world().SetPaused(true);
    EXPECT_EQ(Coins(FileBytes()), 9);
    // The file was new to this run and nothing had to be kept, so neither a kept copy nor a
    // temporary file may stand beside it.
    EXPECT_EQ(Folder(), std::vector<std::string>{"player_data2.bin"});
    EXPECT_EQ(Manager().GetGamePlayData(), nullptr) << "a write does not change the saved game held for the start";
}

TEST_F(SavedGameFile, OnlyASavedGameThatVerifiesIsHeldAndSent) {
    const auto saved = Player(33);
    LeaveFile(saved);
    run.Restart();
    ASSERT_NE(Manager().GetGamePlayData(), nullptr);
    EXPECT_EQ(*Manager().GetGamePlayData(), saved);
    EXPECT_FALSE(Manager().UpdateLocalGamePlayData({})) << "no saved game from the server";
    EXPECT_EQ(*Manager().GetGamePlayData(), saved) << "the file's stays held";

    // With nine bytes cut from its end the file no longer verifies. It still counts as existing,
    // so existence alone does not promise a saved game to load.
    LeaveFile(std::vector<std::uint8_t>(saved.begin(), saved.end() - 9));
    run.Restart();
    EXPECT_TRUE(Manager().LocalGamePlayDataExists());
    EXPECT_EQ(Manager().GetGamePlayData(), nullptr);
}

TEST_F(SavedGameFile, TheServersCopyIsDecodedOrGivesWayToASoundLocalOne) {
    RaiseCounter queueRefreshes(events::SetRewardQueue);
    ASSERT_TRUE(Manager().UpdateLocalGamePlayData(Player(41)));
    EXPECT_EQ(run.data().coins, 41);
    EXPECT_EQ(queueRefreshes.count, 1);

    // Seven equal bytes cannot verify as a saved game, so the outcome depends on the local file
    // alone: without one nothing is decoded, with one its 33 coins are loaded.
    const auto damaged = std::vector<std::uint8_t>(7, 0xEE);
    run.Restart();
    EXPECT_FALSE(Manager().UpdateLocalGamePlayData(damaged)) << "nothing on the device either";

    LeaveFile(Player(33));
    run.Restart();
    ASSERT_TRUE(Manager().UpdateLocalGamePlayData(damaged));
    EXPECT_EQ(run.data().coins, 33);
}

TEST_F(SavedGameFile, AFileThisRunDidNotLoadInFullIsKeptBeforeItIsReplaced) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        // Whether the first save must keep the old file. That is so whenever something in it did
        // not reach the running game: unreadable bytes, a skipped item, or a load that never
        // happened. Overwriting it would lose that part for good.
        bool serverSendsItBack;
        bool kept;
    } cases[] = {
        {"loaded in full", Player(1), true, false},
        {"damaged", std::vector<std::uint8_t>(Player(2).size() / 2, 0x5A), true, true},
        {"an entry skipped", Player(3, "99-1"), true, true},
        {"no saved game from the server", Player(4), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the kept file of the case before, which would otherwise be found under number 1.
        std::filesystem::remove_all(File().parent_path());
        LeaveFile(c.file);
        Start(c.serverSendsItBack);
        run.data().coins = 500;
        ASSERT_TRUE(Manager().WriteGamePlayData());
        // The second save replaces a file this run wrote itself, so there is nothing left to keep.
        ASSERT_TRUE(Manager().WriteGamePlayData());
        EXPECT_EQ(Coins(FileBytes()), 500);
        const auto kept = LocalDataManager::KeptPath(File(), 1);
        EXPECT_EQ(std::filesystem::exists(kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(platform::ReadFile(kept), c.file);
        }
        EXPECT_FALSE(std::filesystem::exists(LocalDataManager::KeptPath(File(), 2))) << "the second save keeps nothing";
    }
}

TEST_F(SavedGameFile, AKeptFileNeverTakesTheNameOfAnEarlierOne) {
    LeaveFile(Player(1));
    Start(false);
    ASSERT_TRUE(Manager().WriteGamePlayData());
    // The file on disk is now the first run's save, and this run does not load it either, so it
    // goes to the next free number.
    Start(false);
    ASSERT_TRUE(Manager().WriteGamePlayData());
    EXPECT_EQ(Folder(),
              (std::vector<std::string>{"player_data2.bin", "player_data2.kept-1.bin", "player_data2.kept-2.bin"}));
    // The first kept file still holds its 1 coin, so the second did not overwrite it.
    EXPECT_EQ(Coins(*platform::ReadFile(LocalDataManager::KeptPath(File(), 1))), 1);
}

// The save of a player who now holds 777 coins over a file holding 100, as a run that loaded that file in full.
class InterruptedSave : public SavedGameFile {
protected:
    // The old file is loaded in full, so a save keeps no copy and the folder holds one file. One
    // undisturbed save then gives the bytes that later saves are compared with. This works because
    // each child starts from the same state in the test and so writes the same bytes.
    void SetUp() override {
        old = Player(100);
        LeaveFile(old);
        ASSERT_TRUE(Start(true));
        run.data().coins = 777;
        const auto whole = Save([](Stop&) { return Act::Go; });
        ASSERT_EQ(whole.exitCode, 0);
        saved = FileBytes();
        ASSERT_EQ(Coins(saved), 777);
        stops = whole.stops;
    }

    // The save runs in a child, so killing it leaves the test itself alive. Its exit code is 0
    // when the save reports success and 1 when it reports failure.
    static traced_child::End Save(const std::function<Act(Stop&)>& decide) {
        return traced_child::Run([] { return Manager().WriteGamePlayData() ? 0 : 1; }, decide);
    }

    void Restore() const { ASSERT_TRUE(platform::ReplaceFile(File(), old)); }

    // The first argument of write is the descriptor. 0 to 2 are the standard streams, so log
    // output is not taken for the saved game.
    static bool WritesTheFile(const Stop& stop) { return stop.call == SYS_write && stop.arg[0] > 2; }

    // Ends the kill loop even if no run ever gets through.
    static constexpr int kMostStops = 100'000;

    std::vector<std::uint8_t> old;
    std::vector<std::uint8_t> saved;
    int stops = 0;
};

TEST_F(InterruptedSave, AKillAtAnyStepLeavesTheOldSavedGameOrTheNew) {
    // The count of stops moves a little from run to run (the allocator maps memory when it needs to), so the
    // kills go on until a run gets through.
    int leftOld = 0;
    int leftNew = 0;
    for (int k = 0; k < kMostStops; ++k) {
        SCOPED_TRACE(k);
        // Every round needs the old file back, since a kill after the rename has left the new one.
        Restore();
        const auto end = Save([k](Stop& stop) { return stop.index == k ? Act::Kill : Act::Go; });
        const auto now = FileBytes();
        ASSERT_TRUE(now == old || now == saved) << now.size() << " bytes";
        ++(now == old ? leftOld : leftNew);
        // A child that was not killed had no stop number k, so every step before it has had its
        // turn.
        if (!end.killed) break;
    }
    EXPECT_EQ(FileBytes(), saved) << "a run got through";
    EXPECT_GT(leftOld, 0);
    // The last run, which is not killed, adds one to this count itself, so only a number above one
    // proves that a kill came after the rename.
    EXPECT_GT(leftNew, 1) << "kills after the rename find the new saved game";
}

TEST_F(InterruptedSave, AWriteCutAfterAnyNumberOfBytesLeavesTheOldSavedGame) {
    // The upper end is included: even with all bytes written, the old file must still be in place,
    // because the rename has not happened yet.
    for (std::uint64_t bytes = 0; bytes <= saved.size(); ++bytes) {
        SCOPED_TRACE(bytes);
        Restore();
        bool cut = false;
        const auto end = Save([&](Stop& stop) {
            // A write stops twice, on entry and on return. On entry its length is cut to the
            // wanted number of bytes; on return the child is killed, so exactly that much has been
            // asked for and nothing later runs.
            if (!cut && stop.entry && WritesTheFile(stop)) {
                stop.arg[2] = std::min(stop.arg[2], bytes);
                cut = true;
            } else if (cut && !stop.entry && stop.call == SYS_write) {
                return Act::Kill;
            }
            return Act::Go;
        });
        ASSERT_TRUE(end.killed);
        EXPECT_EQ(FileBytes(), old);
    }
}

TEST_F(InterruptedSave, AFullDiskFailsTheSaveAndLeavesTheOldFileAlone) {
    const struct {
        const char* what;
        std::function<bool(const Stop&)> fails;
    } cases[] = {
        {"writing", WritesTheFile},
        {"flushing", [](const Stop& stop) { return stop.call == SYS_fsync; }},
        {"renaming",
         [](const Stop& stop) {
             // The C library may rename through any of these calls, so all three count.
             return stop.call == SYS_rename || stop.call == SYS_renameat || stop.call == SYS_renameat2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restore();
        bool failed = false;
        const auto end = Save([&](Stop& stop) {
            // Only the first matching call fails. Later calls go through, which lets the save
            // clean up after itself.
            if (failed || !stop.entry || !c.fails(stop)) return Act::Go;
            failed = true;
            return Act::FailWithFullDisk;
        });
        // Without this check, a case whose call is never made would not show that it tested
        // nothing.
        EXPECT_TRUE(failed);
        EXPECT_EQ(end.exitCode, 1) << "the save reports that it failed";
        EXPECT_EQ(FileBytes(), old);
        EXPECT_EQ(Folder(), std::vector<std::string>{"player_data2.bin"}) << "nothing is left beside it";
    }
}

}  // namespace
