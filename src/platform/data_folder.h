#pragma once
// The game's persistent data folder, held for one run: made when missing, checked writable, and locked so that
// a second game on the same folder refuses to start. Closing it (destroying this) lets the next run take it.
#include <filesystem>

namespace platform {

class DataFolder {
public:
    // The folder to use: `chosen` when not empty, else $XDG_DATA_HOME/vellamoor, else ~/.local/share/vellamoor.
    static std::filesystem::path Resolve(const std::filesystem::path& chosen);

    // Makes, checks and locks the folder. Throws StartupError with a one-line reason when it cannot be made, is
    // not writable, or another game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lockFd_ = -1;  // the open lock file; the lock lasts as long as it is open
};

}  // namespace platform
