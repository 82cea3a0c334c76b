#pragma once
// The configuration files the router serves: every "*.bin" file below one folder, known by the version and the
// kind stored in its first two fields. The files are read whole when the catalogue is made; later changes to the
// folder are not seen.
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "router/router_messages.h"

namespace router {

class ConfigCatalogue {
public:
    struct File {
        std::uint16_t type = 0;  // its ConfigType number
        std::uint16_t version = 0;
        std::filesystem::path path;
        Bytes bytes;
    };

    // The energy ceiling of a player when the folder holds no common-info file.
    static constexpr std::uint16_t kDefaultMaxEnergy = 150;

    // Throws platform::StartupError when `folder` is not a folder. A file that is not a configuration file, or a
    // second file of a kind already listed (in path order), is logged and left out.
    explicit ConfigCatalogue(const std::filesystem::path& folder);

    // Every kind with its version, by kind.
    std::vector<ConfigVersion> Versions() const;

    // The file of a kind; none when the folder has none.
    const File* Find(std::uint16_t type) const;

    // The energy ceiling of the common-info file, or kDefaultMaxEnergy.
    std::uint16_t MaxEnergy() const { return maxEnergy_; }

private:
    std::map<std::uint16_t, File> files_;
    std::uint16_t maxEnergy_ = kDefaultMaxEnergy;
};

}  // namespace router
