/*
 * Builds outgoing frames in two layers. A message with content is finished as a FlatBuffer of its
 * own, and BuildPacket then copies those bytes into the envelope's payload; messages without
 * content go straight to BuildPacket. In each builder the strings and vectors must be complete
 * before the table that refers to them is started, which sets the order of the steps throughout.
 */
#include "router/router_messages.h"

#include <flatbuffers/flatbuffers.h>

#include "schema/get_config_response_generated.h"
#include "schema/packet_generated.h"
#include "schema/router_join_ack_generated.h"
#include "schema/server_maintenance_generated.h"
#include "schema/user_get_response_generated.h"

namespace router {

namespace {

// Both rooms are only starting sizes. The builder grows when they are exceeded, so a long text
// costs a reallocation and not a failure.
constexpr std::size_t kEnvelopeRoom = 128;  // what an envelope needs beyond its payload
constexpr std::size_t kAnswerRoom = 256;    // what an answer needs beyond the bytes it carries

// Call it only after the root has been finished. The bytes are copied because the builder frees
// its own buffer when it goes out of scope.
Bytes Finished(const flatbuffers::FlatBufferBuilder& builder) {
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// Passes the length along, as a string_view need not end in a zero byte.
flatbuffers::Offset<flatbuffers::String> String(flatbuffers::FlatBufferBuilder& builder, std::string_view text) {
    return builder.CreateString(text.data(), text.size());
}

flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> ByteVector(flatbuffers::FlatBufferBuilder& builder,
                                                                  std::span<const std::uint8_t> bytes) {
    return builder.CreateVector(bytes.data(), bytes.size());
}

}  // namespace

Bytes BuildPacket(std::string_view service, std::string_view endpoint, std::span<const std::uint8_t> payload) {
    flatbuffers::FlatBufferBuilder builder(payload.size() + kEnvelopeRoom);
    const auto serviceText = String(builder, service);
    const auto endpointText = String(builder, endpoint);
    // The 0 is an empty offset that is never added. A reader then sees a null payload, not a
    // vector of length zero.
    const auto payloadBytes = payload.empty() ? 0 : ByteVector(builder, payload);
    // From here until Finish the table is open, and FlatBuffers forbids creating a string or
    // vector meanwhile.
    routerpackets::PacketFBSBuilder packet(builder);
    packet.add_Service(serviceText);
    packet.add_EndPoint(endpointText);
    if (!payload.empty()) packet.add_Payload(payloadBytes);
    routerpackets::FinishPacketFBSBuffer(builder, packet.Finish());
    return Finished(builder);
}

Bytes BuildJoinAck(std::string_view serverAddress) {
    flatbuffers::FlatBufferBuilder builder(kEnvelopeRoom);
    // The string is an argument, so it is complete before the acknowledgement table is begun.
    routerpackets::FinishRouterJoinAckFBSBuffer(
        builder, routerpackets::CreateRouterJoinAckFBS(builder, String(builder, serverAddress)));
    return BuildPacket(kRouterService, kJoinAck, Finished(builder));
}

Bytes BuildHeartBeat() {
    return BuildPacket(kRouterService, kHeartBeat);
}

Bytes BuildForceUpdate() {
    return BuildPacket(kRouterService, kForceUpdate);
}

Bytes BuildServerMaintenance(std::string_view header, std::string_view message) {
    flatbuffers::FlatBufferBuilder builder(kEnvelopeRoom);
    // Made one after the other in named values, since C++ leaves the order of evaluating arguments
    // open and the layout of the bytes would follow it.
    const auto headerText = String(builder, header);
    const auto messageText = String(builder, message);
    routerpackets::FinishServerMaintenanceFBSBuffer(
        builder, routerpackets::CreateServerMaintenanceFBS(builder, headerText, messageText));
    return BuildPacket(kRouterService, kServerMaintenance, Finished(builder));
}

Bytes BuildUserGetResponse(const UserGetAnswer& answer) {
    // Sized for the largest part: a saved game of 5000 bytes starts with room for 5256.
    flatbuffers::FlatBufferBuilder builder(answer.gamePlayData.size() + kAnswerRoom);
    const auto gamePlayData = answer.gamePlayData.empty() ? 0 : ByteVector(builder, answer.gamePlayData);
    std::vector<flatbuffers::Offset<packets::IntKeyValueFBS>> entries;
    entries.reserve(answer.configVersions.size());
    for (const ConfigVersion& entry : answer.configVersions) {
        // Each entry is a table of its own and is written at once; the vector made afterwards
        // holds only offsets to them.
        entries.push_back(packets::CreateIntKeyValueFBS(builder, entry.type, entry.version));
    }
    // Written even without entries, as a vector of length zero, unlike the saved game.
    const auto configVersions = builder.CreateVector(entries);
    const auto userId = String(builder, answer.userId);
    const auto name = String(builder, answer.name);
    const auto gameCode = String(builder, answer.gameCode);
    packets::UserGetResponseFBSBuilder response(builder);
    response.add_UserId(userId);
    response.add_Name(name);
    response.add_GameCode(gameCode);
    response.add_Coins(answer.coins);
    response.add_Gems(answer.gems);
    response.add_Energy(answer.energy);
    response.add_Xp(answer.xp);
    response.add_ConfigVersions(configVersions);
    if (!answer.gamePlayData.empty()) response.add_GamePlayData(gamePlayData);
    response.add_AppUpdateAvailable(answer.appUpdateAvailable);
    response.add_ServerUtc(answer.serverUtcNanos);
    packets::FinishUserGetResponseFBSBuffer(builder, response.Finish());
    // The answer carries the same service and endpoint as the request it belongs to.
    return BuildPacket(kUserService, kUserGet, Finished(builder));
}

Bytes BuildGetConfigResponse(std::uint16_t configType, std::span<const std::uint8_t> file) {
    flatbuffers::FlatBufferBuilder builder(file.size() + kAnswerRoom);
    // No check for an empty file: it would be sent as a vector of length zero, with the field
    // present.
    const auto config = ByteVector(builder, file);
    // The type is sent back with the bytes, so the answer says which file it holds.
    packets::FinishGetConfigResponseFBSBuffer(builder,
                                              packets::CreateGetConfigResponseFBS(builder, configType, config));
    return BuildPacket(kUserService, kGetConfig, Finished(builder));
}

}  // namespace router
