/*
 * Resolve picks the folder's path without touching the disk; the constructor then creates the
 * folder, proves it can be written to and takes an exclusive lock held through lockFd_ until
 * destruction. The order matters, since the probe and the lock file both need the folder to exist.
 * Each failed step throws, so a constructed DataFolder owns its lock.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/startup_error.h"

namespace platform {

namespace {

constexpr const char* kAppFolder = "vellamoor";
constexpr const char* kLockFile = ".lock";
constexpr const char* kProbeFile = ".write-probe";

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return chosen;
    // XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / kAppFolder;
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) throw StartupError("cannot tell where to keep the game's data: HOME is not set (use --data-dir)");
    return home / ".local" / "share" / kAppFolder;
}

DataFolder::DataFolder(const std::filesystem::path& folder) : path_(folder) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error || !std::filesystem::is_directory(path_)) {
        const std::string reason = error ? error.message() : "it is not a folder";
        throw StartupError("cannot make the data folder " + Quoted(path_) + ": " + reason);
    }

    // Permission bits do not tell for root or on a read-only mount, so try it.
    const std::filesystem::path probe = path_ / kProbeFile;
    const int probeFd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (probeFd < 0) {
        throw StartupError("the data folder " + Quoted(path_) + " is not writable: " + std::strerror(errno));
    }
    ::close(probeFd);
    ::unlink(probe.c_str());

    const std::filesystem::path lock = path_ / kLockFile;
    // An flock belongs to the open file description, which forked processes share. O_CLOEXEC keeps
    // a launched program from inheriting it and holding the folder locked after the game has
    // ended. The file itself stays on disk; only the lock on it means that a game is running.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        throw StartupError("cannot lock the data folder " + Quoted(path_) + ": " + std::strerror(errno));
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Closing may overwrite errno, so it is saved first. The close has to happen here because
        // the destructor does not run when the constructor throws.
        const int reason = errno;
        ::close(lockFd_);
        lockFd_ = -1;
        if (reason == EWOULDBLOCK) {
            throw StartupError("another game is already running on the data folder " + Quoted(path_));
        }
        throw StartupError("cannot lock the data folder " + Quoted(path_) + ": " + std::strerror(reason));
    }
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace platform
