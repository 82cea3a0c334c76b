// A saved game from outside (the server's copy in the user-get answer, or the file on the device), taken in by
// the saved-game file's keeper and decoded into a fresh player state, as the start-up does. What decodes must
// save again as a sound saved game which, at the next start, loads in full and saves again the same: otherwise
// each start would lose or change some of the player's progress. "The same" is read in the saved game's text
// form, line for line in any order, as sets (the discovered items, the captions shown) are saved in no
// particular order.
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <flatbuffers/idl.h>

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

// The saved game's schema, read from the sources once.
flatbuffers::Parser& SavedGameSchema() {
    static flatbuffers::Parser parser;
    static const bool read = [] {
        parser.opts.allow_non_utf8 = true;  // texts from outside may hold any bytes; they are compared as they are
        std::ifstream file(VM_SCHEMA_DIR "/game_play_data.fbs");
        std::stringstream schema;
        schema << file.rdbuf();
        const char* includes[] = {VM_SCHEMA_DIR, nullptr};
        return parser.Parse(schema.str().c_str(), includes, "game_play_data.fbs");
    }();
    Expect(read, "the saved game's schema reads");
    return parser;
}

// The text form of a saved game, its lines sorted.
std::vector<std::string> SortedTextLines(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    Expect(flatbuffers::GenerateText(SavedGameSchema(), bytes.data(), &text), "a saved game has a text form");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == ',') line.pop_back();  // the last of a list has no comma
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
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
    Expect(again && SortedTextLines(*again) == SortedTextLines(*saved),
           "a saved game of the game's own saves again the same");
}

}  // namespace fuzzing
