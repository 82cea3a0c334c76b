/*
 * Runs the router link as a state machine driven by socket callbacks and two named routines.
 * TryConnect opens a socket and starts the watchdog, Open sends the join, and a JoinAck frame
 * moves the state to Acked. A socket error or a silent watchdog leads to ScheduleAttempt, which
 * waits and comes back to TryConnect. Callbacks carry the id of their socket, and comparing it
 * with currentSocket_ and lastSocket_ decides whether they still count.
 */
#include "net/network_manager.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "net/codes.h"
#include "net/packet_manager.h"
#include "platform/network.h"

namespace Networking {

namespace {

// Routines are started and stopped by these names, so both sides have to use the same constant.
constexpr const char* kWatchdogRoutine = "HeartbeatWatchdog";
constexpr const char* kAttemptRoutine = "TryConnect";

platform::Network* HostNetwork() {
    return run_host::Current().network;
}

std::string PortKey() {
    return std::string(Prefs::NetworkPrefs::CurrentPort);
}

}  // namespace

void NetworkManager::Awake() {
    Singleton::Awake();
    // A run without settings keeps the defaults; it has nothing to connect to either.
    if (const platform::Settings* settings = run_host::Current().settings) {
        hostName_ = settings->routerHost;
        port_ = settings->routerPort;
        altPort_ = settings->routerAltPort;
        path_ = settings->routerPath;
    }
}

void NetworkManager::Update() {
    if (platform::Network* network = HostNetwork()) network->Poll();
}

void NetworkManager::OnDestroy() {
    Singleton::OnDestroy();
    ShutDown();
}

std::string NetworkManager::Url() const {
    return "ws://" + hostName_ + ":" + std::to_string(currentPort_) + path_;
}

void NetworkManager::Connect() {
    // ShutDown sets this flag, and while it is set neither TryConnect nor ScheduleAttempt does
    // anything.
    destroyed_ = false;
    const std::int32_t stored = run_host::Preferences().GetInt(PortKey(), port_);
    currentPort_ = (stored == port_ || stored == altPort_) ? stored : port_;
    state_ = State::Connect;
    TryConnect();
}

bool NetworkManager::IsConnected() const {
    return state_ == State::Acked && currentSocket_.socket && currentSocket_.socket->IsOpen();
}

void NetworkManager::SendMessageToRouter(std::span<const std::uint8_t> frame, bool joinPacket) {
    platform::WebSocket* socket = currentSocket_.socket.get();
    if (state_ == State::Acked && socket && socket->IsOpen()) {
        socket->Send(frame);
    } else if (joinPacket && socket) {
        socket->Send(frame);
    }
}

void NetworkManager::Reload() {
    ShutDown();
    heartbeatMissed_ = 0;
    reconnect_ = 0;
}

void NetworkManager::ShutDown() {
    destroyed_ = true;
    state_ = State::None;
    currentSocket_ = {};
    lastSocket_ = {};
    StopWatchdog();
    StopRoutine(kAttemptRoutine);
}

void NetworkManager::TryConnect() {
    // An attempt that wakes late stops here if the link was shut down or a parked socket took over
    // in the meantime.
    if (kicked_ || destroyed_ || state_ != State::Connect) return;
    platform::Network* network = HostNetwork();
    if (!network) {
        spdlog::error("the router link has no network to connect with");
        return;
    }
    // A fresh id for each socket lets the handlers below recognise a late callback from one that
    // has been replaced.
    const SocketId id = nextSocketId_++;
    platform::WebSocketHandlers handlers;
    handlers.onOpen = [this, id] { OnSocketOpen(id); };
    handlers.onMessage = [this, id](std::span<const std::uint8_t> frame) { OnSocketMessage(id, frame); };
    handlers.onError = [this, id](const std::string& message) { OnSocketError(id, message); };
    handlers.onClose = [] {};  // a close is noticed by the watchdog
    state_ = State::Connecting;
    heartbeatMissed_ = 0;
    currentSocket_ = {id, network->Connect(Url(), std::move(handlers))};
    // Started before the socket opens, so an opening that hangs is also given up after the
    // watchdog's 15 seconds.
    StartWatchdog();
}

// Expects the opened socket to be in currentSocket_ already, because the join goes out through it.
// Resetting reconnect_ makes the next failure start again without delay, and the port is stored
// only once it has led to an open socket.
void NetworkManager::Open() {
    reconnect_ = 0;
    state_ = State::Connected;
    heartbeatMissed_ = 0;
    platform::Preferences& preferences = run_host::Preferences();
    preferences.SetInt(PortKey(), currentPort_);
    preferences.Save();
    PacketManager::JoinRouter();
}

void NetworkManager::OnSocketOpen(SocketId id) {
    if (currentSocket_.socket && currentSocket_.id == id) {
        Open();
        return;
    }
    if (lastSocket_.socket && lastSocket_.id == id) {
        Socket parked = std::move(lastSocket_);
        lastSocket_ = {};
        if (state_ == State::Connect || state_ == State::Connecting) {
            StopRoutine(kAttemptRoutine);  // the attempt in progress is abandoned
            // Destroys the socket of the newer attempt, if there is one, and puts the parked one
            // in its place before Open sends the join.
            currentSocket_ = std::move(parked);
            StartWatchdog();
            Open();
        }
        // in any other state the parked socket closes as it goes out of scope
    }
}

void NetworkManager::OnSocketMessage(SocketId id, std::span<const std::uint8_t> frame) {
    if (!currentSocket_.socket || currentSocket_.id != id) {
        // A parked socket that speaks without having taken over is dropped, and its frame with it.
        if (lastSocket_.socket && lastSocket_.id == id) lastSocket_ = {};
        return;
    }
    auto packet = Packet::Open(std::vector<std::uint8_t>(frame.begin(), frame.end()));
    if (!packet) {
        spdlog::warn("router link: a frame of {} bytes that is not a packet, dropped", frame.size());
        return;
    }
    const routerpackets::PacketFBS& root = packet->root();
    if (root.Service() && root.Service()->string_view() == Services::Router && root.EndPoint()) {
        const std::string_view endpoint = root.EndPoint()->string_view();
        if (endpoint == RouterEndpoints::HeartBeat) heartbeatMissed_ = 0;
        // Set before the packet is dispatched, so that handlers of the acknowledgement can already
        // send.
        if (endpoint == RouterEndpoints::JoinAck) state_ = State::Acked;
    }
    PacketManager::OnMessage(*packet);
}

void NetworkManager::OnSocketError(SocketId id, const std::string& message) {
    spdlog::info("OnWebSocketError {}", message);
    if (currentSocket_.socket && currentSocket_.id == id) {
        currentSocket_ = {};
        Reconnect(false);
    } else if (lastSocket_.socket && lastSocket_.id == id) {
        lastSocket_ = {};
    }
}

void NetworkManager::Reconnect(bool heartbeatMissed) {
    StopWatchdog();
    ScheduleAttempt(heartbeatMissed);
}

void NetworkManager::ScheduleAttempt(bool heartbeatMissed) {
    if (destroyed_ || kicked_) return;
    // The delay uses the count before this attempt: the first retry waits 0 seconds, the second
    // 0.5, and from the seventh on it stays at 3. The port test uses the new count, so it switches
    // on retries 3, 6 and 9.
    const std::int32_t attempts = reconnect_;
    state_ = State::Connect;
    reconnect_ = attempts + 1;
    if (auto& handler = PacketManager::ReconnectHandler()) handler(heartbeatMissed, reconnect_);
    const double delay = std::min(kReconnectStepSeconds * attempts, kReconnectCapSeconds);
    if (reconnect_ % kAttemptsPerPort == 0) currentPort_ = currentPort_ == port_ ? altPort_ : port_;
    // Keeps at most one attempt pending.
    StopRoutine(kAttemptRoutine);
    StartRoutine(AttemptAfter(delay), kAttemptRoutine);
}

engine::Routine NetworkManager::AttemptAfter(double seconds) {
    // Even without delay the attempt waits for the next frame, out of the callback or routine that asked for it.
    if (seconds > 0.0) {
        co_await engine::Seconds(seconds);
    } else {
        co_await engine::NextFrame();
    }
    TryConnect();
}

void NetworkManager::StartWatchdog() {
    StopWatchdog();
    StartRoutine(Watchdog(), kWatchdogRoutine);
}

void NetworkManager::StopWatchdog() {
    StopRoutine(kWatchdogRoutine);
}

// Counts a tick before each wait, so three waits of 5 seconds without a reset make 15 seconds of
// silence. A heartbeat sets the count to 0 and the loop goes on.
engine::Routine NetworkManager::Watchdog() {
    while (heartbeatMissed_ < kMaxHeartbeatsMissed) {
        ++heartbeatMissed_;
        co_await engine::Seconds(kWatchdogPeriodSeconds);
    }
    // Silent: park the socket in case it still answers, and try again. The watchdog ends here, by itself.
    lastSocket_ = std::move(currentSocket_);
    // The move empties the pointer but leaves the old id behind, so the whole pair is reset.
    currentSocket_ = {};
    state_ = State::Connect;
    // Called directly because Reconnect would first stop the watchdog, which is the routine
    // running here.
    ScheduleAttempt(true);
}

}  // namespace Networking
