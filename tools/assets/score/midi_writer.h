#pragma once

#include <cstdint>
#include <vector>

#include "score/score.h"

namespace assets {

// Ticks per beat of the MIDI files we write.
inline constexpr int kTicksPerBeat = 480;

// A standard MIDI file (format 1) of the score: a tempo track, then one track per score track on its own channel
// with its program, volume and pan. Every track ends at the same tick: after the last note, or at the loop's end,
// plus the ring-out tail, so a synthesiser renders the tail too.
std::vector<std::uint8_t> WriteMidi(const Score& score);

}  // namespace assets
