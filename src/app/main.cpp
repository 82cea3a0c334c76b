// The desktop program: reads the options and the settings, opens the platform, runs the game until it quits.
#include <cstdio>
#include <iostream>

#include <spdlog/spdlog.h>

#include "app/app.h"
#include "platform/command_line.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/files.h"
#include "platform/startup_error.h"

int main(int argc, char** argv) {
    try {
        auto line = platform::ParseCommandLine(argc, argv, VM_VERSION, std::cout);
        // No parsed line means there is nothing to run, and the program ends with success before
        // any window opens.
        if (!line) return 0;
        const auto assets = platform::FindAssetFolder();
        platform::Settings settings = platform::LoadSettings(assets / platform::kSettingsFileName);
        // Applied after the file is loaded, so that the command line wins over it.
        line->ApplyTo(settings);
        platform::WindowOptions window;
        window.title = "Merge Vellamoor";
        window.size = settings.windowSize;
        window.icon = assets / "icon.png";
        // Declared before the game and so destroyed after it: the host below holds pointers into
        // this object for the whole run.
        platform::DesktopPlatform desk(settings, window);
        engine::Host host;
        host.clock = &desk.GetClock();
        host.device = &desk.GetDevice();
        host.preferences = &desk.GetPreferences();
        host.network = &desk.GetNetwork();
        host.analytics = &desk.GetAnalytics();
        host.attribution = &desk.GetAttribution();
        host.store = &desk.GetStore();
        host.rewardedAds = &desk.GetRewardedAds();
        host.notifications = &desk.GetNotifications();
        host.settings = &desk.GetSettings();
        host.dataFolder = desk.Data().Path();
        host.assetFolder = assets;
        // The seed comes from the current time, so each start gets its own, where the test harness
        // uses a fixed one.
        host.seed = static_cast<std::uint64_t>(desk.GetClock().UtcNanos());
        // The last argument turns drawing on; startGame keeps its default of true, so the run
        // opens on the loading screen.
        app::App game({desk.GetClock(), desk.GetInput(), desk.GetWindow(), host, true});
        return game.Run();
    } catch (const platform::StartupError& e) {
        // Only startup errors are turned into a message and an exit status here; other exceptions
        // pass through.
        std::fprintf(stderr, "vellamoor: %s\n", e.what());
        return e.ExitStatus();
    }
}
