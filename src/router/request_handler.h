#pragma once
// Answers the frames of the router's clients, one at a time: the join, the heartbeat answer, the user get and
// the configuration request. It keeps nothing between frames; what it needs to know of a connection is handed in.
//
// Every frame is verified, with the message it carries, before a field is read. A frame that does not verify
// costs the client its connection; a well-formed frame that cannot be served (no service, no payload, an unknown
// endpoint, a request before the join was acknowledged, a file the router does not have) is logged and dropped.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "router/config_catalogue.h"
#include "router/router_messages.h"
#include "router/router_options.h"

namespace routerpackets {
struct PacketFBS;
}

namespace router {

class RequestHandler {
public:
    // A new player's wallet.
    static constexpr std::int64_t kStartingCoins = 25;
    static constexpr std::int64_t kStartingGems = 25;

    // The one connection a frame came on.
    struct Client {
        std::string name;           // for the log
        std::string serverAddress;  // what the join acknowledgement names
        bool acknowledged = false;  // its join was acknowledged, so user-service requests are served
    };

    // What to do after one frame.
    struct Outcome {
        std::vector<Bytes> replies;
        bool close = false;         // the frame was bad: end the connection
        bool joined = false;        // a join was taken: heartbeats start
        bool acknowledged = false;  // the join was acknowledged
    };

    // The options' switches are read at each frame; all three must outlive the handler.
    RequestHandler(const RouterOptions& options, const ConfigCatalogue& catalogue, const platform::Clock& clock)
        : options_(options), catalogue_(catalogue), clock_(clock) {}

    Outcome Handle(const Client& client, std::span<const std::uint8_t> frame) const;

private:
    using Packet = routerpackets::PacketFBS;
    Outcome OnRouterMessage(const Client& client, const Packet& packet) const;
    Outcome OnUserRequest(const Client& client, const Packet& packet) const;
    Outcome OnUserGet(const Client& client, const Packet& packet) const;
    Outcome OnGetConfig(const Client& client, const Packet& packet) const;

    const RouterOptions& options_;
    const ConfigCatalogue& catalogue_;
    const platform::Clock& clock_;
};

}  // namespace router
