/*
 * Appends lines to a file held to a byte bound. Append writes at the end while the line fits; when
 * it would not, Trim rewrites the file with some of the newest lines and the incoming one.
 */
#include "platform/desktop/json_lines_file.h"

#include <fstream>
#include <system_error>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/files.h"

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

bool JsonLinesFile::Append(const std::string& line) {
    if (line.size() + 1 > maxBytes_) {
        spdlog::warn("a line of {} bytes is longer than the bound of {}; dropped", line.size(), path_.string());
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    // A file that cannot be measured, as when it does not exist yet, counts as empty, and the
    // append below creates it.
    const std::size_t current = error ? 0 : static_cast<std::size_t>(size);
    if (current + line.size() + 1 > maxBytes_) return Trim(line);

    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushed so that a write error shows in the stream before it is tested.
    out.flush();
    if (!out) {
        spdlog::warn("cannot append to {}", path_.string());
        return false;
    }
    return true;
}

// Keeps the newer half of the lines, and of those as many of the newest as leave room for the incoming one,
// which fits the bound by itself.
bool JsonLinesFile::Trim(const std::string& incoming) {
    std::vector<std::string> lines;
    if (auto text = ReadTextFile(path_)) {
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            if (end > start) lines.push_back(text->substr(start, end - start));
            start = end + 1;
        }
    }
    // Of 5 lines the first 3 go and 2 stay; a single line goes too.
    std::size_t first = lines.size() / 2 + lines.size() % 2;  // drops the older half
    // Counts the bytes of the new file, each line with its newline, starting with the incoming
    // one.
    std::size_t kept = incoming.size() + 1;
    for (std::size_t i = first; i < lines.size(); ++i) kept += lines[i].size() + 1;
    while (kept > maxBytes_ && first < lines.size()) kept -= lines[first++].size() + 1;

    std::string out;
    for (std::size_t i = first; i < lines.size(); ++i) out += lines[i] + '\n';
    out += incoming + '\n';
    return ReplaceFile(path_, out);
}

}  // namespace platform
