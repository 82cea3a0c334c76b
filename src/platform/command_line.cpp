/*
 * Command-line text becomes a CommandLine in two passes: CLI11 matches the options and captures
 * their values as strings, then the Read helpers check each string and fill the field it belongs
 * to. Options that were not given stay empty, which is how ApplyTo knows to leave those settings
 * alone. A bad value leaves through Usage as a StartupError, so a CommandLine that comes back has
 * passed its checks.
 */
#include "platform/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <CLI/CLI.hpp>

#include "platform/startup_error.h"

namespace platform {

namespace {

constexpr int kMaxWindowSide = 16384;
constexpr std::size_t kMaxDeviceIdLength = 128;

[[noreturn]] void Usage(const std::string& message) {
    throw StartupError(message + " (see --help)", StartupError::kUsageStatus);
}

// A whole decimal number in [low, high], or nothing.
std::optional<int> Number(std::string_view text, int low, int high) {
    // from_chars skips no blanks and accepts no plus sign, and comparing `end` with the end of the
    // text refuses trailing characters: "80x" stops at the x and gives nothing. An overflowing
    // number comes back as an error, not as a wrapped value.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string OneLine(std::string text) {
    // Parser messages can span several lines, while a StartupError promises a one-line reason.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void ReadRouter(const std::string& text, CommandLine& line) {
    std::string host = text;
    std::optional<std::string> port;
    // "[v6]:port" or "[v6]"; "name:port" or "name".
    const std::size_t colon = text.rfind(':');
    const bool bracketed = !text.empty() && text.front() == '[';
    // In a bracketed address the last colon splits only when it follows the bracket. "[::1]:7000"
    // gives host "[::1]" and port "7000"; in "[::1]" the last colon follows another colon, so the
    // whole text stays the host. The brackets are kept.
    if (colon != std::string::npos && (!bracketed || (colon > 0 && text[colon - 1] == ']'))) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    if (!IsValidHost(host)) Usage("--router: '" + text + "' is not HOST or HOST:PORT");
    line.routerHost = host;
    if (port) {
        // "name:" arrives here with a port that is present but empty; Number refuses it, so it
        // does not pass for a missing port.
        const auto number = Number(*port, 1, 65535);
        if (!number) Usage("--router: the port in '" + text + "' must be a number from 1 to 65535");
        line.routerPort = static_cast<std::uint16_t>(*number);
    }
}

void ReadWindow(const std::string& text, CommandLine& line) {
    const std::size_t x = text.find('x');
    // The split is at the first x, so "10x20x30" leaves "20x30" as the height, which Number
    // refuses.
    const auto width =
        x == std::string::npos ? std::nullopt : Number(std::string_view(text).substr(0, x), 1, kMaxWindowSide);
    const auto height =
        x == std::string::npos ? std::nullopt : Number(std::string_view(text).substr(x + 1), 1, kMaxWindowSide);
    if (!width || !height) Usage("--window: '" + text + "' is not WIDTHxHEIGHT, e.g. 1140x640");
    line.windowSize = glm::ivec2(*width, *height);
}

void ReadDeviceId(const std::string& text, CommandLine& line) {
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; });
    if (text.empty() || text.size() > kMaxDeviceIdLength || !printable) {
        Usage("--device-id: the id must be 1 to 128 visible characters without blanks");
    }
    line.deviceId = text;
}

}  // namespace

void CommandLine::ApplyTo(Settings& settings) const {
    if (dataDir) settings.dataDir = *dataDir;
    if (routerHost) settings.routerHost = *routerHost;
    if (routerPort) settings.routerPort = settings.routerAltPort = *routerPort;
    if (windowSize) settings.windowSize = *windowSize;
    if (deviceId) settings.deviceId = *deviceId;
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string_view version,
                                            std::ostream& out) {
    CLI::App app("Vellamoor: merge items on the board, fill orders and build a small town.", "vellamoor");
    std::string dataDir, router, window, deviceId;
    app.add_option("--data-dir", dataDir, "Keep the saved game and preferences in DIR")->type_name("DIR");
    app.add_option("--router", router, "Play against the game server at HOST (and PORT)")->type_name("HOST[:PORT]");
    app.add_option("--window", window, "Open the window WIDTH by HEIGHT points large")->type_name("WxH");
    app.add_option("--device-id", deviceId, "Act as the device with this id")->type_name("ID");
    app.set_version_flag("--version", "vellamoor " + std::string(version));

    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must stand before the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return std::nullopt;
    } catch (const CLI::CallForVersion& shown) {
        out << shown.what() << "\n";
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        Usage(OneLine(error.what()));
    }

    CommandLine line;
    // The count, not the string, tells whether an option was given: an explicit empty value has to
    // be refused, not taken for a missing option.
    if (app.count("--data-dir")) {
        if (dataDir.empty()) Usage("--data-dir: the folder must not be empty");
        line.dataDir = dataDir;
    }
    if (app.count("--router")) ReadRouter(router, line);
    if (app.count("--window")) ReadWindow(window, line);
    if (app.count("--device-id")) ReadDeviceId(deviceId, line);
    return line;
}

}  // namespace platform
