/*
 * Writes files so that a reader finds either the old contents or the new, and reads them back
 * whole. ReplaceFile fills a uniquely named sibling, flushes and closes it, renames it over the
 * target and then flushes the folder; this order is what makes the replacement hold. After a
 * success it also clears siblings whose writer process has died, which it recognises by the
 * process id that SiblingName put in the name. Failures come back as false or an empty optional.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

namespace platform {

namespace {

constexpr mode_t kNewFileMode = 0644;  // less the umask

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Takes ownership of the descriptor. A failed open may be passed in as it is: Valid is then
    // false and closing does nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and tells whether the close itself succeeded (a late write error shows up here).
    bool Reset() {
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        // Cleared whatever the result, so the destructor cannot close the same number again after
        // another open has been given it.
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// A write may take less than it was offered: of 10000 bytes it may take 4096, and the loop goes on
// with the other 5904. On failure errno is left for the caller to report.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A name beside the target that no other writer in this or another process picks.
std::filesystem::path SiblingName(const std::filesystem::path& path) {
    // For "saves/a.json" in process 812 the first name is "saves/.a.json.new-812-0". It stays in
    // the target's folder because rename cannot cross file systems.
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + ".new-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

// Removes the half-written files that writers of `path` left when they were killed mid-write. A writer still
// alive keeps its own; the process id in the name tells which.
void RemoveLeftoversOfDeadWriters(const std::filesystem::path& path) {
    // Must match the form that SiblingName builds, or leftovers are not found.
    const std::string prefix = "." + path.filename().string() + ".new-";
    std::error_code error;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // strtol stops at the second dash, so "812-0" gives 812; text without a leading number
        // gives 0.
        const pid_t writer = static_cast<pid_t>(std::strtol(name.c_str() + prefix.size(), nullptr, 10));
        // Zero and negative numbers mean process groups to kill, not one process. Files with our
        // own id may belong to another thread that is still writing.
        if (writer <= 0 || writer == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests whether the process exists. An error other than
        // ESRCH, such as a lack of permission, does not prove that the writer is gone, so its file
        // stays.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove(entry.path(), error);
    }
}

// A rename changes the folder, not the file, so the folder needs a flush of its own to survive a
// power cut.
bool SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() && ::fsync(dir.Get()) == 0;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temp = SiblingName(path);
    const auto fail = [&](const char* step) {
        // Saved first, because unlink and the logging may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        spdlog::warn("cannot replace {}: {} failed: {}", path.string(), step, std::strerror(error));
        return false;
    };

    // O_EXCL refuses a name that already exists. That is why the branch below does not unlink: the
    // file there would not be ours.
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    if (!file.Valid()) {
        const int error = errno;
        spdlog::warn("cannot replace {}: cannot create the new file: {}", path.string(), std::strerror(error));
        return false;
    }
    if (!WriteAll(file.Get(), bytes.data(), bytes.size())) return fail("writing");
    // Flushed before the rename; otherwise a power cut could leave the new name pointing at
    // contents that never reached the disk.
    if (::fsync(file.Get()) != 0) return fail("flushing");
    if (!file.Reset()) return fail("closing");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming");
    if (!SyncFolder(path.parent_path())) {
        // The new contents are in place; only their survival of a power cut is not certain.
        spdlog::warn("replaced {} but could not flush its folder: {}", path.string(), std::strerror(errno));
    }
    RemoveLeftoversOfDeadWriters(path);
    return true;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    return ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) return std::nullopt;
    struct stat info {};
    // A folder can be opened for reading too, so the kind of file is checked here.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

    std::vector<std::uint8_t> bytes;
    // The size is just a hint for the allocation. The loop reads until the end, so a file that
    // grew meanwhile is still read in full.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Decides the result alone: a folder that was already there counts as success, a plain file of
    // that name does not.
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path FindAssetFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* chosen = std::getenv("VM_ASSET_DIR"); chosen && *chosen) return chosen;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    // For a program at "/opt/game/bin/run" this gives "/opt/game/assets".
    return (program.parent_path().parent_path() / "assets").lexically_normal();
}

}  // namespace platform
