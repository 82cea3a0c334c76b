/*
 * Reads the identifier from the run host on each call, so the prefix is derived afresh and never
 * cached.
 */
#include "core/device/device_id.h"

#include "core/run_host.h"

std::string DeviceID::GetDeviceId() {
    return run_host::Device().DeviceId();
}

std::string DeviceID::GetDeviceIdPrefix() {
    const std::string id = GetDeviceId();
    if (id.size() < kPrefixLength) return run_host::Settings().prefsKeyFallback;
    return id.substr(0, kPrefixLength);
}
