#include "core/device/device_id.h"

#include "core/run_environment.h"

std::string DeviceID::GetDeviceId() {
    return RunEnvironment::Current().Device().DeviceId();
}

std::string DeviceID::GetDeviceIdPrefix() {
    const std::string id = GetDeviceId();
    if (id.size() < kPrefixLength) return RunEnvironment::Current().settings.prefsKeyFallback;
    return id.substr(0, kPrefixLength);
}
