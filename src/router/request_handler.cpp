/*
 * Turns one incoming frame into an Outcome: the frames to send back, and flags that the caller
 * must act on. Handle opens the envelope and chooses by service, the next method chooses by
 * endpoint, and the method for that endpoint opens the nested message before reading its fields.
 * Nothing is sent or closed here, and the join state arrives in Client::acknowledged, so the
 * caller has to carry it over from an earlier Outcome. Refuse asks for the connection to be
 * closed, while Drop leaves it open and gives no reply.
 */
#include "router/request_handler.h"

#include <string_view>

#include <spdlog/spdlog.h>

#include "config/config_type.h"
#include "router/player_identity.h"
#include "schema/game_play_data_generated.h"
#include "schema/get_config_generated.h"
#include "schema/packet_generated.h"
#include "schema/router_join_generated.h"
#include "schema/user_get_generated.h"
#include "schema/verified_buffer.h"

namespace router {

namespace {

constexpr std::string_view kMaintenanceHeader = "Server under maintenance";
constexpr std::string_view kMaintenanceMessage = "The server is under maintenance. Please try again later.";

using Outcome = RequestHandler::Outcome;

// FlatBuffers hands out null for a string field that was left out. Reading it as an empty view
// lets callers compare without a null check. The view points into the message's buffer and must
// not outlive it.
std::string_view Text(const flatbuffers::String* text) {
    return text == nullptr ? std::string_view() : text->string_view();
}

// A frame that the client should never have sent: it loses its connection.
Outcome Refuse(const RequestHandler::Client& client, std::string_view why) {
    spdlog::warn("router: {} sent {}; closing its connection", client.name, why);
    return {.close = true};
}

// A well-formed frame that cannot be served.
Outcome Drop(const RequestHandler::Client& client, std::string_view why) {
    spdlog::warn("router: {} sent {}; dropped", client.name, why);
    return {};
}

// Leaves close, joined and acknowledged false, so a plain answer changes nothing about the
// connection.
Outcome Reply(Bytes frame) {
    Outcome outcome;
    outcome.replies.push_back(std::move(frame));
    return outcome;
}

}  // namespace

Outcome RequestHandler::Handle(const Client& client, std::span<const std::uint8_t> frame) const {
    // The frame is copied because the span is only borrowed. The tables and string views used
    // below point into the copy, so packet has to live until the call returns.
    const auto packet = VerifiedBuffer<Packet>::Open(Bytes(frame.begin(), frame.end()));
    if (!packet) return Refuse(client, fmt::format("a frame of {} bytes that is not a packet", frame.size()));
    const std::string_view service = Text(packet->root().Service());
    if (service == kRouterService) return OnRouterMessage(client, packet->root());
    if (service == kUserService) return OnUserRequest(client, packet->root());
    // Text turns a missing service into an empty one, so the pointer is tested again to log the
    // two cases apart. A service that is present but empty goes on to the last line.
    if (packet->root().Service() == nullptr) return Drop(client, "a packet without service");
    return Drop(client, fmt::format("a packet for the unknown service {:?}", service));
}

Outcome RequestHandler::OnRouterMessage(const Client& client, const Packet& packet) const {
    const std::string_view endpoint = Text(packet.EndPoint());
    // An answered heartbeat is only logged: no reply goes out and no flag is set.
    if (endpoint == kHeartBeatAck) {
        spdlog::debug("router: {} answered the heartbeat", client.name);
        return {};
    }
    if (endpoint != kJoin) return Drop(client, fmt::format("the router message {:?}", endpoint));

    if (packet.Payload() == nullptr) return Drop(client, "a join without payload");
    const auto join = VerifiedBuffer<routerpackets::RouterJoinFBS>::OpenNested(packet.Payload());
    if (!join) return Refuse(client, "a join that does not verify");
    spdlog::info("router: {} joins as device {:?}, client version {}", client.name, Text(join->root().DeviceId()),
                 join->root().ClientVersion());

    Outcome outcome;
    // Set whichever of the three answers follows, so a client told to update or to wait gets
    // heartbeats too. Only the last branch sets acknowledged, which opens the user service.
    outcome.joined = true;
    if (options_.maintenance) {
        outcome.replies.push_back(BuildServerMaintenance(kMaintenanceHeader, kMaintenanceMessage));
    } else if (options_.forcedUpdate) {
        outcome.replies.push_back(BuildForceUpdate());
    } else {
        outcome.replies.push_back(BuildJoinAck(client.serverAddress));
        outcome.acknowledged = true;
    }
    return outcome;
}

Outcome RequestHandler::OnUserRequest(const Client& client, const Packet& packet) const {
    const std::string_view endpoint = Text(packet.EndPoint());
    // Checked before payload and endpoint, so an early request is dropped whatever it holds. A
    // client whose join met maintenance or a forced update stays shut out until a later join is
    // acknowledged.
    if (!client.acknowledged) return Drop(client, fmt::format("the user request {:?} before its join", endpoint));
    if (packet.Payload() == nullptr)
        return Drop(client, fmt::format("the user request {:?} without payload", endpoint));
    if (endpoint == kUserGet) return OnUserGet(client, packet);
    if (endpoint == kGetConfig) return OnGetConfig(client, packet);
    return Drop(client, fmt::format("the unknown user request {:?}", endpoint));
}

Outcome RequestHandler::OnUserGet(const Client& client, const Packet& packet) const {
    const auto request = VerifiedBuffer<packets::UserGetFBS>::OpenNested(packet.Payload());
    if (!request) return Refuse(client, "a user get that does not verify");
    const std::string_view deviceId = Text(request->root().DeviceId());
    // User id and game code are hashes of this text alone, so all clients without one would share
    // a single identity. A missing field and an empty string are treated alike.
    if (deviceId.empty()) return Drop(client, "a user get without device id");

    // An empty vector is no saved game; one that does not verify is not handed on, and the player starts anew.
    std::optional<VerifiedBuffer<packets::GamePlayDataFBS>> saved;
    const auto* carried = request->root().GamePlayData();
    if (carried != nullptr && carried->size() > 0) {
        saved = VerifiedBuffer<packets::GamePlayDataFBS>::OpenNested(carried);
        if (!saved) {
            spdlog::warn("router: {} sent a saved game of {} bytes that does not verify; it starts as a new player",
                         client.name, carried->size());
        }
    }

    UserGetAnswer answer;
    answer.userId = UserIdFor(deviceId);
    answer.name = std::string(Text(request->root().Name()));
    answer.gameCode = GameCodeFor(deviceId);
    if (saved) {
        // Only a view of the saved game, so saved must stay alive until BuildUserGetResponse has
        // copied the bytes. Coins, gems and energy keep their zeros in this branch.
        answer.gamePlayData = saved->bytes();
    } else {
        answer.coins = kStartingCoins;
        answer.gems = kStartingGems;
        answer.energy = catalogue_.MaxEnergy();
    }
    answer.configVersions = catalogue_.Versions();
    answer.appUpdateAvailable = options_.appUpdateAvailable;
    answer.serverUtcNanos = clock_.UtcNanos();
    spdlog::info("router: {} is device {:?}: user {}, game code {}, {}", client.name, deviceId, answer.userId,
                 answer.gameCode,
                 saved ? fmt::format("a saved game of {} bytes", saved->bytes().size()) : std::string("a new player"));
    return Reply(BuildUserGetResponse(answer));
}

Outcome RequestHandler::OnGetConfig(const Client& client, const Packet& packet) const {
    const auto request = VerifiedBuffer<packets::GetConfigFBS>::OpenNested(packet.Payload());
    if (!request) return Refuse(client, "a configuration request that does not verify");
    const std::uint16_t type = request->root().ConfigType();
    // The number comes from the client and may match no ConfigType. The name serves the log lines
    // only; the lookup and the answer use the raw number.
    const std::string name = ConfigTypeName(static_cast<ConfigType>(type));
    const ConfigCatalogue::File* file = catalogue_.Find(type);
    if (file == nullptr) return Drop(client, fmt::format("a request for the {} file, which the router lacks", name));
    spdlog::info("router: {} downloads the {} file, version {}", client.name, name, file->version);
    return Reply(BuildGetConfigResponse(type, file->bytes));
}

}  // namespace router
