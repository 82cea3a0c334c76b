/*
 * Board hints and sound clips do nothing here and the router always counts as joined; a basic
 * event does reach analytics.
 */
#include "core/seams/later_parts.h"

#include <string>

#include "player/analytics/analytics_event_manager.h"

namespace later_parts {

void StopBoardHints() {}
void RecheckBoardHints() {}
bool RouterJoined() {
    return true;
}
void PlayClip(std::string_view, float) {}
void LogBasicEvent(std::string_view name) {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(std::string(name));
}

}  // namespace later_parts
