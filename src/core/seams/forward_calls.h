#pragma once
// The one place where the foundation calls into parts of the game that stand after it in the layer order. A call
// whose part is in the build goes straight to it; the others (the board, the router link) stand in for their call,
// named in the comment, until that part lands.
#include <string_view>

namespace forward_calls {

// TileMonitor.StopMergeableAnim: the board's merge hint stops while a modal opens.
void StopBoardHints();
// TileMonitor.CheckMergeableAnim: the board looks for a mergeable pair again once no modal is open.
void RecheckBoardHints();
// NetworkManager.IsConnected: the socket is open and the router has acknowledged the join.
bool RouterJoined();
// AnalyticsEventManager.LogBasicEvent, in the player's folder.
void LogBasicEvent(std::string_view name);

}  // namespace forward_calls
