#pragma once
// Everything the game needs from this computer, opened for one run in an order that fails early: the data folder
// (made, checked, locked) before anything else, the window last. Throws StartupError with a one-line reason.
#include <memory>

#include "platform/data_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/local_attribution.h"
#include "platform/desktop/local_notifications.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/test_rewarded_ads.h"
#include "platform/desktop/test_store.h"
#include "platform/settings.h"

namespace platform {

class DesktopPlatform {
public:
    // The window takes its size from `settings.windowSize`.
    DesktopPlatform(const Settings& settings, WindowOptions window);

    const Settings& GetSettings() const { return settings_; }
    const DataFolder& Data() const { return data_; }
    DesktopWindow& GetWindow() { return *window_; }
    Input& GetInput() { return *input_; }
    Clock& GetClock() { return clock_; }
    Device& GetDevice() { return *device_; }
    Preferences& GetPreferences() { return preferences_; }
    Network& GetNetwork() { return network_; }
    Analytics& GetAnalytics() { return analytics_; }
    Attribution& GetAttribution() { return attribution_; }
    Store& GetStore() { return store_; }
    RewardedAds& GetRewardedAds() { return ads_; }
    Notifications& GetNotifications() { return notifications_; }

private:
    Settings settings_;
    DataFolder data_;
    FilePreferences preferences_;
    SystemClock clock_;
    DesktopNetwork network_;
    LocalAnalytics analytics_;
    LocalAttribution attribution_;
    TestStore store_;
    TestRewardedAds ads_;
    LocalNotifications notifications_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<DesktopInput> input_;
    std::unique_ptr<DesktopDevice> device_;
};

}  // namespace platform
