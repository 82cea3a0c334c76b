#pragma once
// Where the player's rules reach the level-up modal, which stands later in the build: through the modal stack.
#include <cstdint>

namespace later_parts {

// The number of the first level whose rewards all go to the reward queue instead of being credited at once.
inline constexpr std::int32_t kAutoRewardsBeforeLevel = 5;

// ModalMonitor.OpenLevelUpModal: shows the level-up modal of `level`.
void OpenLevelUpModal(std::int32_t level);

}  // namespace later_parts
