#pragma once
// The player tests' configuration fixtures, compiled by flatc, laid in a run's data folder as downloaded copies.
#include <filesystem>
#include <string>

// Lays fixture `name` of `schema` as the downloaded copy at `relativePath` under the data folder's "Configs"; the
// store's next forced read takes it.
inline void LayDownloadedConfig(const std::filesystem::path& dataFolder, const std::string& schema,
                                const std::string& name, const std::string& relativePath) {
    const auto from = std::filesystem::path(VM_PLAYER_FIXTURE_DIR) / schema / (name + ".bin");
    const auto to = dataFolder / "Configs" / relativePath;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}
