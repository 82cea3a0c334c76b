#pragma once
// The frames the router sends, built as the game reads them: every frame is one finished envelope naming a
// service and an endpoint, and a message with content carries it as a second finished buffer in the envelope's
// payload. Tests that play the server's side use these too.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace router {

using Bytes = std::vector<std::uint8_t>;

// Services.
inline constexpr std::string_view kRouterService = "r";
inline constexpr std::string_view kUserService = "u";

// Router endpoints.
inline constexpr std::string_view kJoin = "JO";
inline constexpr std::string_view kJoinAck = "JA";
inline constexpr std::string_view kHeartBeat = "HB";
inline constexpr std::string_view kHeartBeatAck = "HBA";
inline constexpr std::string_view kForceUpdate = "FU";
inline constexpr std::string_view kServerMaintenance = "SM";

// User-service endpoints.
inline constexpr std::string_view kUserGet = "UG";
inline constexpr std::string_view kGetConfig = "GC";

// One configuration file's entry in the user-get answer.
struct ConfigVersion {
    std::int32_t type = 0;  // the file's ConfigType number
    std::int32_t version = 0;
};

// What the user-get answer tells the game about its player.
struct UserGetAnswer {
    std::string userId;
    std::string name;
    std::string gameCode;
    // The starting wallet, energy and XP; the game reads them only when no saved game comes back.
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::uint16_t energy = 0;
    std::uint16_t xp = 0;
    std::vector<ConfigVersion> configVersions;
    std::span<const std::uint8_t> gamePlayData;  // a finished saved game, or empty for none (then not written)
    bool appUpdateAvailable = false;
    std::int64_t serverUtcNanos = 0;  // nanoseconds since 1970-01-01 UTC
};

// An envelope; an empty payload leaves the payload field out.
Bytes BuildPacket(std::string_view service, std::string_view endpoint, std::span<const std::uint8_t> payload = {});

// The join acknowledgement, naming the address the router serves on.
Bytes BuildJoinAck(std::string_view serverAddress);
Bytes BuildHeartBeat();
Bytes BuildForceUpdate();
Bytes BuildServerMaintenance(std::string_view header, std::string_view message);

// The user-service answers, in their envelopes.
Bytes BuildUserGetResponse(const UserGetAnswer& answer);
Bytes BuildGetConfigResponse(std::uint16_t configType, std::span<const std::uint8_t> file);

}  // namespace router
