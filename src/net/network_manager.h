#pragma once
// The one WebSocket connection of the game to its router. It opens "ws://host:port/path" from the settings, sends
// the join as soon as the socket opens, watches the router's heartbeats, and when the connection fails or falls
// silent it parks the old socket, tries again after a growing delay and switches between the two ports on every
// third attempt. Only the join leaves before the router has acknowledged it; anything else sent earlier is lost.
//
// It polls the platform's network once a frame, so every socket callback, the watchdog and each attempt run on
// the frame loop. Packets themselves are built and dispatched by PacketManager.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/services/singleton.h"
#include "platform/web_socket.h"

namespace Networking {

class NetworkManager : public Singleton<NetworkManager> {
public:
    enum class State {
        None = 0,
        Connect = 1,     // an attempt is due
        Connecting = 2,  // a socket is opening
        Connected = 3,   // the socket is open and the join sent
        Acked = 4,       // the router acknowledged the join
    };

    // A heartbeat or an open resets the count of watchdog ticks; at this many the router counts as silent.
    static constexpr int kMaxHeartbeatsMissed = 3;
    static constexpr double kWatchdogPeriodSeconds = 5.0;
    // An attempt waits this much per earlier attempt, and never longer than the cap.
    static constexpr double kReconnectStepSeconds = 0.5;
    static constexpr double kReconnectCapSeconds = 3.0;
    // Every this-many attempts switch to the other port.
    static constexpr int kAttemptsPerPort = 3;

    // Starts the link on the stored last port ("cp"), or the first port when none is stored or the stored one is
    // neither of the configured ports.
    void Connect();

    // True while the router has acknowledged the join and the current socket is open.
    bool IsConnected() const;

    // Sends the bytes of one finished envelope when joined with an open socket; the join goes out on the current
    // socket all the same. Anything else is dropped.
    void SendMessageToRouter(std::span<const std::uint8_t> frame, bool joinPacket);

    // Shuts the link down for good: both sockets closed, no further attempts.
    void Reload();

    State GetState() const { return state_; }
    std::int32_t CurrentPort() const { return currentPort_; }
    std::int32_t ReconnectCount() const { return reconnect_; }
    bool HasParkedSocket() const { return lastSocket_.socket != nullptr; }
    std::string Url() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using SocketId = std::uint64_t;
    struct Socket {
        SocketId id = 0;
        std::unique_ptr<platform::WebSocket> socket;
    };

    void TryConnect();
    void Open();
    void OnSocketOpen(SocketId id);
    void OnSocketMessage(SocketId id, std::span<const std::uint8_t> frame);
    void OnSocketError(SocketId id, const std::string& message);
    void Reconnect(bool heartbeatMissed);
    void ScheduleAttempt(bool heartbeatMissed);
    void StartWatchdog();
    void StopWatchdog();
    void ShutDown();
    engine::Routine Watchdog();
    engine::Routine AttemptAfter(double seconds);

    Socket currentSocket_;
    Socket lastSocket_;  // parked after a heartbeat time-out, not closed, in case it still opens
    std::string hostName_;
    std::int32_t port_ = 80;
    std::int32_t altPort_ = 80;
    std::string path_ = "/ws";
    std::int32_t currentPort_ = 0;
    State state_ = State::None;
    std::int32_t heartbeatMissed_ = 0;
    std::int32_t reconnect_ = 0;
    bool destroyed_ = false;
    bool kicked_ = false;  // stops every attempt; nothing in the game sets it
    SocketId nextSocketId_ = 1;
};

}  // namespace Networking
