// Turns a score into a MIDI file: vm-score SCORE OUT.mid
// Prints the loop's length in seconds, or 0 for a clip that plays once, for the rendering step that follows.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "score/midi_writer.h"
#include "score/score_parser.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: vm-score SCORE OUT.mid\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "score: %s: cannot read it\n", argv[1]);
            return 1;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const assets::Score score = assets::ParseScore(text, argv[1]);
        const std::vector<std::uint8_t> midi = assets::WriteMidi(score);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(midi.data()), static_cast<std::streamsize>(midi.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "score: %s: cannot write it\n", argv[2]);
            return 1;
        }
        std::printf("%.6f\n", score.loopBeats ? *score.loopBeats * score.SecondsPerBeat() : 0.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "score: %s\n", error.what());
        return 1;
    }
    return 0;
}
