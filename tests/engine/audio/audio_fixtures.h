#pragma once
// What the sound tests share: a throw-away asset folder, WAV files written on the spot, and a capture of the log.
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace audio_test {

// A fresh folder, removed with everything in it at the end of the test.
struct TempAssets {
    std::filesystem::path dir;
    TempAssets() {
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("vm-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        const auto path = dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        return Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
inline void PutText(std::vector<std::uint8_t>& out, const char* text) {
    while (*text) out.push_back(static_cast<std::uint8_t>(*text++));
}

// 16-bit PCM WAV of a square wave: `amplitude` of full scale, every sample at plus or minus that value, so the level of
// what comes out can be read from any sample.
inline std::vector<std::uint8_t> SquareWav(double seconds, double amplitude, int rate = 48000, int channels = 2,
                                           int periodFrames = 48) {
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    const auto level = static_cast<std::int16_t>(std::lround(amplitude * 32767.0));
    const std::uint32_t dataBytes = frames * channels * 2;
    std::vector<std::uint8_t> out;
    PutText(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const std::int16_t v = (i % periodFrames) < static_cast<std::uint32_t>(periodFrames / 2) ? level : -level;
        for (int c = 0; c < channels; ++c) Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

// Lines logged while it lives.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(text_)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, sink_);
    }
    // How many lines hold `part`.
    int Count(const std::string& part) const {
        std::istringstream lines(text_.str());
        int n = 0;
        for (std::string line; std::getline(lines, line);) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

}  // namespace audio_test
