/*
 * Ties the listening servers to the RequestHandler and keeps the state of each connection. A
 * server's callback leads to Received, which passes the frame to the handler, sends the replies on
 * the same connection and stores the returned flags for the next frame. Poll and Run both let the
 * servers deliver their callbacks first and then send the heartbeats that are due. The callbacks
 * run on the calling thread, so the connection maps are used without locks.
 */
#include "router/router.h"

#include <map>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/desktop/web_socket_server.h"
#include "platform/startup_error.h"
#include "router/config_catalogue.h"
#include "router/request_handler.h"

namespace router {

namespace {

using ConnectionId = platform::WebSocketServer::ConnectionId;

// How long Run waits for the network before it looks at the heartbeats and the stop request again.
constexpr std::chrono::milliseconds kRunSlice{20};

// "127.0.0.1:80", "[::1]:80".
std::string HostPort(const std::string& address, std::uint16_t port) {
    // Only an IPv6 address contains colons, and without brackets its last group could not be told
    // from the port.
    const bool v6 = address.find(':') != std::string::npos;
    return (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

}  // namespace

// Must stay at one address: the handler refers to options and catalogue in here, and the server
// callbacks capture this. Router therefore holds it by pointer.
struct Router::Impl {
    // Both flags start false and are only ever switched on; they end with the entry, when Closed
    // erases it.
    struct Connection {
        std::string name;  // for the log
        bool heartbeats = false;
        bool acknowledged = false;
        // Has a meaning only once heartbeats is true.
        double nextHeartbeat = 0;  // clock seconds
    };

    // One port and the connections that came in on it.
    struct Listener {
        std::unique_ptr<platform::WebSocketServer> server;
        std::string address;
        std::map<ConnectionId, Connection> connections;
    };

    // The order of these members matters, as they are initialised from top to bottom: the
    // catalogue reads options.configFolder, and the handler is given options, catalogue and clock.
    RouterOptions options;
    const platform::Clock& clock;
    ConfigCatalogue catalogue;
    RequestHandler handler;
    // Built once, since the same bytes go to every client.
    Bytes heartBeat = BuildHeartBeat();
    // Held by pointer so that a Listener keeps its address when the vector grows; the callbacks
    // hold references to it.
    std::vector<std::unique_ptr<Listener>> listeners;

    Impl(RouterOptions chosen, const platform::Clock& time)
        : options(std::move(chosen)), clock(time), catalogue(options.configFolder), handler(options, catalogue, clock) {
        // Two zeros are allowed, because each then gets a free port of its own; 8080 twice is
        // rejected.
        if (options.altPort && *options.altPort != 0 && *options.altPort == options.port) {
            throw platform::StartupError("the alternative port must differ from the port");
        }
        // The main port must come first: Port reads the front listener and AltPort the one at
        // index 1.
        Listen(options.port);
        if (options.altPort) Listen(*options.altPort);
    }

    void Listen(std::uint16_t port) {
        // The Listener exists before its server, because the callbacks need something lasting to
        // refer to.
        auto& listener = *listeners.emplace_back(std::make_unique<Listener>());
        platform::WebSocketServer::Handlers handlers{
            .onOpen = [this, &listener](ConnectionId id) { Opened(listener, id); },
            .onMessage = [this, &listener](ConnectionId id,
                                           std::span<const std::uint8_t> frame) { Received(listener, id, frame); },
            .onClose = [this, &listener](ConnectionId id) { Closed(listener, id); },
        };
        listener.server = std::make_unique<platform::WebSocketServer>(options.bindAddress, port, options.path,
                                                                      std::move(handlers), options.maxFrameBytes);
        listener.address = HostPort(options.bindAddress, listener.server->Port());
        spdlog::info("router: listening on ws://{}{}", listener.address, options.path);
    }

    void Opened(Listener& listener, ConnectionId id) {
        Connection& connection = listener.connections[id];
        connection.name = "client " + std::to_string(id) + " on port " + std::to_string(listener.server->Port());
        spdlog::info("router: {} connected", connection.name);
        if (options.misbehaviour == Misbehaviour::DropConnections) {
            spdlog::info("router: dropping {}", connection.name);
            // The entry stays in the map here; erasing it is left to Closed.
            listener.server->Close(id);
        }
    }

    void Received(Listener& listener, ConnectionId id, std::span<const std::uint8_t> frame) {
        const auto found = listener.connections.find(id);
        if (found == listener.connections.end()) return;
        Connection& connection = found->second;
        // Frames stop here before the handler sees them, so no join is ever taken and heartbeats
        // never start either. That is what keeps a silent router fully silent.
        if (options.misbehaviour != Misbehaviour::None) {
            spdlog::debug("router: {} sent {} bytes, left unanswered", connection.name, frame.size());
            return;
        }
        const auto outcome = handler.Handle({connection.name, listener.address, connection.acknowledged}, frame);
        for (const Bytes& reply : outcome.replies) listener.server->Send(id, reply);
        // A repeated join does not move the schedule. With a period of 5 seconds, a join at 12.0
        // brings the first heartbeat at 17.0, even if another join comes at 15.0.
        if (outcome.joined && !connection.heartbeats) {
            connection.heartbeats = true;
            connection.nextHeartbeat = clock.Seconds() + HeartbeatSeconds();
        }
        if (outcome.acknowledged) connection.acknowledged = true;
        // Comes last, after the replies and the flags, because Closed erases the entry that
        // connection refers to.
        if (outcome.close) listener.server->Close(id);
    }

    void Closed(Listener& listener, ConnectionId id) {
        const auto found = listener.connections.find(id);
        if (found == listener.connections.end()) return;
        spdlog::info("router: {} left", found->second.name);
        listener.connections.erase(found);
    }

    double HeartbeatSeconds() const { return std::chrono::duration<double>(options.heartbeatPeriod).count(); }

    void SendHeartBeats() {
        const double now = clock.Seconds();
        for (auto& listener : listeners) {
            for (auto& [id, connection] : listener->connections) {
                if (!connection.heartbeats || now < connection.nextHeartbeat) continue;
                listener->server->Send(id, heartBeat);
                // Counted from now and not from the missed time, so a late call sends one
                // heartbeat instead of a burst. One due at 17.0 but sent at 23.0 is followed by
                // the next at 28.0.
                connection.nextHeartbeat = now + HeartbeatSeconds();
            }
        }
    }
};

Router::Router(RouterOptions options, const platform::Clock& clock)
    : impl_(std::make_unique<Impl>(std::move(options), clock)) {}

Router::~Router() = default;

std::uint16_t Router::Port() const {
    // The constructor opens the main port or throws, so there is always a front listener.
    return impl_->listeners.front()->server->Port();
}

std::optional<std::uint16_t> Router::AltPort() const {
    if (impl_->listeners.size() < 2) return std::nullopt;
    return impl_->listeners[1]->server->Port();
}

std::size_t Router::ConnectionCount() const {
    std::size_t count = 0;
    for (const auto& listener : impl_->listeners) count += listener->server->ConnectionCount();
    return count;
}

void Router::Poll() {
    for (auto& listener : impl_->listeners) listener->server->Poll();
    impl_->SendHeartBeats();
}

void Router::Run(const std::atomic<bool>& stopRequested) {
    // The slice is shared out so that a round keeps its length: with two listeners each gets 10 of
    // the 20 milliseconds. The stop request is read once a round.
    const auto slice = kRunSlice / static_cast<int>(impl_->listeners.size());
    while (!stopRequested.load()) {
        for (auto& listener : impl_->listeners) listener->server->RunFor(slice);
        impl_->SendHeartBeats();
    }
}

}  // namespace router
