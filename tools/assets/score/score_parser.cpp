/*
 * Reads score text line by line into a Score, stopping at the first mistake with an AssetError.
 * ParseScore strips the comment, splits the line into words and chooses by the first one: a known
 * keyword sets a field, and other lines are read as notes by ParseNote. The cursor carries the
 * current beat and velocity from one line to the next within a track. The small parsers report
 * failure by their return value, and their callers word the message through LineError. Checks that
 * need the whole score run after the last line.
 */
#include "score/score_parser.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "asset_error.h"

namespace assets {
namespace {

constexpr int kMaxTracks = 15;  // MIDI has 16 channels and the tenth is kept for percussion
constexpr double kMaxTempo = 1000;
constexpr double kMaxTailSeconds = 30;

// Built once per statement, so that helpers can fail with the file and line without being passed
// either.
class LineError {
public:
    LineError(const std::string& file, int line) : prefix_(file + ":" + std::to_string(line) + ": ") {}
    [[noreturn]] void Fail(const std::string& message) const { throw AssetError(prefix_ + message); }

private:
    std::string prefix_;
};

// Splits on whitespace, which includes a carriage return, so Windows line ends do no harm. A blank
// line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// A "#" that starts a word begins a comment; inside a word it is a sharp.
std::string_view WithoutComment(std::string_view line) {
    // In "C#5:1 # high" the first # follows a letter and stays; the second follows a space, so the
    // line is cut there.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The whole text must be a number: "1.5x" fails, and so does an empty text. from_chars ignores the
// locale but does read "inf" and "nan", which the last test refuses.
bool ParseDouble(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A number of beats: 2, 0.75 or 3/4.
bool ParseBeats(std::string_view text, double& beats) {
    // "3/4" gives 0.75. Negative numbers and zero pass here, so callers check the range
    // themselves.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return ParseDouble(text, beats);
    }
    double numerator = 0;
    double denominator = 0;
    if (!ParseDouble(text.substr(0, slash), numerator) || !ParseDouble(text.substr(slash + 1), denominator) ||
        denominator == 0) {
        return false;
    }
    beats = numerator / denominator;
    return true;
}

bool ParseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// C4 is 60; returns -1 for a malformed pitch or one outside MIDI's range.
int ParsePitch(std::string_view text) {
    // Indexed by letter, counted from C because octave numbers change at C; that is why A and B
    // hold the highest values.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return -1;
    }
    int pitch = kSemitones[text[0] - 'A'];
    std::size_t at = 1;
    if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
        pitch += text[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    if (!ParseInt(text.substr(at), octave) || octave < -1 || octave > 9) {
        return -1;
    }
    // C#5 is 0 + 1 + 6 * 12 = 73. The range is checked last because the octave test alone isn't
    // enough: G9 is 127 but G#9 would be 128, and Cb-1 would be -1.
    pitch += (octave + 1) * 12;
    return pitch >= 0 && pitch <= 127 ? pitch : -1;
}

// Expects the whole statement: words[0] is the keyword, used in the message, and words[1] the
// value. Both bounds are allowed.
int RangedInt(const LineError& error, const std::vector<std::string>& words, int low, int high) {
    int value = 0;
    if (words.size() != 2 || !ParseInt(words[1], value) || value < low || value > high) {
        error.Fail(words[0] + " takes one whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

// Goes through ParseBeats, so fractions work here too: "tempo 193/2" is 96.5.
double PositiveNumber(const LineError& error, const std::vector<std::string>& words, double high) {
    double value = 0;
    if (words.size() != 2 || !ParseBeats(words[1], value) || value <= 0 || value > high) {
        error.Fail(words[0] + " takes one number above 0 and at most " + std::to_string(static_cast<int>(high)));
    }
    return value;
}

// Where the next note of the current track starts and how loud it is. Each new track starts again
// from these defaults.
struct TrackCursor {
    double beat = 0;
    int velocity = 100;
};

// Takes a word like C5+E5:1/2@90 apart from the outside: first at the colon, then at the @, and
// what is left between them is the length. The pitches are then added one by one.
void ParseNote(const LineError& error, const std::string& word, ScoreTrack& track, TrackCursor& cursor) {
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) {
        error.Fail("\"" + word + "\" is not a note; write pitch:length, like C5:1/4");
    }
    std::string_view pitches = std::string_view(word).substr(0, colon);
    std::string_view rest = std::string_view(word).substr(colon + 1);
    // A copy, so that an @ changes this word only and the next note returns to the track's
    // velocity.
    int velocity = cursor.velocity;
    if (const std::size_t at = rest.find('@'); at != std::string_view::npos) {
        if (!ParseInt(rest.substr(at + 1), velocity) || velocity < 1 || velocity > 127) {
            error.Fail("\"" + word + "\": a velocity is a whole number from 1 to 127");
        }
        rest = rest.substr(0, at);
    }
    double length = 0;
    if (!ParseBeats(rest, length) || length <= 0) {
        error.Fail("\"" + word + "\": a length is a number of beats above 0, like 1, 0.5 or 1/4");
    }
    if (pitches != "r") {
        while (true) {
            const std::size_t plus = pitches.find('+');
            // Without a further + this takes all that is left. A stray +, as in "C5+", leaves an
            // empty pitch, which ParsePitch refuses.
            const std::string_view one = pitches.substr(0, plus);
            const int pitch = ParsePitch(one);
            if (pitch < 0) {
                error.Fail("\"" + std::string(one) + "\" is not a pitch; write a letter, # or b, and an octave: C#5");
            }
            // Pitches of a chord share one start beat; the cursor moves once, after the loop, and
            // a rest moves it as well.
            track.notes.push_back({cursor.beat, length, pitch, velocity});
            if (plus == std::string_view::npos) {
                break;
            }
            pitches = pitches.substr(plus + 1);
        }
    }
    cursor.beat += length;
}

}  // namespace

Score ParseScore(std::string_view text, const std::string& fileName) {
    Score score;
    TrackCursor cursor;
    int lineNumber = 0;
    std::size_t start = 0;
    // The <= gives an empty text, or the end after a final newline, one last empty line; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        line = WithoutComment(line);
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        const LineError error(fileName, lineNumber);
        const std::string& keyword = words[0];
        // Looked up afresh for each line, since adding a track can move the others in memory.
        ScoreTrack* track = score.tracks.empty() ? nullptr : &score.tracks.back();
        auto needTrack = [&] {
            if (track == nullptr) {
                error.Fail(keyword + " belongs to a track; start one with \"track NAME\" first");
            }
            return track;
        };
        if (keyword == "tempo") {
            score.tempo = PositiveNumber(error, words, kMaxTempo);
        } else if (keyword == "tail") {
            score.tailSeconds = PositiveNumber(error, words, kMaxTailSeconds);
        } else if (keyword == "loop") {
            score.loopBeats = PositiveNumber(error, words, 1e4);
        } else if (keyword == "track") {
            if (words.size() != 2) {
                error.Fail("track takes one name");
            }
            if (score.tracks.size() == kMaxTracks) {
                error.Fail("a score has at most " + std::to_string(kMaxTracks) + " tracks");
            }
            score.tracks.push_back({.name = words[1]});
            cursor = TrackCursor{};
        } else if (keyword == "program") {
            needTrack()->program = RangedInt(error, words, 1, 128);
        } else if (keyword == "volume") {
            needTrack()->volume = RangedInt(error, words, 0, 127);
        } else if (keyword == "pan") {
            needTrack()->pan = RangedInt(error, words, 0, 127);
        } else if (keyword == "velocity") {
            // Called only for its check: a velocity set before any track would be lost when the
            // track resets the cursor.
            needTrack();
            cursor.velocity = RangedInt(error, words, 1, 127);
        } else if (keyword == "at") {
            needTrack();
            // May move backwards, so a track's notes can overlap and need not be in order of time;
            // TrackBody sorts their events later.
            if (words.size() != 2 || !ParseBeats(words[1], cursor.beat) || cursor.beat < 0) {
                error.Fail("at takes one beat, 0 or later");
            }
        } else {
            // A misspelt keyword ends up here too and is reported as something that is not a note.
            ScoreTrack* notesTrack = needTrack();
            for (const std::string& word : words) {
                ParseNote(error, word, *notesTrack, cursor);
            }
        }
    }
    // Waits for the whole text because the loop line may come after the notes. Only starts are
    // checked: with a loop of 16, a note at beat 15 lasting 4 is accepted and one at 16 is
    // refused.
    bool anyNote = false;
    for (const ScoreTrack& track : score.tracks) {
        anyNote = anyNote || !track.notes.empty();
        for (const ScoreNote& note : track.notes) {
            if (score.loopBeats && note.startBeat >= *score.loopBeats) {
                throw AssetError(fileName + ": track " + track.name + " has a note at beat " +
                                 std::to_string(note.startBeat) + ", past the end of the loop");
            }
        }
    }
    if (!anyNote) {
        throw AssetError(fileName + ": the score has no notes");
    }
    return score;
}

}  // namespace assets
