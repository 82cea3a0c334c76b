#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// The last Ogg page of a file lies within its final 64 KiB (a page is at most 65307 bytes).
constexpr std::streamoff kOggTailBytes = 65536 + 512;
constexpr std::streamoff kHeadBytes = 4096;

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::int64_t Le64(const unsigned char* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return static_cast<std::int64_t>(v);
}

std::vector<unsigned char> ReadRange(std::ifstream& in, std::streamoff from, std::streamoff count) {
    std::vector<unsigned char> bytes(static_cast<size_t>(count));
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), count);
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

bool StartsWith(const std::vector<unsigned char>& bytes, size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// RIFF/WAVE: the "fmt " chunk gives the rate and bytes per frame, the "data" chunk's size the number of frames.
std::optional<double> WavLength(std::ifstream& in, std::streamoff fileSize) {
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::streamoff at = 12;
    while (at + 8 <= fileSize) {
        auto header = ReadRange(in, at, 8);
        if (header.size() < 8) break;
        const std::uint32_t size = Le32(header.data() + 4);
        if (StartsWith(header, 0, "fmt ") && size >= 16) {
            auto fmt = ReadRange(in, at + 8, 16);
            if (fmt.size() < 16) return std::nullopt;
            rate = Le32(fmt.data() + 4);
            blockAlign = Le16(fmt.data() + 12);
        } else if (StartsWith(header, 0, "data")) {
            if (rate == 0 || blockAlign == 0) return std::nullopt;
            // A writer that streamed the file may leave the size too large; what is there is what plays.
            const auto present = static_cast<std::uint64_t>(std::max<std::streamoff>(fileSize - at - 8, 0));
            const std::uint64_t bytes = std::min<std::uint64_t>(size, present);
            return static_cast<double>(bytes / blockAlign) / rate;
        }
        at += 8 + static_cast<std::streamoff>(size) + (size & 1);
    }
    return std::nullopt;
}

// Ogg Vorbis: the identification header on the first page gives the rate, the granule position of the last page the
// number of frames.
std::optional<double> VorbisLength(std::ifstream& in, const std::vector<unsigned char>& head, std::streamoff fileSize) {
    if (head.size() < 27) return std::nullopt;
    const size_t segments = head[26];
    const size_t packet = 27 + segments;
    if (!StartsWith(head, packet, "\x01vorbis") || head.size() < packet + 16) return std::nullopt;
    const std::uint32_t rate = Le32(head.data() + packet + 12);
    if (rate == 0) return std::nullopt;

    const std::streamoff tailStart = std::max<std::streamoff>(0, fileSize - kOggTailBytes);
    const auto tail = ReadRange(in, tailStart, fileSize - tailStart);
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        if (StartsWith(tail, i, "OggS") && tail[i + 4] == 0) {
            const std::int64_t granule = Le64(tail.data() + i + 6);
            if (granule >= 0) return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    if (fileSize <= 0) return std::nullopt;
    const auto head = ReadRange(in, 0, std::min(kHeadBytes, fileSize));
    if (StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "WAVE")) return WavLength(in, fileSize);
    if (StartsWith(head, 0, "OggS")) return VorbisLength(in, head, fileSize);
    return std::nullopt;
}

}  // namespace engine
