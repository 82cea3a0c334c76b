#pragma once
// WebSocket connections over TCP, driven by the frame loop: every wait happens behind the frame, and the callbacks
// run inside Poll.
#include <memory>

#include "platform/network.h"

namespace platform {

class AsioNetwork : public Network {
public:
    AsioNetwork();
    ~AsioNetwork() override;
    AsioNetwork(const AsioNetwork&) = delete;
    AsioNetwork& operator=(const AsioNetwork&) = delete;

    std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocketHandlers handlers) override;
    void Poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
