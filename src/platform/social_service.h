#pragma once
// The social-network service, started once when the game starts.

namespace platform {

class SocialService {
public:
    virtual ~SocialService() = default;

    // Calling it again does nothing.
    virtual void Initialise() = 0;
};

}  // namespace platform
