#include "core/seams/forward_calls.h"

#include <string>

#include "board/tile_monitor.h"
#include "engine/core/world.h"
#include "net/network_manager.h"
#include "player/analytics/analytics_event_manager.h"

namespace forward_calls {

namespace {

// Hints play only on the board; elsewhere a modal has nothing to stop, and no board model is made for it.
bool OnTheBoard() {
    return engine::World::Current().ActiveScene() == TileMonitor::kBoardScene;
}

}  // namespace

void StopBoardHints() {
    if (OnTheBoard()) TileMonitor::Instance()->StopMergeableAnim();
}
void RecheckBoardHints() {
    if (OnTheBoard()) TileMonitor::Instance()->CheckMergeableAnim(false, false);
}
bool RouterJoined() {
    auto* link = Networking::NetworkManager::Instance();
    return link && link->IsConnected();
}
void LogBasicEvent(std::string_view name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(std::string(name));
}

}  // namespace forward_calls
