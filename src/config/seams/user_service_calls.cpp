/*
 * Passes a configuration request on to the user service, or drops it when no instance exists.
 */
#include "config/seams/user_service_calls.h"

#include "player/user_monitor.h"

namespace user_service_calls {

void SendGetConfig(ConfigType type) {
    if (auto* users = UserMonitor::Instance()) users->SendGetConfig(type);
}

}  // namespace user_service_calls
