#pragma once
// How a tween or sequence that plays more than once begins each further round.
namespace engine {

enum class LoopType {
    Restart,      // from its start again
    Yoyo,         // backwards, then forwards, and so on
    Incremental,  // from where the last round ended, by the same change again (a tween; a sequence restarts)
};

}  // namespace engine
