/*
 * Loads the configuration files below a folder once and answers lookups from memory afterwards.
 * The constructor lists the files in path order, reads and verifies each one, and keeps the first
 * of every type in a map; files that fail a step are logged and left out, so one bad file does not
 * stop the others. Only when the map is filled does it take the energy ceiling from the
 * common-info file, if there is one. Nothing changes the map after that, and the lookups merely
 * read it.
 */
#include "router/config_catalogue.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <spdlog/spdlog.h>

#include "config/config_type.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "router/config_header_generated.h"
#include "schema/common_info_generated.h"
#include "schema/verified_buffer.h"

namespace router {

namespace {

constexpr const char* kFileExtension = ".bin";

std::string KindName(std::uint16_t type) {
    return ConfigTypeName(static_cast<ConfigType>(type));
}

// The configuration files below `folder`, in path order.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    // The iterator is made and advanced through the error code, so a listing failure ends the loop
    // instead of throwing. The paths found up to then are still returned.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file() && entry->path().extension() == kFileExtension) paths.push_back(entry->path());
    }
    if (error) spdlog::warn("router: cannot list every file below {}: {}", folder.string(), error.message());
    // A directory is listed in no particular order; sorting makes the choice between two files of
    // one type the same on every start.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

ConfigCatalogue::ConfigCatalogue(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a path that is missing or cannot be examined answers false and ends in
    // the same StartupError as a plain file.
    if (!std::filesystem::is_directory(folder, error)) {
        throw platform::StartupError("the configuration folder " + folder.string() + " is not a folder");
    }
    for (const std::filesystem::path& path : FilesBelow(folder)) {
        auto bytes = platform::ReadFile(path);
        if (!bytes) {
            spdlog::warn("router: cannot read {}; it is not served", path.string());
            continue;
        }
        const auto header = VerifiedBuffer<routerfiles::ConfigHeaderFBS>::Open(*bytes);
        // Type 0 is turned away like bytes that do not verify, so no entry is ever stored under 0.
        if (!header || header->root().ConfigType() == 0) {
            spdlog::warn("router: {} is not a configuration file; it is not served", path.string());
            continue;
        }
        const std::uint16_t type = header->root().ConfigType();
        // The earlier path wins whatever the versions are: a/x.bin is kept over b/x.bin of the
        // same type, even if the second is newer.
        if (const auto* held = Find(type)) {
            spdlog::warn("router: {} is a second {} file beside {}; it is not served", path.string(), KindName(type),
                         held->path.string());
            continue;
        }
        // Braces evaluate from left to right, so the version is read from the header before the
        // bytes are moved away. Keep that order if the fields are rearranged.
        files_.emplace(type, File{type, header->root().Version(), path, std::move(*bytes)});
    }

    if (const File* info = Find(static_cast<std::uint16_t>(ConfigType::CommonInfoConfig))) {
        const auto common = VerifiedBuffer<packets::CommonInfoFBS>::Open(info->bytes);
        if (common) {
            // Limits the value before narrowing it: 70000 becomes 65535, where the cast alone
            // would give 4464, and a negative value becomes 0.
            maxEnergy_ = static_cast<std::uint16_t>(
                std::clamp<std::int32_t>(common->root().MaxEnergy(), 0, std::numeric_limits<std::uint16_t>::max()));
        } else {
            spdlog::warn("router: {} does not read as common info; new players get {} energy", info->path.string(),
                         maxEnergy_);
        }
    }
    spdlog::info("router: {} configuration files from {}", files_.size(), folder.string());
}

std::vector<ConfigVersion> ConfigCatalogue::Versions() const {
    std::vector<ConfigVersion> versions;
    versions.reserve(files_.size());
    for (const auto& [type, file] : files_) versions.push_back({type, file.version});
    return versions;
}

// The pointer leads into the map and stays valid as long as the catalogue does, since entries are
// added only during construction.
const ConfigCatalogue::File* ConfigCatalogue::Find(std::uint16_t type) const {
    const auto found = files_.find(type);
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace router
