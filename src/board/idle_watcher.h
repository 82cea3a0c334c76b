#pragma once
// The board scene's watch over an idle player. Every few seconds it looks whether the player has stopped
// touching the screen: then it tells the guidance that the player may be stuck ("on-user-stuck"), and when nothing
// on the board can be merged it makes a producer bounce whose output an open order needs. A touch or a blocking
// modal stops the bounce at the next look.
#include "board/base_merge_item.h"
#include "board/producer_item.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace idle_watcher {

inline constexpr float kInvokeHintTime = 3.0f;  // seconds without a touch that count as idle
inline constexpr float kPassSeconds = 3.0f;     // game seconds between two looks
inline constexpr int kGuidedBatches = 3;        // while the head order is of these batches, the tutorial guides

// The watcher, for the scene to start once per load; it runs until the scene ends. `lastActive` is the real
// time of the last touch and `idleSpawner` the producer now bouncing, both the scene's.
engine::Routine IsUserInactive(engine::Component& owner, const double& lastActive,
                               engine::Handle<BaseProducerSpawner>& idleSpawner);

// Whether two equal items of a basic or consumable chain, below its last level, stand on the board.
bool AnyMergePossible();
// The first producer on the board, in the order of the producer chains and their levels, one of whose outputs
// belongs to a family that an open order needs; none when there is no such producer.
BaseProducerSpawner* FindNeededProducer();

}  // namespace idle_watcher
