#include "core/seams/later_parts.h"

namespace later_parts {

void StopBoardHints() {}
void RecheckBoardHints() {}
bool RouterJoined() {
    return true;
}
void PlayClip(std::string_view, float) {}
void LogBasicEvent(std::string_view) {}

}  // namespace later_parts
