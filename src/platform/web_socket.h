#pragma once
// One WebSocket connection that sends and receives binary frames.
//
// Callbacks run only inside Network::Poll, on the thread that polls, never inside Connect, Send or Close.
// A socket ends with exactly one callback: onClose (either side closed it) or onError (it failed: refused,
// reset, a bad address, a broken frame). Destroying the socket closes it and silences every callback, so
// a callback may destroy its own socket.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

struct WebSocketHandlers {
    std::function<void()> onOpen;
    std::function<void(std::span<const std::uint8_t> frame)> onMessage;  // the bytes live until it returns
    std::function<void(const std::string& message)> onError;
    std::function<void()> onClose;
};

class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    virtual ~WebSocket() = default;

    virtual State GetState() const = 0;
    bool IsOpen() const { return GetState() == State::Open; }

    // The URL it was opened with, e.g. "ws://example.org:80/ws".
    virtual const std::string& Url() const = 0;

    // Queues one binary frame; false (and nothing sent) when the socket is not open.
    virtual bool Send(std::span<const std::uint8_t> frame) = 0;

    // Starts the closing handshake; onClose follows. Does nothing once closing or closed.
    virtual void Close() = 0;
};

}  // namespace platform
