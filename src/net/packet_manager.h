#pragma once
// The packet layer of the router link. Every frame is one finished envelope (PacketFBS) naming a service and an
// endpoint and carrying the finished bytes of an inner table as its payload. PacketManager builds and sends the
// envelopes and routes the received ones: the router's own messages are handled here, the user service's go to
// the receiver that the player's state registers.
//
// Every frame and every payload that is read has passed the verifier first; one that does not verify is logged
// and dropped, and so is a user-service message without payload.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "schema/packet_generated.h"
#include "schema/verified_buffer.h"

namespace flatbuffers {
class FlatBufferBuilder;
}

namespace Networking {

using Packet = VerifiedBuffer<routerpackets::PacketFBS>;

// Where the user service's messages go: the player's state sets these when it comes up.
struct UserServiceReceiver {
    std::function<void()> onRouterAck;  // each join acknowledgement
    // Each answer, with its payload verified for the endpoint's answer table.
    std::function<void(const std::string& endpoint, std::vector<std::uint8_t> payload)> onMessage;
};

class PacketManager {
public:
    // Invoked on each join acknowledgement before the user service is told, and on each reconnect attempt with
    // whether a heartbeat was missed and the attempt's number. The game sets neither.
    static std::function<void()>& RouterJoinAckHandler();
    static std::function<void(bool heartbeatMissed, std::int32_t attempt)>& ReconnectHandler();
    // The user service's receiver of the current run.
    static UserServiceReceiver& UserService();

    // Starts the router link.
    static void Connect();
    // Shuts the link down when it is joined with an open socket; otherwise nothing.
    static void Disconnect();

    // Sends the join: platform, client version, device id and the stored user id.
    static void JoinRouter();

    // Wraps one message in an envelope and hands it to the link; only the join leaves before the router has
    // acknowledged it. No payload (or an empty one) leaves the payload field out.
    static void Send(std::string_view service, std::string_view endpoint, const flatbuffers::FlatBufferBuilder* payload,
                     std::int32_t sequenceId);
    static void SendMessageToRouter(std::string_view service, std::string_view endpoint,
                                    const flatbuffers::FlatBufferBuilder* payload, std::int32_t sequenceId) {
        Send(service, endpoint, payload, sequenceId);
    }

    // A finished envelope. The user id is written only when it is not empty.
    static std::vector<std::uint8_t> CreatePacket(std::string_view service, std::string_view endpoint,
                                                  const flatbuffers::FlatBufferBuilder* payload,
                                                  std::int32_t sequenceId, std::string_view userId);
    static std::vector<std::uint8_t> CreatePacket(std::string_view service, std::string_view endpoint,
                                                  std::span<const std::uint8_t> payload, std::int32_t sequenceId,
                                                  std::string_view userId);

    // Dispatch of a received envelope by its service; an envelope without service, or of another, is ignored.
    static void OnMessage(const Packet& packet);
    static void ProcessRouterPayload(const Packet& packet);
    static void ProcessUserServerPayload(const Packet& packet);
};

}  // namespace Networking
