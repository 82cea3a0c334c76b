/*
 * Builds the FlatBuffers envelopes that go to the router and sorts the ones that arrive. Outgoing
 * data passes from Send through CreatePacket to NetworkManager, which decides whether it may
 * leave. Incoming packets enter at OnMessage, which splits them by service into router messages,
 * handled here, and user-service answers, which are verified and passed to a receiver. The
 * handlers live in hooks kept per world, and callers install them through the references that the
 * accessors return.
 */
#include "net/packet_manager.h"

#include <flatbuffers/flatbuffers.h>
#include <spdlog/spdlog.h>

#include "core/device/device_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "net/codes.h"
#include "net/network_manager.h"
#include "schema/get_config_response_generated.h"
#include "schema/router_join_generated.h"
#include "schema/user_get_response_generated.h"

namespace Networking {

namespace {

// Both sizes are only starting capacities; a FlatBufferBuilder grows when the content needs more.
constexpr std::size_t kJoinBuilderBytes = 128;
constexpr std::size_t kEnvelopeSpareBytes = 128;

// The per-run hooks.
struct Hooks {
    std::function<void()> routerJoinAck;
    // Gets whether missed heartbeats caused the retry, and the number of the attempt, starting at
    // 1.
    std::function<void(bool, std::int32_t)> reconnect;
    UserServiceReceiver userService;
};

Hooks& RunHooks() {
    return engine::World::Current().Local<Hooks>();
}

// The result is a view into the builder's buffer, so the builder must be finished first and
// outlive the use of the span. A null builder stands for a message without payload.
std::span<const std::uint8_t> FinishedBytes(const flatbuffers::FlatBufferBuilder* builder) {
    if (!builder) return {};
    return {builder->GetBufferPointer(), builder->GetSize()};
}

// The gate in front of VerifiesAsAnswer: an endpoint added here also needs its own table type
// there.
bool IsUserServiceAnswer(std::string_view endpoint) {
    return endpoint == UserServiceEndpoints::UserGet || endpoint == UserServiceEndpoints::GetConfig;
}

// Whether a user-service payload holds the answer table of its endpoint.
bool VerifiesAsAnswer(std::string_view endpoint, const std::vector<std::uint8_t>& bytes) {
    // Checks that offsets and lengths stay inside the buffer, which FlatBuffers accessors do not
    // do when they read. The nullptr in the calls below means that no file identifier is expected.
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    if (endpoint == UserServiceEndpoints::UserGet) return verifier.VerifyBuffer<packets::UserGetResponseFBS>(nullptr);
    // Everything but UserGet is checked as a configuration answer, which holds only because the
    // caller has already let just the two known endpoints through.
    return verifier.VerifyBuffer<packets::GetConfigResponseFBS>(nullptr);
}

std::string_view Text(const flatbuffers::String* text) {
    return text ? text->string_view() : std::string_view{};
}

}  // namespace

std::function<void()>& PacketManager::RouterJoinAckHandler() {
    return RunHooks().routerJoinAck;
}

std::function<void(bool, std::int32_t)>& PacketManager::ReconnectHandler() {
    return RunHooks().reconnect;
}

UserServiceReceiver& PacketManager::UserService() {
    return RunHooks().userService;
}

void PacketManager::Connect() {
    if (auto* link = NetworkManager::Instance()) link->Connect();
}

void PacketManager::Disconnect() {
    if (auto* link = NetworkManager::Instance(); link && link->IsConnected()) link->Reload();
}

// Called by NetworkManager as soon as a socket opens. Without a device manager the join still goes
// out, with an empty device id and platform 0; a player without a stored id sends an empty user
// id.
void PacketManager::JoinRouter() {
    flatbuffers::FlatBufferBuilder builder(kJoinBuilderBytes);
    auto* device = Device::DeviceManager::Instance();
    const std::string userId = run_host::Preferences().GetString(std::string(Prefs::NetworkPrefs::UserId), "");
    // Both strings are written before the join table is created, since FlatBuffers does not allow
    // a string to be built inside an open table.
    const auto deviceId = builder.CreateString(device ? device->GetDeviceID() : std::string());
    const auto user = builder.CreateString(userId);
    const auto platform = device ? static_cast<std::uint8_t>(device->GetPlatform()) : std::uint8_t{0};
    builder.Finish(
        routerpackets::CreateRouterJoinFBS(builder, platform, Device::DeviceManager::kClientVersion, deviceId, user));
    Send(Services::Router, RouterEndpoints::Join, &builder, 0);
}

void PacketManager::Send(std::string_view service, std::string_view endpoint,
                         const flatbuffers::FlatBufferBuilder* payload, std::int32_t sequenceId) {
    const std::vector<std::uint8_t> packet = CreatePacket(service, endpoint, payload, sequenceId, {});
    // Marks the join, the one message that may leave before the router's acknowledgement. Without
    // a manager the finished packet is simply discarded.
    if (auto* link = NetworkManager::Instance()) link->SendMessageToRouter(packet, endpoint == RouterEndpoints::Join);
}

std::vector<std::uint8_t> PacketManager::CreatePacket(std::string_view service, std::string_view endpoint,
                                                      const flatbuffers::FlatBufferBuilder* payload,
                                                      std::int32_t sequenceId, std::string_view userId) {
    return CreatePacket(service, endpoint, FinishedBytes(payload), sequenceId, userId);
}

std::vector<std::uint8_t> PacketManager::CreatePacket(std::string_view service, std::string_view endpoint,
                                                      std::span<const std::uint8_t> payload, std::int32_t sequenceId,
                                                      std::string_view userId) {
    flatbuffers::FlatBufferBuilder builder(payload.size() + kEnvelopeSpareBytes);
    // Strings and the payload vector have to be complete before PacketFBSBuilder opens the table,
    // because FlatBuffers objects cannot be nested while being built.
    const auto serviceText = builder.CreateString(service.data(), service.size());
    const auto endpointText = builder.CreateString(endpoint.data(), endpoint.size());
    // A null offset means the field is left out. An empty payload is therefore absent from the
    // envelope, and a reader gets a null pointer for it, not an empty vector.
    flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> payloadBytes;
    if (!payload.empty()) payloadBytes = builder.CreateVector(payload.data(), payload.size());
    flatbuffers::Offset<flatbuffers::String> userText;
    if (!userId.empty()) userText = builder.CreateString(userId.data(), userId.size());
    routerpackets::PacketFBSBuilder packet(builder);
    packet.add_Service(serviceText);
    packet.add_EndPoint(endpointText);
    if (!userText.IsNull()) packet.add_UserID(userText);
    if (!payloadBytes.IsNull()) packet.add_Payload(payloadBytes);
    packet.add_SequenceId(sequenceId);
    builder.Finish(packet.Finish());
    // Copies the finished bytes out, because the builder frees its buffer on return.
    return std::vector<std::uint8_t>(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// A packet with no service, or with one that is neither of the two, is ignored without a log
// entry.
void PacketManager::OnMessage(const Packet& packet) {
    const auto* service = packet.root().Service();
    if (!service) return;
    if (service->string_view() == Services::Router) {
        ProcessRouterPayload(packet);
    } else if (service->string_view() == Services::User) {
        ProcessUserServerPayload(packet);
    }
}

void PacketManager::ProcessRouterPayload(const Packet& packet) {
    const std::string_view endpoint = Text(packet.root().EndPoint());
    spdlog::debug("* * * packet.EndPoint : {}", endpoint);
    if (endpoint == RouterEndpoints::JoinAck) {
        // The join handler runs before the user-service receiver, and either may be unset. The
        // link is already in state Acked here, so both can send.
        if (auto& handler = RouterJoinAckHandler()) handler();
        if (auto& receiver = UserService().onRouterAck) receiver();
    } else if (endpoint == RouterEndpoints::HeartBeat) {
        // The answer is not a join, so NetworkManager lets it out only once the link is
        // acknowledged.
        Send(Services::Router, RouterEndpoints::HeartBeatAck, nullptr, 0);
    } else if (endpoint == RouterEndpoints::ForceUpdate || endpoint == RouterEndpoints::ServerMaintenance) {
        // Both notices raise the same event and differ only in the code it carries.
        EventDataErrorInfoCode info;
        info.code =
            endpoint == RouterEndpoints::ForceUpdate ? ErrorInfoCode::ForceUpdate : ErrorInfoCode::ServerMaintenance;
        if (auto* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ShowErrorInfo, info);
    }
}

void PacketManager::ProcessUserServerPayload(const Packet& packet) {
    const std::string endpoint(Text(packet.root().EndPoint()));
    if (!IsUserServiceAnswer(endpoint)) return;  // no other endpoint is answered to the game
    const auto* carried = packet.root().Payload();
    // An envelope built without payload reads as null here, so the pointer is tested before the
    // size.
    if (!carried || carried->size() == 0) {
        spdlog::warn("user service: a \"{}\" message without payload, dropped", endpoint);
        return;
    }
    // The payload lies inside the envelope's buffer; a copy of its own can be verified as a
    // separate buffer and then moved to the receiver, which may keep it after the packet is gone.
    std::vector<std::uint8_t> bytes(carried->begin(), carried->end());
    if (!VerifiesAsAnswer(endpoint, bytes)) {
        spdlog::warn("user service: a \"{}\" message whose payload does not verify, dropped", endpoint);
        return;
    }
    if (auto& receiver = UserService().onMessage) receiver(endpoint, std::move(bytes));
}

}  // namespace Networking
