#pragma once
// A log of one JSON object per line that never outgrows its bound: when a line would take the file past it, the
// older half of the lines is dropped and the rest written back whole, so the newest lines are always kept.
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

class JsonLinesFile {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path path, std::size_t maxBytes = kDefaultMaxBytes);

    // Appends `line` (one serialised object, no line break) and a line break. False, with the reason logged, when
    // the file cannot be written; the lines written before are kept.
    bool Append(const std::string& line);

    const std::filesystem::path& Path() const { return path_; }

private:
    bool Trim(const std::string& incoming);

    std::filesystem::path path_;
    std::size_t maxBytes_;
};

}  // namespace platform
