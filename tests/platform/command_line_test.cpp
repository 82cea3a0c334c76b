/*
 * Feeds the command line parser short argument lists and checks its three outcomes: a CommandLine
 * that is laid over Settings, an empty optional once help or version text has been printed, and a
 * StartupError for input it refuses. Parse supplies the program name and a fixed version, so the
 * tests list options alone.
 */
#include "platform/command_line.h"

#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/startup_error.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

std::optional<CommandLine> Parse(std::vector<const char*> args, std::ostream& out) {
    args.insert(args.begin(), "vellamoor");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), "1.2.3", out);
}

TEST(CommandLine, OptionsGoOverTheSettings) {
    std::ostringstream out;
    const auto line = Parse(
        {"--data-dir", "/tmp/d", "--router", "game.example.org:9000", "--window", "800x600", "--device-id", "dev-42"},
        out);
    ASSERT_TRUE(line);
    Settings settings;
    // Old values are set first so that ApplyTo has something to replace. A port given with the
    // router goes to both ports, so the 81 becomes 9000 as well.
    settings.routerHost = "old";
    settings.routerAltPort = 81;
    line->ApplyTo(settings);
    EXPECT_EQ(settings.dataDir, "/tmp/d");
    EXPECT_EQ(settings.routerHost, "game.example.org");
    EXPECT_EQ(settings.routerPort, 9000);
    EXPECT_EQ(settings.routerAltPort, 9000);
    EXPECT_EQ(settings.windowSize, glm::ivec2(800, 600));
    EXPECT_EQ(settings.deviceId, "dev-42");
    EXPECT_EQ(out.str(), "");
}

TEST(CommandLine, ARouterWithoutAPortKeepsTheSettingsPorts) {
    std::ostringstream out;
    // The colons in [::1] belong to the address and are no port separator; the brackets stay in
    // the host.
    for (const char* router : {"10.1.2.3", "[::1]", "localhost"}) {
        const auto line = Parse({"--router", router}, out);
        ASSERT_TRUE(line);
        Settings settings;
        settings.routerPort = 80;
        settings.routerAltPort = 81;
        line->ApplyTo(settings);
        EXPECT_EQ(settings.routerHost, router);
        EXPECT_EQ(settings.routerAltPort, 81);
    }
    const auto v6 = Parse({"--router", "[::1]:7000"}, out);
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->routerHost, "[::1]");
    EXPECT_EQ(v6->routerPort, 7000);
}

TEST(CommandLine, HelpAndVersionPrintAndEndTheRun) {
    std::ostringstream help, version;
    EXPECT_FALSE(Parse({"--help"}, help));
    EXPECT_THAT(help.str(), HasSubstr("--data-dir"));
    EXPECT_THAT(help.str(), HasSubstr("--router"));
    EXPECT_FALSE(Parse({"--version"}, version));
    EXPECT_EQ(version.str(), "vellamoor 1.2.3\n");
}

TEST(CommandLine, BadInputGivesOneClearLineAndAUsageStatus) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // Each case pairs its arguments with the option or word the message must name. Ports fail at
    // 0, above 65535 (70000) and when left out after the colon.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--window", "800"}, "--window"},
        {{"--window", "0x600"}, "--window"},
        {{"--window", "800x600x2"}, "--window"},
        {{"--router", "host:0"}, "--router"},
        {{"--router", "host:70000"}, "--router"},
        {{"--router", "host:"}, "--router"},
        {{"--router", "user@host"}, "--router"},
        {{"--router", "host/path"}, "--router"},
        {{"--router", "-oProxy"}, "--router"},
        {{"--device-id", "has blank"}, "--device-id"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        try {
            Parse(c.args, out);
            // Reached only if Parse did not throw.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.says));
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << error.what();
            EXPECT_EQ(error.ExitStatus(), StartupError::kUsageStatus);
        }
        // The error travels by the exception alone; the stream is kept for help and version text.
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace platform
