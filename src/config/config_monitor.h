#pragma once
// The configuration store as the run's service: one per run, reached through Instance(), reading the shipped files
// from the run's asset folder and the downloaded ones from its persistent data folder. At start it also brings
// its files in step with the game server: it compares the versions it has read with the server's list, asks for
// every file whose version differs, stores what comes as the downloaded copy, reads everything again and raises
// "configs-synced".
//
//     const auto levels = ConfigMonitor::Instance()->GetXpLevelConfig();
#include <cstdint>
#include <span>

#include "config/config_store.h"
#include "core/services/singleton.h"

namespace packets {
struct UserGetResponseFBS;
}

class ConfigMonitor : public Singleton<ConfigMonitor>, public ConfigStore {
public:
    // Takes its folders from the host of the current run.
    ConfigMonitor();

    // The version check, once a run, on the user-get answer. Every file read whose version the server lists with
    // another value, higher or lower, is asked for, all at once; a file the server does not list keeps its copy,
    // and a listed kind that was not read is ignored. When nothing differs "configs-synced" is raised at once.
    void CompareWithLocalConfigVersions(const packets::UserGetResponseFBS& response);

    // One configuration answer (a finished GetConfigResponseFBS). A file that is asked for and sound replaces the
    // stored copy whole; one that is not sound leaves the stored copy as it was. Either way its wait is over, and
    // after the last one everything read at start is read again and "configs-synced" raised. An answer for a kind
    // that is not awaited is ignored.
    void UpdateConfig(std::span<const std::uint8_t> buffer);

    // Raises "configs-synced".
    void AllConfigsUpdated();

    // Asks again for every file still awaited: the answers to requests sent before a lost connection never come.
    void ResendPendingRequests();

    // Whether the version check has run and answers are still awaited.
    bool IsDownloading() const { return sync_ == Sync::Downloading; }

private:
    enum class Sync {
        NotChecked,   // configVersions holds the versions read
        Downloading,  // configVersions holds the kinds awaited
        Done,
    };

    void SendRequests();
    void FinishDownloads();

    Sync sync_ = Sync::NotChecked;
};
