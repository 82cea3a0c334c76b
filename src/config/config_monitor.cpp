/*
 * Brings the stored configuration files in step with the versions in the user-get answer.
 * CompareWithLocalConfigVersions strikes from configVersions what needs no download, so the map
 * turns from a record of versions into the list of awaited kinds that SendRequests walks and
 * UpdateConfig shortens. Once it is empty, FinishDownloads reads the start files again, which
 * fills it with versions once more. The store must have read its files before the comparison,
 * because with an empty map nothing is asked for.
 */
#include "config/config_monitor.h"

#include <algorithm>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "config/seams/user_service_calls.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/run_host.h"
#include "core/seams/forward_calls.h"
#include "platform/files.h"
#include "schema/get_config_response_generated.h"
#include "schema/user_get_response_generated.h"
#include "schema/verified_buffer.h"

ConfigMonitor::ConfigMonitor() : ConfigStore(run_host::Current().assetFolder, run_host::Current().dataFolder) {}

void ConfigMonitor::CompareWithLocalConfigVersions(const packets::UserGetResponseFBS& response) {
    if (sync_ != Sync::NotChecked) {
        spdlog::warn("* * * Configs : the versions were compared already");
        return;
    }
    const auto* listed = response.ConfigVersions();
    std::vector<ConfigType> known;
    if (listed) {
        for (const packets::IntKeyValueFBS* entry : *listed) {
            if (!entry) continue;
            const auto type = static_cast<ConfigType>(entry->Key());
            known.push_back(type);
            // With version 5 held, a listed 5 strikes the kind off, while a listed 4 or 6 leaves
            // it in to be requested.
            const auto held = configVersions.find(type);
            if (held != configVersions.end() && held->second == entry->Val()) configVersions.erase(held);
        }
    }
    // Gathered first and erased afterwards, because erasing inside the loop would invalidate the
    // iterators it runs on. When the answer has no list, known is empty, so every kind lands here
    // and nothing is downloaded.
    std::vector<ConfigType> unlisted;
    for (const auto& [type, version] : configVersions) {
        if (std::find(known.begin(), known.end(), type) == known.end()) unlisted.push_back(type);
    }
    for (ConfigType type : unlisted) configVersions.erase(type);

    if (configVersions.empty()) {
        sync_ = Sync::Done;
        spdlog::warn("* * * Configs : Already up-to-date");
        AllConfigsUpdated();
        return;
    }
    sync_ = Sync::Downloading;
    forward_calls::LogBasicEvent("config_update_req");
    SendRequests();
}

void ConfigMonitor::SendRequests() {
    for (const auto& [type, version] : configVersions) {
        spdlog::warn("* * * SendGetConfig :  {}", ConfigTypeName(type));
        user_service_calls::SendGetConfig(type);
    }
}

void ConfigMonitor::ResendPendingRequests() {
    if (sync_ == Sync::Downloading) SendRequests();
}

void ConfigMonitor::UpdateConfig(std::span<const std::uint8_t> buffer) {
    const auto answer =
        VerifiedBuffer<packets::GetConfigResponseFBS>::Open(std::vector<std::uint8_t>(buffer.begin(), buffer.end()));
    // The kind cannot be told from such an answer, so nothing is struck off and the file stays
    // awaited.
    if (!answer) {
        spdlog::error("* * * a configuration answer that does not verify, ignored");
        return;
    }
    const auto type = static_cast<ConfigType>(answer->root().ConfigType());
    const std::string typeName = ConfigTypeName(type);
    spdlog::warn("* * * updating {}", typeName);
    if (sync_ != Sync::Downloading || !configVersions.contains(type)) {
        spdlog::warn("* * * {} was not asked for, or has come already: ignored", typeName);
        return;
    }

    const auto* carried = answer->root().Config();
    std::vector<std::uint8_t> file =
        carried ? std::vector<std::uint8_t>(carried->begin(), carried->end()) : std::vector<std::uint8_t>{};
    std::string why;
    // Present for each awaited kind, since Read fills configVersions and downloadPaths together.
    const std::filesystem::path path = downloadPaths.at(type);
    if (file.empty()) {
        spdlog::error("* * * {} came without a file; the stored copy stays", typeName);
    } else if (!IsSoundFile(type, file, why)) {
        spdlog::error("* * * {} came damaged ({}); the stored copy stays", typeName, why);
    } else if (!platform::EnsureFolder(path.parent_path()) || !platform::ReplaceFile(path, file)) {
        spdlog::error("* * * {} could not be stored at {}; the stored copy stays", typeName, path.string());
    }

    configVersions.erase(type);
    if (configVersions.empty()) FinishDownloads();
}

void ConfigMonitor::FinishDownloads() {
    // With Done set, a repeated answer is ignored although Initialize puts its kind back into
    // configVersions.
    sync_ = Sync::Done;
    forceReadAgain = true;
    Initialize();
    // Cleared before the event is raised, so that a handler calling a getter gets the new cached
    // record and causes no further read.
    forceReadAgain = false;
    AllConfigsUpdated();
    forward_calls::LogBasicEvent("config_updated");
}

void ConfigMonitor::AllConfigsUpdated() {
    if (auto* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ConfigsSynced);
}
