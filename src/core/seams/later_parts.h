#pragma once
// Where the foundation reaches parts of the game that stand after it (the board, the router link, the sound
// service) and that are not in the build yet. Each function stands in for one call and is replaced by that call
// when its part lands; the comments name it.
#include <string_view>

namespace later_parts {

// TileMonitor.StopMergeableAnim: the board's merge hint stops while a modal opens.
void StopBoardHints();
// TileMonitor.CheckMergeableAnim: the board looks for a mergeable pair again once no modal is open.
void RecheckBoardHints();
// NetworkManager.IsConnected: the socket is open and the router has acknowledged the join.
bool RouterJoined();
// AudioManager.PlayClip.
void PlayClip(std::string_view path, float volume);
// AnalyticsEventManager.LogBasicEvent, in the player's folder.
void LogBasicEvent(std::string_view name);

}  // namespace later_parts
