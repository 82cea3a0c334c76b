/*
 * Public fields stand in for a real phone. The const queries read them at call time, so a change
 * between two steps of a test shows at the next call. The requests run the other way: they write
 * to fields that the test reads afterwards, and have no effect outside the object.
 */
#pragma once
// A device whose answers the test sets, and which remembers what the game asked of it.
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

class StubDevice : public Device {
public:
    std::string deviceId = "test-device-0001";
    std::string platformName = "Linux";
    std::string language = "en";
    glm::ivec2 screenSize{1080, 1920};
    bool reachable = true;
    std::string appIdentifier = "org.vellamoor.merge";

    bool screenAwake = false;
    std::vector<std::string> openedLinks;
    int quitRequests = 0;

    std::string DeviceId() const override { return deviceId; }
    std::string PlatformName() const override { return platformName; }
    std::string Language() const override { return language; }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    bool IsReachable(std::string_view) const override { return reachable; }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    std::string AppIdentifier() const override { return appIdentifier; }
    bool OpenLink(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
    // Counts instead of ending the process, so a test can tell one request from two.
    void Quit() override { ++quitRequests; }
};

}  // namespace platform
