#pragma once
// Where the configuration store reaches the player's user service, which stands later in the build.
#include "config/config_type.h"

namespace user_service_calls {

// UserMonitor.SendGetConfig: asks the server for the configuration file of one kind.
void SendGetConfig(ConfigType type);

}  // namespace user_service_calls
