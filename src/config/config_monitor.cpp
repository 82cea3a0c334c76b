#include "config/config_monitor.h"

#include "core/run_host.h"

ConfigMonitor::ConfigMonitor() : ConfigStore(run_host::Current().assetFolder, run_host::Current().dataFolder) {}
