#pragma once
// Owns the saved-game file: reads it when made, holds the saved game for the start-up (the user get sends it,
// the board scene looks at it), takes the server's copy in its place and has it decoded into the player state,
// and writes the whole player state over the file each time the app goes to the background once the board scene
// has started. Nothing is written on quit.
//
// A saved game is held only when it verifies, so a damaged file is never sent. The file is replaced whole, so a
// write cut short or a full disk leaves the old saved game in place. Before a save replaces a file that this run
// did not load in full (it was damaged, entries of it were skipped, or no saved game was decoded at all), the old
// file is kept beside it under a name of its own, "player_data2.kept-1.bin" and on.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/services/singleton.h"
#include "engine/core/signal.h"

class LocalDataManager : public Singleton<LocalDataManager> {
public:
    // Set by the board scene when it starts; never cleared.
    bool canSaveLocalData = false;
    // Raised as the app goes to the background, just before the save, for state still to be settled in the
    // player record (a payment that a running sequence has not yet made).
    engine::Signal<> beforeSave;

    // Reads the file unless a saved game is held already.
    void Initialise();
    // Holds the file's saved game when the file exists and verifies.
    void ReadGamePlayData();
    // The bytes of the held saved game, verified: the file's, or the server's once one has come. Null when none.
    const std::vector<std::uint8_t>* GetGamePlayData() const { return gamePlayData_ ? &*gamePlayData_ : nullptr; }
    bool LocalGamePlayDataExists() const;
    void DeleteGamePlayData();

    // The server's saved game, from the user-get answer: held in place of the file's and decoded into the player
    // state, after which "set-reward-queue" is raised. No bytes: nothing happens. Bytes that do not verify are
    // logged and the file's saved game, when one is held, is decoded instead. Answers whether a saved game was
    // decoded; when not, the player starts afresh.
    bool UpdateLocalGamePlayData(std::span<const std::uint8_t> bytes);
    // The server holds no saved game of this player: none is held any more either, so the board starts a new
    // game. The file stays, and is kept beside before the first save replaces it.
    void ForgetGamePlayData() { gamePlayData_.reset(); }

    // Encodes the whole player state and replaces the file with it. False, logged, when there is no player state
    // or the file could not be replaced; the old file then stays as it was.
    bool WriteGamePlayData();

    // Where the old file goes before a save replaces one that this run did not load in full.
    static std::filesystem::path KeptPath(const std::filesystem::path& file, std::int32_t n);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool Decode(std::span<const std::uint8_t> bytes);
    bool KeepUnloadedFile(const std::filesystem::path& file);

    std::optional<std::vector<std::uint8_t>> gamePlayData_;
    bool fileDamaged_ = false;   // the file did not verify when it was read
    bool loadedInFull_ = false;  // a saved game was decoded with nothing skipped, or the file is this run's own
};
