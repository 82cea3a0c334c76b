#pragma once
// A small WebSocket server for stand-ins of the game's server and for tests. It listens on one address and port,
// accepts upgrades on one path, and speaks binary frames. Like the client it never waits inside the frame: Poll runs
// what is due, and every callback runs inside Poll or RunFor.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

class WebSocketServer {
public:
    using ConnectionId = std::uint64_t;

    struct Handlers {
        std::function<void(ConnectionId)> onOpen;
        std::function<void(ConnectionId, std::span<const std::uint8_t> frame)> onMessage;
        std::function<void(ConnectionId)> onClose;  // once per opened connection, however it ended
    };

    static constexpr std::size_t kDefaultMaxFrameBytes = 16 * 1024 * 1024;

    // Listens on `address` ("127.0.0.1", "::1", "0.0.0.0") and `port` (0 picks a free one) for upgrades on `path`
    // (empty: any path). A connection that sends a frame longer than `maxFrameBytes` is closed before the frame
    // is read whole. Throws StartupError with a one-line reason when it cannot listen.
    WebSocketServer(const std::string& address, std::uint16_t port, std::string path, Handlers handlers,
                    std::size_t maxFrameBytes = kDefaultMaxFrameBytes);
    ~WebSocketServer();
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    // The port it listens on.
    std::uint16_t Port() const;

    std::size_t ConnectionCount() const;

    // Queues one binary frame; false when the connection is not open.
    bool Send(ConnectionId connection, std::span<const std::uint8_t> frame);

    // Closes one connection politely; onClose follows.
    void Close(ConnectionId connection);

    // Runs what is due and returns at once.
    void Poll();

    // Runs what comes for up to `time`, for a server that has a loop of its own.
    void RunFor(std::chrono::milliseconds time);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
