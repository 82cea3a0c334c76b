#pragma once
// Reading and writing the game's files. Every file the game writes is replaced whole through ReplaceFile, so
// a crash or a full disk leaves either the old contents or the new ones, never a mix and never neither.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Writes `bytes` beside `path`, flushes them to the disk, renames them over `path` and flushes the folder.
// Returns false (and logs why) when any step fails; `path` then holds what it held before and nothing is left
// beside it. Never throws. The folder must exist.
bool ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Makes the folder and any missing parents; false when it cannot be made or is not a folder.
bool EnsureFolder(const std::filesystem::path& folder);

// The shipped, read-only assets: $VM_ASSET_DIR when set, else `assets` beside the program's own folder
// (<program folder>/../assets).
std::filesystem::path FindAssetFolder();

}  // namespace platform
