/*
 * Opens the whole desktop platform with a hidden window and checks that window, device and data
 * folder follow the Settings, and that quitting comes as a background event and then a quit.
 */
#include "platform/desktop/desktop_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/startup_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempFolder;

TEST(DesktopPlatform, OpensEverythingOnceAndQuitsThroughTheBackground) {
    TempFolder data;
    Settings settings;
    settings.dataDir = data.Path();
    settings.windowSize = {200, 300};
    settings.deviceId = "dev-1";
    WindowOptions window;
    window.hidden = true;

    DesktopPlatform platform(settings, window);
    EXPECT_EQ(platform.GetWindow().PixelSize(), glm::ivec2(200, 300));
    EXPECT_EQ(platform.GetDevice().ScreenSize(), glm::ivec2(200, 300));
    EXPECT_EQ(platform.GetDevice().DeviceId(), "dev-1");
    try {
        // platform still holds the data folder, so this must throw.
        DesktopPlatform second(settings, window);
        ADD_FAILURE() << "a second game opened on the same data folder";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(), HasSubstr("another game"));
    }

    // Empties the queue of start-up events, so the list below holds only what Quit caused.
    platform.GetInput().PollEvents();
    platform.GetDevice().Quit();
    std::vector<EventType> types;
    for (const Event& event : platform.GetInput().PollEvents()) types.push_back(event.type);
    EXPECT_THAT(types, ElementsAre(EventType::Background, EventType::Quit));
}

}  // namespace
}  // namespace platform
