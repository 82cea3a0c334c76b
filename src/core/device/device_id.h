#pragma once
#include <string>

// The device's unique identifier, and the four characters of it from which the enciphered preferences build
// their key.
class DeviceID {
public:
    static std::string GetDeviceId();

    // The first four characters of the identifier; the settings' fallback text when it is shorter.
    static std::string GetDeviceIdPrefix();

    static constexpr std::size_t kPrefixLength = 4;
};
