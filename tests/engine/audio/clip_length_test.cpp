#include "engine/audio/clip_length.h"

#include <gtest/gtest.h>

#include "audio_fixtures.h"

using namespace engine;
using namespace audio_test;

namespace {

void PutOggPage(std::vector<std::uint8_t>& out, std::int64_t granule, const std::vector<std::uint8_t>& packet) {
    PutText(out, "OggS");
    out.push_back(0);  // version
    out.push_back(0);  // flags
    Put32(out, static_cast<std::uint32_t>(granule));
    Put32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(granule) >> 32));
    Put32(out, 7);  // stream serial
    Put32(out, 0);  // page number
    Put32(out, 0);  // checksum, not looked at
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// The pages of an Ogg Vorbis stream that carry its length: the identification header and a last page whose granule
// position counts the frames, with audio pages between that say otherwise.
std::vector<std::uint8_t> VorbisStream(std::uint32_t rate, std::int64_t frames, size_t bodyBytes) {
    std::vector<std::uint8_t> id;
    id.push_back(1);
    PutText(id, "vorbis");
    Put32(id, 0);
    id.push_back(2);
    Put32(id, rate);
    for (int i = 0; i < 3; ++i) Put32(id, 0);
    Put16(id, 0xb8);  // block sizes, framing bit
    std::vector<std::uint8_t> out;
    PutOggPage(out, 0, id);
    std::vector<std::uint8_t> body(200, 0x5a);
    for (size_t written = 0; written < bodyBytes; written += 200 + 28) PutOggPage(out, frames / 2, body);
    PutOggPage(out, -1, body);  // a page on which no packet ends
    PutOggPage(out, frames, body);
    return out;
}

}  // namespace

TEST(ClipLength, ReadsWavFromItsHeaders) {
    TempAssets assets;
    struct Case {
        double seconds;
        int rate;
        int channels;
    };
    for (Case c : {Case{0.5, 48000, 2}, Case{1.25, 44100, 1}, Case{0.0, 22050, 2}}) {
        const auto file = assets.Write("a.wav", SquareWav(c.seconds, 0.1, c.rate, c.channels));
        auto length = ReadClipLength(file);
        ASSERT_TRUE(length.has_value()) << c.rate;
        EXPECT_NEAR(*length, c.seconds, 1.0 / c.rate) << c.rate << " Hz, " << c.channels << " channels";
    }
}

TEST(ClipLength, WavSkipsOtherChunksAndTrustsOnlyTheBytesThere) {
    TempAssets assets;
    auto wav = SquareWav(1.0, 0.1, 8000, 1);
    // A LIST chunk of odd size (padded to even) before the data.
    std::vector<std::uint8_t> list;
    PutText(list, "LIST");
    Put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});
    wav.insert(wav.begin() + 36, list.begin(), list.end());
    EXPECT_NEAR(*ReadClipLength(assets.Write("list.wav", wav)), 1.0, 1e-9);

    // Cut short: the header still claims a second, but half of it is there.
    wav.resize(wav.size() - 8000);
    EXPECT_NEAR(*ReadClipLength(assets.Write("cut.wav", wav)), 0.5, 1e-9);
}

TEST(ClipLength, ReadsOggVorbisFromTheLastPage) {
    TempAssets assets;
    EXPECT_NEAR(*ReadClipLength(assets.Write("short.ogg", VorbisStream(44100, 88200, 1000))), 2.0, 1e-9);
    // Longer than the tail that is searched: the length still comes from the last page.
    EXPECT_NEAR(*ReadClipLength(assets.Write("long.ogg", VorbisStream(48000, 48000 * 90, 300000))), 90.0, 1e-9);
}

TEST(ClipLength, NothingForWhatIsNotASoundFile) {
    TempAssets assets;
    EXPECT_FALSE(ReadClipLength(assets.dir / "absent.wav"));
    EXPECT_FALSE(ReadClipLength(assets.Write("empty.wav", std::string())));
    EXPECT_FALSE(ReadClipLength(assets.Write("text.ogg", std::string("not a sound"))));
    auto wav = SquareWav(0.1, 0.1);
    wav.resize(30);  // the format chunk cut off
    EXPECT_FALSE(ReadClipLength(assets.Write("torn.wav", wav)));
    auto ogg = VorbisStream(0, 100, 0);  // a rate of zero
    EXPECT_FALSE(ReadClipLength(assets.Write("zero.ogg", ogg)));
}
