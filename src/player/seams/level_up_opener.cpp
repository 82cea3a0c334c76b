#include "player/seams/level_up_opener.h"

namespace later_parts {

void OpenLevelUpModal(std::int32_t) {}

}  // namespace later_parts
