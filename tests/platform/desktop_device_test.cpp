/*
 * Checks the desktop device's own services: a device id kept in the data folder, the language read
 * from locale settings, the test for loopback hosts and the opening of web links. A device made
 * twice on one folder stands for two runs of the game. The link tests swap in a script for
 * xdg-open and read back the arguments it wrote.
 */
#include "platform/desktop/desktop_device.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

// An empty chosen id leaves the device to keep one of its own in the data folder; the screen size
// is a fixed 720 by 1280.
DesktopDevice MakeDevice(const std::filesystem::path& data, const std::string& chosen = "") {
    return DesktopDevice(data, chosen, [] { return glm::ivec2(720, 1280); });
}

TEST(DesktopDevice, TheDeviceIdStaysTheSameBetweenRuns) {
    TempFolder data;
    const std::string first = MakeDevice(data.Path()).DeviceId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(MakeDevice(data.Path()).DeviceId(), first);

    TempFolder other;
    EXPECT_NE(MakeDevice(other.Path()).DeviceId(), first);

    EXPECT_EQ(MakeDevice(data.Path(), "chosen-id").DeviceId(), "chosen-id");
    EXPECT_EQ(MakeDevice(data.Path()).DeviceId(), first) << "a chosen id is not kept";
}

TEST(DesktopDevice, ADamagedDeviceIdIsMadeAnew) {
    TempFolder data;
    // The file is there but holds only line breaks, so it must be replaced; the second device
    // proves that the new id was saved.
    ASSERT_TRUE(ReplaceFile(data / DesktopDevice::kDeviceIdFile, std::string_view("\n\n")));
    const std::string id = MakeDevice(data.Path()).DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(MakeDevice(data.Path()).DeviceId(), id);
}

TEST(DesktopDevice, LanguageComesFromTheFirstLocaleSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    };
    // The first setting that isn't empty decides, even if it names no language: POSIX gives en
    // although LANG is Spanish. The code is the two letters before the region or encoding, in
    // lower case, and the three-letter ast falls back to en.
    const Case cases[] = {
        {"", "", "es_ES.UTF-8", "es"},
        {"", "pt_BR.UTF-8", "es_ES.UTF-8", "pt"},
        {"nl_NL@euro", "pt_BR", "es", "nl"},
        {"", "", "C.UTF-8", "en"},
        {"POSIX", "", "es_ES", "en"},
        {"", "", "", "en"},
        {"", "", "AR", "ar"},
        {"", "", "ast_ES", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopDevice::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.code)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
}

TEST(DesktopDevice, LoopbackHostsAreAlwaysReachable) {
    TempFolder data;
    const DesktopDevice device = MakeDevice(data.Path());
    for (const char* host : {"", "localhost", "LocalHost.", "game.localhost", "127.0.0.1", "127.9.8.7", "::1", "[::1]",
                             "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(DesktopDevice::IsLoopbackHost(host)) << host;
        EXPECT_TRUE(device.IsReachable(host)) << host;
    }
    for (const char* host : {"example.org", "128.0.0.1", "::2", "localhost.example.org"}) {
        EXPECT_FALSE(DesktopDevice::IsLoopbackHost(host)) << host;
    }
}

// Puts a stand-in xdg-open first on PATH that writes its arguments, one a line, to a file.
class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto script = bin_ / "xdg-open";
        // The script writes to a .tmp file and renames it, so args never exists half written.
        ASSERT_TRUE(ReplaceFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                                            (bin_ / "args").string() + ".tmp\nmv " + (bin_ / "args").string() +
                                            ".tmp " + (bin_ / "args").string() + "\n"));
        chmod(script.c_str(), 0755);
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin_.Path().string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    std::optional<std::string> ArgumentsSeen() {
        // The opener runs as a process of its own, so this waits up to two seconds (200 times 10
        // ms) for its file.
        for (int i = 0; i < 200 && !std::filesystem::exists(bin_ / "args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ReadTextFile(bin_ / "args");
    }

    TempFolder bin_;
    TempFolder data_;
    std::string savedPath_;
};

TEST_F(LinkOpenerTest, TheLinkReachesTheOpenerAsOneArgumentWithNoShellBetween) {
    DesktopDevice device = MakeDevice(data_.Path());
    const std::string link = "https://example.org/app?id=1;touch${IFS}pwned&x=$(id)|`id`";
    ASSERT_TRUE(device.OpenLink(link));
    // One argument makes one line, so the link with a single line break shows that it was neither
    // split nor expanded.
    EXPECT_EQ(ArgumentsSeen(), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(data_ / "pwned"));
}

TEST_F(LinkOpenerTest, OnlyWebLinksAreOpened) {
    DesktopDevice device = MakeDevice(data_.Path());
    for (const char* link : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", ""}) {
        EXPECT_FALSE(device.OpenLink(link)) << link;
    }
    EXPECT_FALSE(std::filesystem::exists(bin_ / "args"));
}

}  // namespace
}  // namespace platform
