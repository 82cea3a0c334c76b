#pragma once
// The device as the wire messages describe it: its platform, the client version and its unique identifier.
#include <cstdint>
#include <string>

#include "core/device/platforms.h"
#include "core/services/singleton.h"

namespace Device {

class DeviceManager : public Singleton<DeviceManager> {
public:
    static constexpr std::uint16_t kClientVersion = 16;

    // By the platform's name: the phone systems and macOS; any other, this desktop build included, is Unsupported.
    Platforms GetPlatform() const;
    std::uint16_t GetClientVersion() const { return kClientVersion; }
    std::string GetBuildVersion() const;
    std::string GetDeviceID() const;
};

}  // namespace Device
