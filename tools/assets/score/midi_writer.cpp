/*
 * Serialises a score into the bytes of a MIDI file held in memory. WriteMidi first fixes one end
 * tick for the whole file, then turns each track's settings and notes into events at absolute
 * ticks. TrackBody sorts those events and rewrites them with the delta times the format stores,
 * and PutChunk puts a tag and a length in front of each body. Nothing is kept between calls.
 */
#include "score/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

namespace assets {
namespace {

constexpr int kPercussionChannel = 9;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kVolumeController = 7;
constexpr std::uint8_t kPanController = 10;

// Callers pass absolute positions, not lengths, so rounding errors don't add up along a track:
// beat 1/3 is tick 160.
long TicksOf(double beats) {
    return std::lround(beats * kTicksPerBeat);
}

// Writes the lowest `bytes` bytes, highest first: 500000 in three bytes is 07 A1 20. Higher bits
// are dropped.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Seven bits a byte, highest group first, with the top bit set on all but the last: 480 splits
// into 0x60 and 0x03 and is written 83 60. Zero still takes one byte, and five groups are enough
// for 32 bits.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(groups[--count] | 0x80);
    }
    out.push_back(groups[0]);
}

struct TimedEvent {
    long tick;
    int order;  // at one tick: controls first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

void PutChunk(std::vector<std::uint8_t>& out, std::string_view tag, const std::vector<std::uint8_t>& body) {
    out.insert(out.end(), tag.begin(), tag.end());
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

// Needs endTick to be no earlier than the last event, because deltas are written unsigned.
std::vector<std::uint8_t> TrackBody(std::vector<TimedEvent> events, long endTick) {
    // A note-off sorts before a note-on at the same tick, so a repeated pitch isn't silenced by
    // the end of the note before it. The stable sort keeps equal events in the order they were
    // added.
    std::stable_sort(events.begin(), events.end(), [](const TimedEvent& a, const TimedEvent& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::vector<std::uint8_t> body;
    long now = 0;
    for (const TimedEvent& event : events) {
        PutVariableLength(body, static_cast<std::uint32_t>(event.tick - now));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    PutVariableLength(body, static_cast<std::uint32_t>(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});  // end of track
    return body;
}

}  // namespace

std::vector<std::uint8_t> WriteMidi(const Score& score) {
    double lastBeat = 0;
    for (const ScoreTrack& track : score.tracks) {
        for (const ScoreNote& note : track.notes) {
            lastBeat = std::max(lastBeat, note.startBeat + note.lengthBeats);
        }
    }
    // The tail is in seconds and becomes beats here: a loop of 16 with a 1 second tail at tempo
    // 120 ends at beat 18.
    const double endBeat = score.loopBeats.value_or(lastBeat) + score.tailSeconds / score.SecondsPerBeat();
    // A note may start inside the loop and sound past its end, so the later of the two counts.
    const long endTick = std::max(TicksOf(endBeat), TicksOf(lastBeat));

    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> header;
    PutBigEndian(header, 1, 2);  // format 1: tracks played together
    PutBigEndian(header, static_cast<std::uint32_t>(score.tracks.size() + 1), 2);
    PutBigEndian(header, kTicksPerBeat, 2);
    PutChunk(file, "MThd", header);

    std::vector<std::uint8_t> tempo{0xFF, 0x51, 0x03};
    // Microseconds per beat, 500000 at tempo 120.
    PutBigEndian(tempo, static_cast<std::uint32_t>(std::lround(score.SecondsPerBeat() * 1e6)), 3);
    PutChunk(file, "MTrk", TrackBody({{0, 0, tempo}}, endTick));

    for (std::size_t index = 0; index < score.tracks.size(); ++index) {
        const ScoreTrack& track = score.tracks[index];
        // Steps over the percussion channel: index 8 gets channel 8, index 9 gets channel 10. The
        // channel shares a byte with the event kind, so it must stay below 16.
        const int channel =
            static_cast<int>(index) < kPercussionChannel ? static_cast<int>(index) : static_cast<int>(index) + 1;
        const auto status = [channel](std::uint8_t kind) { return static_cast<std::uint8_t>(kind | channel); };
        // Programs count from 1 in the score but from 0 in the file.
        std::vector<TimedEvent> events{
            {0, 0, {status(kProgramChange), static_cast<std::uint8_t>(track.program - 1)}},
            {0, 0, {status(kControlChange), kVolumeController, static_cast<std::uint8_t>(track.volume)}},
            {0, 0, {status(kControlChange), kPanController, static_cast<std::uint8_t>(track.pan)}},
        };
        for (const ScoreNote& note : track.notes) {
            const auto pitch = static_cast<std::uint8_t>(note.pitch);
            const long on = TicksOf(note.startBeat);
            // Lasts at least one tick; otherwise a very short note's off would sort ahead of its
            // own on.
            const long off = std::max(on + 1, TicksOf(note.startBeat + note.lengthBeats));
            events.push_back({on, 2, {status(kNoteOn), pitch, static_cast<std::uint8_t>(note.velocity)}});
            events.push_back({off, 1, {status(kNoteOff), pitch, 0}});
        }
        PutChunk(file, "MTrk", TrackBody(std::move(events), endTick));
    }
    return file;
}

}  // namespace assets
