#pragma once
// The phone's mobile network, as far as the game asks about it.
#include <string>

namespace platform {

class Telephony {
public:
    virtual ~Telephony() = default;

    // The ISO country code of the mobile network the device is on, as the system gives it (often lower case);
    // empty when there is none.
    virtual std::string NetworkCountryCode() const = 0;
};

}  // namespace platform
