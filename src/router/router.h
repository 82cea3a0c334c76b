#pragma once
// The stand-in for the game server. It speaks the game's messages over a real WebSocket: it acknowledges joins,
// sends a heartbeat to every joined client, answers the user get and hands out configuration files from a folder.
// It keeps no players: the saved game a client sends comes back to it unchanged, the user id and game code follow
// from the device id, and a client without a saved game is a new player.
//
// The game embeds one and calls Poll from its frame loop; the program runs one with Run. Every callback runs
// inside Poll or Run, on the calling thread. A client that misbehaves loses only its own connection.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "router/router_options.h"

namespace router {

class Router {
public:
    // Reads the configuration folder and starts listening. The clock times the heartbeats and gives the server
    // time; it must outlive the router. Throws platform::StartupError with a one-line reason when the folder is
    // missing or a port cannot be listened on.
    Router(RouterOptions options, const platform::Clock& clock);
    ~Router();
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    // The ports it listens on.
    std::uint16_t Port() const;
    std::optional<std::uint16_t> AltPort() const;

    // Open connections on both ports.
    std::size_t ConnectionCount() const;

    // Runs what is due, sends the heartbeats that are due, and returns at once.
    void Poll();

    // Serves until `stopRequested` is set, which a signal handler may do; notices it within a few milliseconds.
    void Run(const std::atomic<bool>& stopRequested);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace router
