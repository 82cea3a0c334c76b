#pragma once
// The parts of the run's host that the game's foundation reads. A run handed none of a part it needs is a fault
// of its wiring, which the checks here make plain in a debug build.
#include <cassert>

#include "engine/core/world.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/rewarded_ads.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace run_host {

inline const engine::Host& Current() {
    return engine::World::Current().GetHost();
}

inline platform::Clock& Clock() {
    platform::Clock* clock = Current().clock;
    assert(clock && "the run was handed no clock");
    return *clock;
}

inline platform::Device& Device() {
    platform::Device* device = Current().device;
    assert(device && "the run was handed no device");
    return *device;
}

inline platform::Preferences& Preferences() {
    platform::Preferences* preferences = Current().preferences;
    assert(preferences && "the run was handed no preference store");
    return *preferences;
}

// The analytics and attribution services may be absent (a test that does not look at them): null then.
inline platform::Analytics* Analytics() {
    return Current().analytics;
}

inline platform::Attribution* Attribution() {
    return Current().attribution;
}

// The app store, the ad service and the notification service may be absent too (a test that does not use them).
inline platform::Store* Store() {
    return Current().store;
}

inline platform::RewardedAds* RewardedAds() {
    return Current().rewardedAds;
}

inline platform::Notifications* Notifications() {
    return Current().notifications;
}

inline const platform::Settings& Settings() {
    const platform::Settings* settings = Current().settings;
    assert(settings && "the run was handed no settings");
    return *settings;
}

}  // namespace run_host
