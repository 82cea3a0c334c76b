/*
 * Carries the saved game between the file, memory and the player state. Waking reads the file and
 * holds its bytes only when they verify; the server's answer may then take their place and is
 * decoded into the player record. Going to the background encodes that record and replaces the
 * file. Two flags join these steps: damage found on reading, and a decode with nothing skipped,
 * decide whether a save must first set the old file aside.
 */
#include "core/save/local_data_manager.h"

#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/seams/forward_calls.h"
#include "platform/files.h"

namespace {

std::filesystem::path SavedGamePath() {
    return Paths::FilePaths::LOCAL_PLAYER_DATA();
}

}  // namespace

void LocalDataManager::Awake() {
    Singleton<LocalDataManager>::Awake();
    Initialise();
}

void LocalDataManager::Initialise() {
    if (!gamePlayData_) ReadGamePlayData();
}

void LocalDataManager::ReadGamePlayData() {
    const std::filesystem::path file = SavedGamePath();
    auto bytes = platform::ReadFile(file);
    fileDamaged_ = false;
    // No bytes can mean a missing file or an unreadable one; the existence check tells a fresh
    // start from a file that must be kept.
    if (!bytes) {
        fileDamaged_ = LocalGamePlayDataExists();  // there, but it cannot be read
        if (fileDamaged_) spdlog::warn("the saved game {} cannot be read", file.string());
        return;
    }
    if (!forward_calls::SavedGameVerifies(*bytes)) {
        spdlog::warn("the saved game {} is damaged ({} bytes); it is not sent", file.string(), bytes->size());
        fileDamaged_ = true;
        return;
    }
    gamePlayData_ = std::move(*bytes);
}

bool LocalDataManager::LocalGamePlayDataExists() const {
    std::error_code error;
    return std::filesystem::exists(SavedGamePath(), error);
}

void LocalDataManager::DeleteGamePlayData() {
    // A file that is already gone is no error. The bytes held in memory and the two flags stay as
    // they are.
    std::error_code error;
    std::filesystem::remove(SavedGamePath(), error);
    if (error) spdlog::warn("cannot delete the saved game: {}", error.message());
}

bool LocalDataManager::UpdateLocalGamePlayData(std::span<const std::uint8_t> bytes) {
    spdlog::info("* * * UpdateLocalGamePlayData");
    if (bytes.empty()) {
        spdlog::info("* * * localGamePlayData nil");
        return false;
    }
    if (!forward_calls::SavedGameVerifies(bytes)) {
        spdlog::warn("the server's saved game ({} bytes) is damaged", bytes.size());
        if (!gamePlayData_) return false;
        spdlog::warn("the saved game on the device is used instead");
        return Decode(*gamePlayData_);
    }
    // Copied, since the span belongs to the caller, and held from here on even when the decode
    // fails.
    gamePlayData_ = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    return Decode(*gamePlayData_);
}

bool LocalDataManager::Decode(std::span<const std::uint8_t> bytes) {
    const std::optional<std::int32_t> skipped = forward_calls::DecodeSavedGame(bytes);
    if (!skipped) return false;
    if (*skipped > 0) spdlog::warn("the saved game loaded without {} of its entries", *skipped);
    // Damage seen on reading outlasts a good server copy: 0 skipped with a damaged file still
    // gives false, so the next save keeps that file before replacing it.
    loadedInFull_ = *skipped == 0 && !fileDamaged_;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::SetRewardQueue);
    return true;
}

bool LocalDataManager::WriteGamePlayData() {
    const std::optional<std::vector<std::uint8_t>> bytes = forward_calls::EncodeSavedGame();
    if (!bytes) {
        spdlog::warn("there is no player state to save");
        return false;
    }
    spdlog::info("* * * fbsBuilder.SizedByteArray() : {}", bytes->size());
    const std::filesystem::path file = SavedGamePath();
    if (!platform::EnsureFolder(file.parent_path())) {
        spdlog::warn("cannot make the folder {}; the game is not saved", file.parent_path().string());
        return false;
    }
    // The old file is copied aside first, and the save is given up when that fails, so progress
    // that did not load is not overwritten. Once a save succeeds, loadedInFull_ lets the following
    // ones skip this step.
    if (!loadedInFull_ && LocalGamePlayDataExists() && !KeepUnloadedFile(file)) {
        spdlog::warn("the saved game that did not load could not be kept; it is not replaced");
        return false;
    }
    if (!platform::ReplaceFile(file, *bytes)) {
        spdlog::warn("the game is not saved; the saved game before stays");
        return false;
    }
    loadedInFull_ = true;  // the file now holds this run's own state
    fileDamaged_ = false;
    return true;
}

std::filesystem::path LocalDataManager::KeptPath(const std::filesystem::path& file, std::int32_t n) {
    return file.parent_path() / (file.stem().string() + ".kept-" + std::to_string(n) + file.extension().string());
}

bool LocalDataManager::KeepUnloadedFile(const std::filesystem::path& file) {
    const auto bytes = platform::ReadFile(file);
    if (!bytes) return false;
    // Takes the first free number: with copies 1 and 2 on disk the new one is 3. The file is
    // copied, not moved, so it stays in place until the save replaces it.
    std::int32_t n = 1;
    std::error_code error;
    while (std::filesystem::exists(KeptPath(file, n), error)) ++n;
    const std::filesystem::path kept = KeptPath(file, n);
    if (!platform::ReplaceFile(kept, *bytes)) return false;
    spdlog::warn("the saved game that this run did not load in full is kept as {}", kept.string());
    return true;
}

void LocalDataManager::OnApplicationPause(bool paused) {
    if (!canSaveLocalData) {
        spdlog::warn("Save cancelled: the board has not started");
        return;
    }
    if (!paused) return;
    spdlog::warn("Progress saved");
    forward_calls::LogBasicEvent("session_close");
    forward_calls::LogMergeCount();
    // Must come before the write, so that what the listeners settle is in the encoded state.
    beforeSave.Emit();
    WriteGamePlayData();
}
