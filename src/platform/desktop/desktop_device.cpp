/*
 * Answers the game's questions about the computer from the environment, the network interfaces,
 * SDL and a small id file. The id is settled once in the constructor, while language, screen size
 * and reachability are worked out when asked, the network state being cached briefly. OpenLink is
 * the one method that starts another process, and Quit only queues an event for the input code to
 * pick up.
 */
#include "platform/desktop/desktop_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/files.h"

namespace platform {

namespace {

constexpr std::size_t kDeviceIdBytes = 16;
constexpr std::size_t kMaxDeviceIdLength = 128;
constexpr auto kNetworkCheckInterval = std::chrono::seconds(1);
constexpr const char* kLinkOpener = "xdg-open";

// The same rule as for --device-id: 1 to 128 visible characters. The cast matters because isgraph
// is undefined for negative char values.
bool IsUsableId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxDeviceIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; });
}

std::string NewDeviceId() {
    std::random_device entropy;
    std::string id;
    constexpr const char* kHex = "0123456789abcdef";
    for (std::size_t i = 0; i < kDeviceIdBytes; ++i) {
        // Each byte becomes two digits, high half first: 0xa7 gives "a7". Sixteen bytes make an id
        // of 32 characters, well within the limit IsUsableId checks.
        const unsigned byte = entropy() & 0xffu;
        id += kHex[byte >> 4];
        id += kHex[byte & 0xfu];
    }
    return id;
}

// Trailing white space is dropped before the check because the id is written with a newline. A
// missing or unusable file leads to a new id, and failing to store it is only logged, so the game
// still starts.
std::string KeptDeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / DesktopDevice::kDeviceIdFile;
    if (auto text = ReadTextFile(file)) {
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back()))) text->pop_back();
        if (IsUsableId(*text)) return *text;
        spdlog::warn("the device id in {} is damaged; making a new one", file.string());
    }
    std::string id = NewDeviceId();
    if (!ReplaceFile(file, id + "\n")) spdlog::warn("cannot keep the device id; it lasts for this run only");
    return id;
}

// The full path of a program on PATH, found before forking so the child does no more than exec.
std::optional<std::string> FindProgram(const char* name) {
    const char* path = std::getenv("PATH");
    // An unset or empty PATH falls back to the usual system folders.
    std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry in PATH traditionally means the current folder; it is skipped, so a
        // program lying there is not picked up through one.
        if (folder.empty()) continue;
        std::string candidate = std::string(folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

bool IsWebLink(const std::string& url) {
    const auto starts = [&url](std::string_view prefix) {
        return url.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    const bool printable =
        std::all_of(url.begin(), url.end(), [](char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; });
    return printable && (starts("https://") || starts("http://"));
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& dataFolder, const std::string& chosenId,
                             std::function<glm::ivec2()> screenSize)
    : deviceId_(chosenId.empty() ? KeptDeviceId(dataFolder) : chosenId), screenSize_(std::move(screenSize)) {}

std::string DesktopDevice::PlatformName() const {
    utsname system{};
    if (::uname(&system) != 0) return "Linux";
    return system.sysname;
}

std::string DesktopDevice::LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages,
                                              std::string_view lang) {
    // An empty value counts as unset: with LC_ALL empty and LC_MESSAGES "de_DE", LANG is not
    // looked at.
    std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // "pt_BR.UTF-8@euro" -> "pt"
    locale = locale.substr(0, locale.find_first_of("_.@"));
    // "C" and "POSIX" fail the length test and end up as "en", and so does a three-letter code
    // such as "fil".
    if (locale.size() != 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1]))) {
        return "en";
    }
    std::string code(locale);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string DesktopDevice::Language() const {
    const auto env = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    return LanguageFromLocale(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

glm::ivec2 DesktopDevice::ScreenSize() const {
    return screenSize_ ? screenSize_() : glm::ivec2(0);
}

bool DesktopDevice::IsLoopbackHost(std::string_view host) {
    // A router host given as "[::1]" keeps its brackets, but inet_pton takes the bare address.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return true;
    std::string name(host);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A fully qualified name may end in a dot, so "localhost." is the same host as "localhost".
    if (name.back() == '.') name.pop_back();
    if (name == "localhost" || name.ends_with(".localhost")) return true;
    in_addr v4{};
    // inet_pton parses without any name lookup, so this cannot block the frame. The address is in
    // network order; after ntohl the top byte is the first number, 127 for 127.1.2.3.
    if (::inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

bool DesktopDevice::NetworkIsUp() const {
    const auto now = std::chrono::steady_clock::now();
    // The last answer is reused for up to a second, so frequent calls don't walk the interface
    // list each time. networkUp_ is empty until the first check, which forces that one through.
    if (networkUp_ && now - networkCheckedAt_ < kNetworkCheckInterval) return *networkUp_;
    bool up = false;
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) == 0) {
        for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
            const unsigned flags = entry->ifa_flags;
            const bool running = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
            // ifa_addr may be null for an interface without an address, so it is tested before its
            // family is read. If getifaddrs itself fails, the network counts as down.
            const bool addressed =
                entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
            up = running && addressed;
        }
        ::freeifaddrs(interfaces);
    }
    networkUp_ = up;
    networkCheckedAt_ = now;
    return up;
}

bool DesktopDevice::IsReachable(std::string_view host) const {
    // Loopback comes first so that a server on this machine is reachable with no network at all.
    // For other hosts this says only that some interface is up, not that the host answers.
    return IsLoopbackHost(host) || NetworkIsUp();
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool DesktopDevice::OpenLink(const std::string& url) {
    if (!IsWebLink(url)) {
        spdlog::warn("not opening '{}': only http and https links are opened", url);
        return false;
    }
    const auto opener = FindProgram(kLinkOpener);
    if (!opener) {
        spdlog::warn("cannot open '{}': {} is not installed", url, kLinkOpener);
        return false;
    }
    std::array<char*, 3> argv = {const_cast<char*>(opener->c_str()), const_cast<char*>(url.c_str()), nullptr};

    // The grandchild reports a failed exec through the pipe; a successful exec closes it unwritten.
    int report[2];
    // O_CLOEXEC is what makes the report work: a successful exec closes the opener's write end,
    // and the read below then sees end of file.
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Fork once more so the opener is not our child and never lingers as a zombie.
        ::close(report[0]);
        // Both forked processes leave through _exit, which skips the exit handlers and stdio
        // buffers copied from the game.
        const pid_t openerPid = ::fork();
        if (openerPid == 0) {
            ::setsid();
            ::execv(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t ignored = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(openerPid < 0 ? 1 : 0);
    }
    ::close(report[1]);
    // The parent's own write end had to be closed first, or the read below would never reach end
    // of file. This wait is short, since the child exits right after its fork.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A read of 0 bytes means the exec went through; a positive count means execError holds the
    // grandchild's errno. A non-zero status from the child means the second fork failed. Success
    // says only that the opener started, not that a page was shown.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got > 0) {
        spdlog::warn("cannot open '{}': {}", url, got > 0 ? std::strerror(execError) : "cannot start the opener");
        return false;
    }
    return true;
}

// The request joins SDL's queue like a closed window, so DesktopInput turns it into the same
// Background and Quit events and the game has one way to end.
void DesktopDevice::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace platform
