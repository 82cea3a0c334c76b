#include "score/midi_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "score/score_parser.h"

namespace assets {
namespace {

// One event of a decoded MIDI track, at its absolute tick.
struct Event {
    long tick;
    std::vector<std::uint8_t> bytes;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    out << "@" << e.tick << ":";
    for (const std::uint8_t b : e.bytes) {
        out << " " << static_cast<int>(b);
    }
    return out;
}

// Reads back what WriteMidi writes: the header fields and each track's events. Running status is not used by the
// writer, so the reader need not know it.
struct MidiFile {
    int format = 0;
    int division = 0;
    std::vector<std::vector<Event>> tracks;
};

MidiFile Decode(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    auto take = [&](int n) {
        std::uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            value = value << 8 | bytes.at(at++);
        }
        return value;
    };
    auto tag = [&] {
        std::string t(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        at += 4;
        return t;
    };
    MidiFile file;
    EXPECT_EQ(tag(), "MThd");
    EXPECT_EQ(take(4), 6u);
    file.format = static_cast<int>(take(2));
    const int count = static_cast<int>(take(2));
    file.division = static_cast<int>(take(2));
    for (int track = 0; track < count; ++track) {
        EXPECT_EQ(tag(), "MTrk");
        const std::uint32_t length = take(4);
        const std::size_t end = at + length;
        std::vector<Event> events;
        long tick = 0;
        while (at < end) {
            std::uint32_t delta = 0;
            std::uint8_t b = 0;
            do {
                b = bytes.at(at++);
                delta = delta << 7 | (b & 0x7F);
            } while (b & 0x80);
            tick += delta;
            const std::uint8_t status = bytes.at(at);
            std::size_t length = 0;
            if (status == 0xFF) {
                length = 3 + bytes.at(at + 2);
            } else {
                length = (status & 0xF0) == 0xC0 ? 2 : 3;
            }
            events.push_back(
                {tick, {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length)}});
            at += length;
        }
        EXPECT_EQ(at, end);
        file.tracks.push_back(events);
    }
    EXPECT_EQ(at, bytes.size());
    return file;
}

TEST(MidiWriterTest, WritesTempoProgramsNotesAndATailEnd) {
    // 150 bpm: 0.4 s a beat, so a 0.8 s tail is two beats, 960 ticks.
    const Score score = ParseScore(
        "tempo 150\ntail 0.8\ntrack a\nprogram 13\nvolume 90\npan 10\n"
        "C4:1/2@80 E4+G4:1\ntrack b\nat 1\nA3:2\n",
        "m.score");
    const MidiFile file = Decode(WriteMidi(score));
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, kTicksPerBeat);
    ASSERT_EQ(file.tracks.size(), 3u);

    const long end = 3 * 480 + 960;  // track b's note ends at beat 3
    const std::vector<Event> tempo{{0, {0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80}}, {end, {0xFF, 0x2F, 0x00}}};
    EXPECT_EQ(file.tracks[0], tempo);  // 400000 microseconds a beat

    const std::vector<Event> a{
        {0, {0xC0, 12}},      {0, {0xB0, 7, 90}},        {0, {0xB0, 10, 10}},    {0, {0x90, 60, 80}},
        {240, {0x80, 60, 0}}, {240, {0x90, 64, 100}},    {240, {0x90, 67, 100}}, {720, {0x80, 64, 0}},
        {720, {0x80, 67, 0}}, {end, {0xFF, 0x2F, 0x00}},
    };
    EXPECT_EQ(file.tracks[1], a);
    ASSERT_EQ(file.tracks[2].size(), 6u);
    EXPECT_EQ(file.tracks[2][3], (Event{480, {0x91, 57, 100}}));  // the second track plays on channel 2
    EXPECT_EQ(file.tracks[2].back().tick, end);
}

TEST(MidiWriterTest, ALoopEndsItsTailAfterTheLoopAndSkipsThePercussionChannel) {
    std::string text = "tempo 120\ntail 1\nloop 8\n";
    for (int i = 0; i < 10; ++i) {
        text += "track t" + std::to_string(i) + "\nC4:1\n";
    }
    const MidiFile file = Decode(WriteMidi(ParseScore(text, "loop.score")));
    ASSERT_EQ(file.tracks.size(), 11u);
    EXPECT_EQ(file.tracks[0].back().tick, 8 * 480 + 2 * 480);  // one second at 120 bpm is two beats
    EXPECT_EQ(file.tracks[9][0].bytes[0], 0xC8);               // the ninth track on channel 9
    EXPECT_EQ(file.tracks[10][0].bytes[0], 0xCA);              // the tenth skips to channel 11
}

}  // namespace
}  // namespace assets
