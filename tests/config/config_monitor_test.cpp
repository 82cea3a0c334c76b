/*
 * Checks that a run has a single config service and that its records, versions and download paths
 * follow from the host's folders.
 */
#include "config/config_monitor.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/fixture_files.h"
#include "engine/sim_run.h"

namespace {

TEST(ConfigMonitor, IsOneServiceOfTheRunReadingTheShippedFilesOfItsAssets) {
    const char* assets = std::getenv("VM_ASSET_DIR");
    ASSERT_NE(assets, nullptr) << "the test needs the built assets";
    ConfigFolders folders;
    SimRun run;
    engine::Host host;
    host.assetFolder = assets;
    host.dataFolder = folders.persistent();
    // The folders are set before the first Instance call, so the service finds them when it starts
    // to read.
    run.world.SetHost(host);

    ConfigMonitor* monitor = ConfigMonitor::Instance();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(ConfigMonitor::Instance(), monitor);
    int named = 0;
    // Counted after two Instance calls, so a call that made another service would give 2.
    for (const auto& root : run.world.Roots()) named += root->Name() == "ConfigMonitor";
    EXPECT_EQ(named, 1);

    const auto levels = monitor->GetXpLevelConfig();
    ASSERT_TRUE(levels);
    EXPECT_FALSE(levels->levels.empty());
    EXPECT_EQ(monitor->GetXpLevelConfig(), levels);
    EXPECT_EQ(monitor->configVersions.at(ConfigType::XpLevelConfig), levels->version);
    EXPECT_EQ(monitor->downloadPaths.at(ConfigType::XpLevelConfig), folders.Downloaded("xp_level_config.bin").string());
}

}  // namespace
