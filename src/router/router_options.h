#pragma once
// How a router is set up: where it listens, what it serves, and the switches that make it answer as a server
// that wants a newer game, is under maintenance, or misbehaves for a test.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace router {

// Ways to play a broken server, for the game's tests of its link.
enum class Misbehaviour {
    None,
    Silent,           // accepts connections, reads what comes and never sends anything
    DropConnections,  // closes every connection as soon as it opens
};

struct RouterOptions {
    std::string bindAddress = "127.0.0.1";  // loopback unless told otherwise
    std::uint16_t port = 0;                 // 0: a free port, which Router::Port reports
    std::optional<std::uint16_t> altPort;   // a second port served alike; 0: another free port
    std::string path = "/ws";
    std::filesystem::path configFolder;  // the configuration files served, found below it as "*.bin"
    std::chrono::milliseconds heartbeatPeriod{5000};
    std::size_t maxFrameBytes = 1024 * 1024;  // a client that sends a longer frame loses its connection

    bool forcedUpdate = false;        // a join is answered with "FU" instead of an acknowledgement
    bool maintenance = false;         // a join is answered with "SM"; it goes before the forced update
    bool appUpdateAvailable = false;  // the user-get answer says that a newer game exists
    Misbehaviour misbehaviour = Misbehaviour::None;
};

// The folder of the built assets that holds the configuration files.
inline constexpr const char* kConfigFolderName = "Configs";

// The router the game runs for itself when no router is set: a free loopback port, the shipped configuration.
inline RouterOptions EmbeddedRouterOptions(const std::filesystem::path& assetFolder) {
    RouterOptions options;
    options.configFolder = assetFolder / kConfigFolderName;
    return options;
}

}  // namespace router
