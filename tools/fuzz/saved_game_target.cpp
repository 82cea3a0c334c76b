// A saved game from outside (the server's copy in the user-get answer, or the file on the device), taken in by
// the saved-game file's keeper and decoded into a fresh player state, as the start-up does. What decodes must
// save again as a sound saved game which, at the next start, loads in full and saves again with nothing lost:
// otherwise each start would lose some of the player's progress. (The bytes themselves may differ: sets such as
// the discovered items are saved in no particular order.)
#include <memory>
#include <optional>
#include <vector>

#include "core/save/local_data_manager.h"
#include "core/seams/forward_calls.h"
#include "core/time/zr_time.h"
#include "fuzz_check.h"
#include "fuzz_run.h"
#include "fuzz_targets.h"
#include "player/player_configs.h"
#include "player/user_monitor.h"

namespace fuzzing {

namespace {

// The game clock of every run: 2026-01-01 00:00:00 UTC.
constexpr std::int64_t kServerUtcNanos = 1'767'225'600'000'000'000;

// A run's player as the start-up makes one before it decodes a saved game.
void FreshPlayer() {
    ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(kServerUtcNanos));
    ConfigStore& configs = PlayerConfigs();
    UserMonitor::Instance()->userData =
        std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
}

}  // namespace

void SavedGame(Input input) {
    std::optional<std::vector<std::uint8_t>> saved;
    {
        FuzzRun run;
        FreshPlayer();
        if (!LocalDataManager::Instance()->UpdateLocalGamePlayData(input)) return;
        saved = forward_calls::EncodeSavedGame();
        Expect(saved && forward_calls::SavedGameVerifies(*saved), "a decoded player saves as a sound saved game");
    }
    FuzzRun next;
    FreshPlayer();
    const std::optional<std::int32_t> skipped = forward_calls::DecodeSavedGame(*saved);
    Expect(skipped == 0, "a saved game of the game's own loads in full");
    const std::optional<std::vector<std::uint8_t>> again = forward_calls::EncodeSavedGame();
    Expect(again && again->size() == saved->size(), "a saved game of the game's own saves again whole");
}

}  // namespace fuzzing
