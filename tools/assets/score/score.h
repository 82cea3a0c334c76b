#pragma once

#include <optional>
#include <string>
#include <vector>

namespace assets {

// A short piece of music as our sound sources write it: a tempo and tracks of notes, each track one General MIDI
// instrument. Times and lengths are in beats (quarter notes).
struct ScoreNote {
    double startBeat = 0;
    double lengthBeats = 0;
    int pitch = 60;  // MIDI note number; C4 is 60
    int velocity = 100;
};

struct ScoreTrack {
    std::string name;
    int program = 1;  // General MIDI program, 1 to 128 as the instrument list counts them
    int volume = 100;
    int pan = 64;
    std::vector<ScoreNote> notes;
};

struct Score {
    double tempo = 120;               // beats per minute
    double tailSeconds = 1;           // rendered past the end so that the last notes ring out
    std::optional<double> loopBeats;  // a loop's length; its ring-out is folded back onto its start
    std::vector<ScoreTrack> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace assets
