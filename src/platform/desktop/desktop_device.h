#pragma once
// The computer as the game's device. The device id is made once and kept in the data folder.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/device.h"

namespace platform {

class DesktopDevice : public Device {
public:
    static constexpr const char* kDeviceIdFile = "device_id";
    static constexpr const char* kAppIdentifier = "org.vellamoor.merge";

    // `chosenId`, when not empty, is used in place of the kept id (and not kept). `screenSize` tells the window's
    // size in pixels.
    DesktopDevice(const std::filesystem::path& dataFolder, const std::string& chosenId,
                  std::function<glm::ivec2()> screenSize);

    std::string DeviceId() const override { return deviceId_; }
    std::string PlatformName() const override;
    std::string Language() const override;
    glm::ivec2 ScreenSize() const override;
    bool IsReachable(std::string_view host) const override;
    void KeepScreenAwake(bool awake) override;
    std::string AppIdentifier() const override { return kAppIdentifier; }
    // Hands http and https links to xdg-open, started directly, never through a shell.
    bool OpenLink(const std::string& url) override;
    void Quit() override;

    // The two-letter code of the first locale that is set, in the order the C library reads them; "en" for the
    // C locale or none.
    static std::string LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages, std::string_view lang);

    // Whether the host is this machine: "localhost", 127.0.0.0/8, ::1, or empty.
    static bool IsLoopbackHost(std::string_view host);

private:
    bool NetworkIsUp() const;

    std::string deviceId_;
    std::function<glm::ivec2()> screenSize_;
    mutable std::optional<bool> networkUp_;
    mutable std::chrono::steady_clock::time_point networkCheckedAt_;
};

}  // namespace platform
