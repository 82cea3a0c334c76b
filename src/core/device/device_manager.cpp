/*
 * Answers from the run host's device and a build-time macro, and keeps no state of its own.
 */
#include "core/device/device_manager.h"

#include "core/device/device_id.h"
#include "core/run_host.h"

namespace Device {

Platforms DeviceManager::GetPlatform() const {
    // Names are compared exactly, case included: "android" would give Unsupported.
    const std::string name = run_host::Device().PlatformName();
    if (name == "Android") return Platforms::Android;
    if (name == "iOS") return Platforms::iOS;
    if (name == "Darwin" || name == "macOS") return Platforms::OSX;
    return Platforms::Unsupported;
}

std::string DeviceManager::GetBuildVersion() const {
    return VM_BUILD_VERSION;
}

std::string DeviceManager::GetDeviceID() const {
    return DeviceID::GetDeviceId();
}

}  // namespace Device
