// The user-service exchange of UserMonitor: the user get at the join acknowledgement, its answer, the
// configuration requests and answers, and the player state made at the configuration sync.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>
#include <spdlog/spdlog.h>

#include "config/config_monitor.h"
#include "core/device/device_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/save/local_data_manager.h"
#include "core/time/zr_time.h"
#include "net/codes.h"
#include "net/packet_manager.h"
#include "player/player_configs.h"
#include "player/user_monitor.h"
#include "schema/get_config_generated.h"
#include "schema/user_get_generated.h"
#include "schema/user_get_response_generated.h"

namespace {

constexpr std::size_t kUserGetBuilderBytes = 1024;
constexpr std::size_t kGetConfigBuilderBytes = 512;

std::string Preference(std::string_view key) {
    return run_host::Preferences().GetString(std::string(key), "");
}

// The network country code in capitals; empty when the device is on no mobile network.
std::string NetworkCountryCode() {
    std::string code;  // a desktop has no telephony service to ask
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

const packets::UserGetResponseFBS& Answer(const std::vector<std::uint8_t>& bytes) {
    return *flatbuffers::GetRoot<packets::UserGetResponseFBS>(bytes.data());
}

}  // namespace

void UserMonitor::ListenToUserService() {
    Networking::UserServiceReceiver& receiver = Networking::PacketManager::UserService();
    receiver.onRouterAck = [] {
        if (auto* users = UserMonitor::Instance()) users->OnRouterAck();
    };
    receiver.onMessage = [](const std::string& endpoint, std::vector<std::uint8_t> payload) {
        if (auto* users = UserMonitor::Instance()) users->OnMessage(endpoint, std::move(payload));
    };
}

void UserMonitor::OnRouterAck() {
    if (!userGetDone) {
        SendUserGet();
        return;
    }
    if (auto* bus = EventMonitor::Instance()) bus->TriggerEvent(events::UiGl);
    if (auto* configs = ConfigMonitor::Instance()) configs->ResendPendingRequests();
}

void UserMonitor::SendUserGet() {
    const std::string countryCode = NetworkCountryCode();
    spdlog::info("* * * networkCountryCode : {}", countryCode);
    auto* device = Device::DeviceManager::Instance();

    flatbuffers::FlatBufferBuilder builder(kUserGetBuilderBytes);
    flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> savedGame;
    // The saved-game file is read here, as its keeper is made.
    if (const auto* local = LocalDataManager::Instance()->GetGamePlayData()) savedGame = builder.CreateVector(*local);
    const auto name = builder.CreateString(Preference(Prefs::NetworkPrefs::userName));
    const auto deviceId = builder.CreateString(device ? device->GetDeviceID() : std::string());
    const auto country = builder.CreateString(countryCode);
    const auto os = device ? static_cast<std::uint8_t>(device->GetPlatform()) : std::uint8_t{0};
    builder.Finish(packets::CreateUserGetFBS(builder, name, os, Device::DeviceManager::kClientVersion, deviceId,
                                             country, savedGame));
    Networking::PacketManager::Send(Networking::Services::User, Networking::UserServiceEndpoints::UserGet, &builder, 0);
}

void UserMonitor::SendGetConfig(ConfigType type) {
    auto* device = Device::DeviceManager::Instance();
    flatbuffers::FlatBufferBuilder builder(kGetConfigBuilderBytes);
    const auto os = device ? static_cast<std::uint8_t>(device->GetPlatform()) : std::uint8_t{0};
    builder.Finish(packets::CreateGetConfigFBS(builder, static_cast<std::uint16_t>(type),
                                               Device::DeviceManager::kClientVersion, os));
    Networking::PacketManager::Send(Networking::Services::User, Networking::UserServiceEndpoints::GetConfig, &builder,
                                    0);
}

void UserMonitor::OnMessage(const std::string& endpoint, std::vector<std::uint8_t> payload) {
    if (endpoint == Networking::UserServiceEndpoints::UserGet) {
        if (userGetDone) {
            // The start-up runs once: a second answer would compare and build the player all over again.
            spdlog::warn("* * * a second user-get answer, ignored");
            return;
        }
        userGetDone = true;
        userGetResponse = std::move(payload);
        const packets::UserGetResponseFBS& answer = Answer(userGetResponse);
        platform::Preferences& preferences = run_host::Preferences();
        preferences.SetString(std::string(Prefs::NetworkPrefs::UserId),
                              answer.UserId() ? answer.UserId()->str() : std::string());
        const std::string gameCode = answer.GameCode() ? answer.GameCode()->str() : std::string();
        preferences.SetString(std::string(Prefs::NetworkPrefs::GameCode), gameCode);
        preferences.Save();
        spdlog::info("* * * userGetResponse.GameCode : {}", gameCode);
        if (auto* configs = ConfigMonitor::Instance()) configs->CompareWithLocalConfigVersions(answer);
    } else if (endpoint == Networking::UserServiceEndpoints::GetConfig) {
        if (auto* configs = ConfigMonitor::Instance()) configs->UpdateConfig(payload);
    }
}

void UserMonitor::InitializeUserOnConfigSync() {
    if (userGetResponse.empty()) {
        spdlog::error("* * * the player state is asked for before the user-get answer");
        return;
    }
    const packets::UserGetResponseFBS& answer = Answer(userGetResponse);
    ConfigStore& configs = PlayerConfigs();
    userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
    userData->serverUtc = ZRTime::UnixNanoToUtc(answer.ServerUtc());
    ZRTime::SetServerTime(userData->serverUtc);
    userData->appUpdateAvailable = answer.AppUpdateAvailable();

    LocalDataManager& savedGames = *LocalDataManager::Instance();
    const auto* savedGame = answer.GamePlayData();
    if (savedGame && savedGame->size() > 0) {
        spdlog::warn("* * * Game progress from server : {}", savedGame->size());
        // A copy that does not verify gives way to the one on the device, when that one is sound.
        if (savedGames.UpdateLocalGamePlayData({savedGame->data(), savedGame->size()})) return;
    }
    // A new player, whatever the device held: the board starts a new game rather than an empty one.
    savedGames.ForgetGamePlayData();
    ResetUser(answer.Coins(), answer.Gems(), answer.Xp(), answer.Energy());
    // The refill was set up for the record's own energy; with the server's it runs only below the ceiling, or a
    // full bar would count down and fill past it.
    if (userData->energy >= UserData::Shared().defaultMaxEnergy) {
        userData->refillTimer = 0.0f;
    } else if (userData->refillTimer <= 0.0f) {
        userData->refillTimer = static_cast<float>(userData->defaultRefillTime);
    }
}
