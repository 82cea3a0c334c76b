#pragma once

#include <string>
#include <string_view>

#include "score/score.h"

namespace assets {

// Reads the text of a score. One statement a line; a "#" that starts a word begins a comment:
//
//   tempo 96            beats per minute (default 120)
//   tail 2.5            seconds of ring-out rendered after the end (default 1)
//   loop 16             the clip loops every 16 beats
//   track bells         starts a track; the lines below belong to it
//   program 15          its General MIDI instrument, 1 to 128 (default 1)
//   volume 90           channel volume 0 to 127 (default 100)
//   pan 64              0 left to 127 right (default 64)
//   velocity 70         velocity of the notes that follow (default 100)
//   at 4                moves the track to beat 4
//   E6:1/2 B5:0.5@90 r:1 C5+E5+G5:2
//
// A note is pitch:length[@velocity]; pitches are A to G with # or b and an octave (C4 is middle C), several joined
// with + sound together, r is a rest; lengths are beats, as whole numbers, decimals or fractions. Throws
// AssetError "file:line: what is wrong".
Score ParseScore(std::string_view text, const std::string& fileName);

}  // namespace assets
