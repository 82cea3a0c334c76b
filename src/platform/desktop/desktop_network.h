#pragma once
// WebSocket connections over TCP, driven by the frame loop: every wait happens behind the frame, and the callbacks
// run inside Poll.
#include <memory>

#include "platform/network.h"

namespace platform {

class DesktopNetwork : public Network {
public:
    DesktopNetwork();
    ~DesktopNetwork() override;
    DesktopNetwork(const DesktopNetwork&) = delete;
    DesktopNetwork& operator=(const DesktopNetwork&) = delete;

    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocketHandlers handlers) override;
    void Poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
