#pragma once
// The configuration store that the player's rules read, one per run, on the run's asset and data folders.
#include "config/config_store.h"

ConfigStore& PlayerConfigs();
