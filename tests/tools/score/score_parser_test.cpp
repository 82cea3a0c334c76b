/*
 * Feeds short score texts to ParseScore and checks the score it returns or the AssetError it
 * throws. Notes are laid one after another at a running beat, which rests and "at" lines move on
 * and which starts again with each track. Messages begin with the file name passed in, followed by
 * the line number when a single line is at fault.
 */
#include "score/score_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "asset_error.h"

namespace assets {
namespace {

TEST(ScoreParserTest, ReadsTracksNotesChordsRestsAndPositions) {
    const Score score = ParseScore(R"(# a comment line
tempo 90
tail 1.5
loop 8

track lead   # trailing comment
program 13
volume 90
pan 20
velocity 70
C#5:1/2 r:0.5 C4+E4+G4:1@100
at 6
Bb3:3/2
track bass
A2:2
)",
                                   "test.score");
    EXPECT_DOUBLE_EQ(score.tempo, 90);
    EXPECT_DOUBLE_EQ(score.tailSeconds, 1.5);
    // Checked fatally, because the next line reads the optional value.
    ASSERT_TRUE(score.loopBeats);
    EXPECT_DOUBLE_EQ(*score.loopBeats, 8);
    ASSERT_EQ(score.tracks.size(), 2u);

    const ScoreTrack& lead = score.tracks[0];
    EXPECT_EQ(lead.name, "lead");
    EXPECT_EQ(lead.program, 13);
    EXPECT_EQ(lead.volume, 90);
    EXPECT_EQ(lead.pan, 20);
    struct Expected {
        double start, length;
        int pitch, velocity;
    };
    // C#5 fills beats 0 to 0.5 and the rest runs to 1, where the three chord notes start together.
    // The @100 holds for that chord only: after the jump to beat 6, Bb3 is back at the track's 70,
    // and 3/2 gives 1.5 beats.
    const Expected notes[] = {{0, 0.5, 73, 70}, {1, 1, 60, 100}, {1, 1, 64, 100}, {1, 1, 67, 100}, {6, 1.5, 58, 70}};
    ASSERT_EQ(lead.notes.size(), std::size(notes));
    for (std::size_t i = 0; i < std::size(notes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lead.notes[i].startBeat, notes[i].start);
        EXPECT_DOUBLE_EQ(lead.notes[i].lengthBeats, notes[i].length);
        EXPECT_EQ(lead.notes[i].pitch, notes[i].pitch);
        EXPECT_EQ(lead.notes[i].velocity, notes[i].velocity);
    }
    // A new track starts at beat 0 with the default velocity and instrument.
    const ScoreTrack& bass = score.tracks[1];
    EXPECT_EQ(bass.program, 1);
    ASSERT_EQ(bass.notes.size(), 1u);
    EXPECT_DOUBLE_EQ(bass.notes[0].startBeat, 0);
    // A2 is 12 × (2 + 1) + 9 = 45.
    EXPECT_EQ(bass.notes[0].pitch, 45);
    EXPECT_EQ(bass.notes[0].velocity, 100);
}

TEST(ScoreParserTest, PitchesCoverTheMidiRange) {
    const Score score = ParseScore("track t\nC-1:1 A4:1 Cb4:1 B#3:1 G9:1\n", "p.score");
    // A pitch is 12 × (octave + 1) plus its step, so A4 is 60 + 9 = 69. Accidentals may cross the
    // octave: Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 = 60. C-1 and G9 are the two ends of the range.
    const int expected[] = {0, 69, 59, 60, 127};
    ASSERT_EQ(score.tracks[0].notes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(score.tracks[0].notes[i].pitch, expected[i]);
    }
}

TEST(ScoreParserTest, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
        const char* expected;
    };
    // Blank lines count towards the line number. The last two faults belong to the score as a
    // whole, so no line follows the file name: three beats of notes against a loop of 2, and a
    // track holding only a rest.
    const Case cases[] = {
        {"track t\nH4:1\n", "bad.score:2: ", "\"H4\" is not a pitch"},
        {"track t\nG#9:1\n", "bad.score:2: ", "is not a pitch"},  // above 127
        {"track t\nC4:0\n", "bad.score:2: ", "a length is a number of beats above 0"},
        {"track t\nC4:1/0\n", "bad.score:2: ", "a length is"},
        {"track t\nC4:1@0\n", "bad.score:2: ", "a velocity is a whole number from 1 to 127"},
        {"track t\nC4\n", "bad.score:2: ", "not a note"},
        {"track t\nprogram 129\nC4:1\n", "bad.score:2: ", "program takes one whole number from 1 to 128"},
        {"tempo 0\ntrack t\nC4:1\n", "bad.score:1: ", "tempo takes one number above 0"},
        {"\nC4:1\n", "bad.score:2: ", "belongs to a track"},
        {"velocity 3\n", "bad.score:1: ", "belongs to a track"},
        {"track t\nat -1\n", "bad.score:2: ", "at takes one beat"},
        {"track a b\n", "bad.score:1: ", "track takes one name"},
        {"loop 2\ntrack t\nC4:1 D4:1 E4:1\n", "bad.score: ", "past the end of the loop"},
        {"tempo 100\ntrack t\nr:1\n", "bad.score: ", "has no notes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseScore(c.text, "bad.score");
            // Reached only when the parser accepted the text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const AssetError& error) {
            const std::string message = error.what();
            // With a start position of 0 this rfind can match only at the beginning, so the
            // message must start with the file and line.
            EXPECT_EQ(message.rfind(c.where, 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(ScoreParserTest, AtMostFifteenTracks) {
    std::string text;
    // One track more than allowed. MIDI has 16 channels, and the writer leaves out the percussion
    // one, so 15 remain.
    for (int i = 0; i < 16; ++i) {
        text += "track t" + std::to_string(i) + "\nC4:1\n";
    }
    EXPECT_THROW(ParseScore(text, "many.score"), AssetError);
}

}  // namespace
}  // namespace assets
