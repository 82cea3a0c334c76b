#pragma once
// The configuration store that the player's rules read: the run's one ConfigMonitor.
#include "config/config_store.h"

ConfigStore& PlayerConfigs();
