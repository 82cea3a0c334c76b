#pragma once
// What the game asks of the device it runs on.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    // Stays the same on this device from run to run.
    virtual std::string DeviceId() const = 0;

    // The operating system's name, e.g. "Linux".
    virtual std::string PlatformName() const = 0;

    // The system language as a two-letter lower-case code, e.g. "en", "es"; "en" when it cannot be told.
    virtual std::string Language() const = 0;

    // The game's screen in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;

    // Whether `host` can be reached over the network: a loopback host always; another host while the device
    // has a network connection up.
    virtual bool IsReachable(std::string_view host) const = 0;

    // Keeps the screen from dimming and sleeping while the game is in front.
    virtual void KeepScreenAwake(bool awake) = 0;

    // The app's identifier in the app store.
    virtual std::string AppIdentifier() const = 0;

    // Opens a web or store link outside the game; false when it cannot be handed on.
    virtual bool OpenLink(const std::string& url) = 0;

    // Ends the game: a Background and a Quit event follow.
    virtual void Quit() = 0;
};

}  // namespace platform
