#pragma once
// Makes WebSocket connections and delivers their callbacks. The frame loop calls Poll once a frame.
#include <memory>
#include <string>

#include "platform/web_socket.h"

namespace platform {

class Network {
public:
    virtual ~Network() = default;

    // Starts connecting to a "ws://host[:port][/path]" URL (port 80 and path "/" when left out). Name lookup and
    // connecting happen behind the frame; a bad URL is reported through onError at the next Poll.
    // A socket that outlives its Network is closed and stays silent.
    virtual std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocketHandlers handlers) = 0;

    // Runs the callbacks that are due and returns at once; it never waits for the network.
    virtual void Poll() = 0;
};

}  // namespace platform
