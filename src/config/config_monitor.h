#pragma once
// The configuration store as the run's service: one per run, reached through Instance(), reading the shipped files
// from the run's asset folder and the downloaded ones from its persistent data folder.
//
//     const auto levels = ConfigMonitor::Instance()->GetXpLevelConfig();
#include "config/config_store.h"
#include "core/services/singleton.h"

class ConfigMonitor : public Singleton<ConfigMonitor>, public ConfigStore {
public:
    // Takes its folders from the host of the current run.
    ConfigMonitor();
};
