/*
 * Dereferences the singleton unchecked, so ConfigMonitor must exist before the first call.
 */
#include "player/player_configs.h"

#include "config/config_monitor.h"

ConfigStore& PlayerConfigs() {
    return *ConfigMonitor::Instance();
}
