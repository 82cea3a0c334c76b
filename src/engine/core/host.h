#pragma once
// What a run is handed by whoever hosts it (the desktop program, a test, the playtest): its clocks, the device,
// the plain preference store, the network, analytics and attribution, the app store, ads and notifications, the
// settings, the two folders and the seed of its chance. Game code reads no system clock and seeds no generator itself:
// it asks the run's host.
#include <cstdint>
#include <filesystem>

namespace platform {
class Analytics;
class Attribution;
class Clock;
class Notifications;
class RewardedAds;
class Store;
class Device;
class Preferences;
class Network;
struct Settings;
}  // namespace platform

namespace engine {

struct Host {
    platform::Clock* clock = nullptr;
    platform::Device* device = nullptr;
    platform::Preferences* preferences = nullptr;
    platform::Network* network = nullptr;
    const platform::Settings* settings = nullptr;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::uint64_t seed = 0;
    platform::Analytics* analytics = nullptr;          // none: every event is dropped
    platform::Attribution* attribution = nullptr;      // none: revenue goes unreported
    platform::Store* store = nullptr;                  // none: nothing can be bought
    platform::RewardedAds* rewardedAds = nullptr;      // none: no ad is ever shown
    platform::Notifications* notifications = nullptr;  // none: no reminder is scheduled
};

}  // namespace engine
