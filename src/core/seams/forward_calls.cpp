#include "core/seams/forward_calls.h"

#include <string>

#include "net/network_manager.h"
#include "player/analytics/analytics_event_manager.h"

namespace forward_calls {

void StopBoardHints() {}
void RecheckBoardHints() {}
bool RouterJoined() {
    auto* link = Networking::NetworkManager::Instance();
    return link && link->IsConnected();
}
void LogBasicEvent(std::string_view name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(std::string(name));
}

}  // namespace forward_calls
