// The start-up road over real loopback sockets: the splash, the join, the user get, the configuration check and
// the board scene, and what the road does when the server changes a file, goes away, falls silent, or turns the
// game away.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>
#include <glm/geometric.hpp>

#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/save/local_data_manager.h"
#include "engine/render/camera.h"
#include "schema/common_info_generated.h"
#include "startup_run.h"

namespace {

using startup_testing::InOrder;
using startup_testing::StartupRun;

// The first half is a device that has never joined, the second the same device started again. The
// clock stands at 0.35 s for the first splash check and at 0.35 + 2.2 = 2.55 s for the second, so
// the splash must both come and go inside that window.
TEST(Startup, AFirstStartGoesFromTheSplashThroughTheServerToTheBoard) {
    StartupRun run;
    app::Harness& game = run.Start();
    LoadingScene* loading = run.Loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->splash->ActiveSelf());
    game.Advance(0.35);
    EXPECT_TRUE(loading->splash->ActiveSelf());
    EXPECT_EQ(run.CountEvent("loading_start"), 0);
    game.Advance(2.2);
    EXPECT_FALSE(loading->splash->ActiveSelf());
    EXPECT_EQ(run.CountEvent("loading_start"), 1);
    EXPECT_TRUE(game.Device().screenAwake);
    EXPECT_FALSE(loading->gameCodeText->object().ActiveSelf()) << "no game code before the first answer";
    EXPECT_EQ(run.CountEvent("conn_req"), 0) << "the link waits a second after the loading starts";

    ASSERT_TRUE(run.RunToBoard());
    ASSERT_TRUE(game.RunUntil([&] { return run.World().ActiveScene() == scenes::kMergeBoardScene; }, 2.0));
    EXPECT_TRUE(InOrder(run.Events(), {"loading_start", "conn_req", "conn_acc", "scene_load", "scene_load_end"}));
    EXPECT_EQ(run.log.Count("* * * Configs : Already up-to-date"), 1);
    const std::string code = run.Preference(Prefs::NetworkPrefs::GameCode);
    EXPECT_EQ(code.size(), 8u);
    EXPECT_EQ(run.Preference(Prefs::NetworkPrefs::UserId).size(), 16u);
    ASSERT_NE(run.Player(), nullptr);
    EXPECT_EQ(run.Player()->coins, 25);
    EXPECT_EQ(run.Player()->gems, 25);
    EXPECT_EQ(run.Player()->energy, UserData::Shared().defaultMaxEnergy);

    run.Restart();
    run.Game().Advance(StartupRun::kSplashAndConnect);
    ASSERT_NE(run.Loading(), nullptr);
    EXPECT_TRUE(run.Loading()->gameCodeText->object().ActiveSelf());
    EXPECT_EQ(run.Loading()->gameCodeText->text, "GameCode : " + code);
    ASSERT_TRUE(run.RunToBoard());
    EXPECT_EQ(run.Preference(Prefs::NetworkPrefs::GameCode), code) << "the same device is the same player";
}

TEST(Startup, AFileTheServerHasInAnotherVersionIsDownloadedAndKept) {
    StartupRun run;
    // The process id keeps test processes that run side by side out of each other's folder. A
    // folder left by an earlier process with the same id is removed first, since a recursive copy
    // without an overwrite option fails on files that exist.
    const auto served = std::filesystem::path(::testing::TempDir()) / ("served-configs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(served);
    std::filesystem::copy(StartupRun::ShippedConfigs(), served, std::filesystem::copy_options::recursive);
    auto common = platform::ReadFile(served / "common_info_config.bin").value();
    // The version is changed in place, so the file keeps its size and layout. SetField returns
    // false when the field is not stored in the buffer and the new value differs from the default
    // given, here 2 against 0, so the assertion also proves that the shipped file carries a
    // version.
    ASSERT_TRUE(flatbuffers::GetMutableRoot<flatbuffers::Table>(common.data())
                    ->SetField<std::uint16_t>(packets::CommonInfoFBS::VT_VERSION, 2, 0));
    ASSERT_TRUE(platform::ReplaceFile(served / "common_info_config.bin", common));
    router::RouterOptions options = StartupRun::Options();
    options.configFolder = served;
    run.StartRouter(options);

    run.Start();
    ASSERT_TRUE(run.RunToBoard());
    EXPECT_EQ(run.log.Count("* * * SendGetConfig :  CommonInfoConfig"), 1);
    // The text without a config name matches a request for any config; one match here and one
    // above mean that CommonInfoConfig alone was fetched.
    EXPECT_EQ(run.log.Count("* * * SendGetConfig :  "), 1);
    EXPECT_EQ(platform::ReadFile(run.DataFolder() / "Configs" / "common_info_config.bin"), common);
    EXPECT_EQ(ConfigMonitor::Instance()->configVersions.at(ConfigType::CommonInfoConfig), 2);
    EXPECT_TRUE(InOrder(run.Events(), {"conn_req", "config_update_req", "conn_acc", "scene_load"}));
    EXPECT_EQ(run.CountEvent("config_updated"), 1);

    run.Restart();  // now in step: nothing more to fetch
    ASSERT_TRUE(run.RunToBoard());
    // Events are counted over both runs, so a count that stays at 1 means the second start asked
    // for nothing.
    EXPECT_EQ(run.CountEvent("config_update_req"), 1);
    EXPECT_EQ(run.log.Count("* * * download available : CommonInfoConfig"), 2);  // the reload, and the new run
    std::filesystem::remove_all(served);
}

TEST(Startup, ARouterThatGoesAwayIsJoinedAgainWithoutASecondUserGet) {
    StartupRun run;
    run.StartRouter();
    run.StopRouter();  // the port is known, nothing listens yet
    app::Harness& game = run.Start();
    // The refused connections come back from the sockets in real time: the frames take breaths between them.
    EXPECT_TRUE(game.RunUntil(
        [&] {
            auto* link = run.Link();
            return link && link->ReconnectCount() >= 3;
        },
        StartupRun::kSplashAndConnect + 4.0));
    ASSERT_NE(run.Link(), nullptr);
    EXPECT_FALSE(run.ReachedBoard());

    run.StartRouterAgain();
    ASSERT_TRUE(run.RunToBoard());
    // This line stands for the user get: one after the first join, and still one after the second
    // join below.
    EXPECT_EQ(run.log.Count("* * * networkCountryCode"), 1);

    int uiGl = 0;
    // Listening starts after the first board is up, so the count covers only the loss of the
    // router and the second join.
    const auto listening = EventMonitor::Instance()->Listen(events::UiGl, [&uiGl] { ++uiGl; });
    run.StopRouter();
    // The loss has to be seen before the router returns. Without this wait the next RunUntil could
    // find Joined still true from the old link and end at once.
    ASSERT_TRUE(game.RunUntil([&] { return !run.Joined(); }, 30.0));
    run.StartRouterAgain();
    ASSERT_TRUE(game.RunUntil([&] { return run.Joined(); }, 30.0));
    EXPECT_EQ(uiGl, 1);
    EXPECT_EQ(run.log.Count("* * * networkCountryCode"), 1) << "the player is fetched once a run";
}

TEST(Startup, ASilentRouterIsNoticedByTheHeartbeatWatchdog) {
    StartupRun run;
    router::RouterOptions options = StartupRun::Options();
    options.misbehaviour = router::Misbehaviour::Silent;
    run.StartRouter(options);
    app::Harness& game = run.Start();
    game.Advance(StartupRun::kSplashAndConnect);
    ASSERT_TRUE(game.RunUntil([&] { return run.Link()->GetState() == Networking::NetworkManager::State::Connected; }));
    const double opened = game.Clock().Seconds();
    // The wait is capped at 30 s, beyond the 20.5 s limit below, so a late watchdog fails on the
    // measured time: a reconnect after 22 s ends the wait but breaks the upper bound.
    ASSERT_TRUE(game.RunUntil([&] { return run.Link()->ReconnectCount() > 0; }, 30.0));
    const double silence = game.Clock().Seconds() - opened;
    EXPECT_GE(silence, 15.0);
    EXPECT_LE(silence, 20.5);
    EXPECT_TRUE(run.Link()->HasParkedSocket());
    EXPECT_FALSE(run.ReachedBoard());
}

TEST(Startup, APortThatNobodyAnswersOnIsLeftForTheOtherOnTheThirdAttempt) {
    StartupRun run;
    run.StartRouter(StartupRun::Options(), 0);
    run.StopRouter(0);
    run.StartRouter(StartupRun::Options(), 1);
    run.Start();
    ASSERT_TRUE(run.RunToBoard());
    EXPECT_EQ(run.Link()->CurrentPort(), run.Port(1));
    EXPECT_EQ(run.log.Count("OnWebSocketError"), 3) << "the first try and two more on the first port";

    run.Restart();  // the port that last opened is tried first
    ASSERT_TRUE(run.Game().RunUntil([&] { return run.Joined(); }));
    EXPECT_EQ(run.Link()->CurrentPort(), run.Port(1));
    // Still 3 over both runs: the second start did not knock on the dead port first.
    EXPECT_EQ(run.log.Count("OnWebSocketError"), 3);
}

struct PanelCase {
    const char* name;
    // Picks the router option to set and also which way out the button must take: the store link
    // when true, a quit request when false.
    bool forcedUpdate;
    const char* title;
    const char* button;
};

class ErrorPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(ErrorPanel, StopsTheStartUpAndItsButtonLeadsOut) {
    const PanelCase& c = GetParam();
    StartupRun run;
    router::RouterOptions options = StartupRun::Options();
    (c.forcedUpdate ? options.forcedUpdate : options.maintenance) = true;
    run.StartRouter(options);
    app::Harness& game = run.Start();
    ASSERT_TRUE(game.RunUntil([&] { return run.Loading()->errorPanel->ActiveSelf(); }));
    LoadingScene& loading = *run.Loading();
    EXPECT_EQ(loading.errorTitle->text, c.title);
    EXPECT_EQ(loading.errorButtonText->text, c.button);
    // Five more seconds give the start-up time to slip past the panel; the null player shows that
    // it stopped before a player was set up.
    game.Advance(5.0);
    EXPECT_FALSE(run.ReachedBoard());
    EXPECT_EQ(run.Player(), nullptr);

    engine::Object& button = *loading.errorPanel->Find("Panel/Button");
    // The centre of the button's local rect is turned into world space and its x and y go to Tap
    // without a camera projection, so this holds only while the panel's world units are screen
    // units.
    const engine::RectArea r = button.transform().Rect();
    const glm::vec3 centre = button.transform().TransformPoint({r.Center(), 0.0f});
    game.Tap({centre.x, centre.y});
    if (c.forcedUpdate) {
        EXPECT_EQ(game.Device().openedLinks, std::vector<std::string>{"market://details?id=org.vellamoor.merge"});
        EXPECT_EQ(game.Device().quitRequests, 0);
    } else {
        EXPECT_TRUE(game.Device().openedLinks.empty());
        EXPECT_EQ(game.Device().quitRequests, 1);
    }
}

// gtest adds the name to the test's own, as in
// Startup/ErrorPanel.StopsTheStartUpAndItsButtonLeadsOut/Maintenance, so each must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Startup, ErrorPanel,
                         testing::Values(PanelCase{"ForcedUpdate", true, "Update Game", "Open App Store"},
                                         PanelCase{"Maintenance", false, "Server under maintenance", "Close app"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, APanelThatShowsBeforeTheSyncHoldsTheBoardBack) {
    StartupRun run;
    app::Harness& game = run.Start();
    // One second short of kSplashAndConnect, the panel goes up before the player is fetched. The
    // player still appears; only the move to the board is held back, with no scene_load at all.
    game.Advance(StartupRun::kSplashAndConnect - 1.0);
    EventDataErrorInfoCode maintenance;
    maintenance.code = ErrorInfoCode::ServerMaintenance;
    EventMonitor::Instance()->TriggerEvent(events::ShowErrorInfo, maintenance);
    ASSERT_TRUE(game.RunUntil([&] { return run.Player() != nullptr; }));
    game.Advance(1.0);
    EXPECT_TRUE(run.Loading()->errorPanel->ActiveSelf());
    EXPECT_FALSE(run.ReachedBoard());
    EXPECT_EQ(run.CountEvent("scene_load"), 0);
}

TEST(Startup, APanelThatShowsInTheFrameOfTheSyncHoldsTheBoardBack) {
    StartupRun run;
    app::Harness& game = run.Start();
    EventDataErrorInfoCode forcedUpdate;
    forcedUpdate.code = ErrorInfoCode::ForceUpdate;
    // Heard after the loading screen's own listener, which has asked for the board by then.
    engine::Connection sameFrame = EventMonitor::Instance()->Listen(
        events::ConfigsSynced, [&] { EventMonitor::Instance()->TriggerEvent(events::ShowErrorInfo, forcedUpdate); });
    ASSERT_TRUE(game.RunUntil([&] { return run.Player() != nullptr; }));
    game.Advance(2.0);
    // There is no check on scene_load here, unlike in the test above: the board has already been
    // asked for when the panel shows, so that request has to come to nothing afterwards.
    EXPECT_FALSE(run.ReachedBoard());
    ASSERT_NE(run.Loading(), nullptr);
    EXPECT_TRUE(run.Loading()->errorPanel->ActiveSelf());
}

}  // namespace

namespace {

TEST(Startup, ARestartBringsTheWholePlayerBack) {
    StartupRun run;
    run.Start();
    ASSERT_TRUE(run.RunToBoard());
    LocalDataManager::Instance()->canSaveLocalData = true;  // as the board does when it has started
    UserMonitor& users = *UserMonitor::Instance();
    users.AddCoins(140, true);
    users.AddGems(-5, true);
    users.AddXp(7, true);
    users.AddEnergy(-30, true);
    UserData& before = *users.userData;
    before.unlockedAreas.insert(2);
    before.rewardQueueItemIDs.push_back("14-1");
    // These are copies, because before refers to the player object of the first run, which must
    // not be read after the restart. The values come from the live player rather than from sums,
    // so the test does not depend on the starting amounts.
    struct Kept {
        std::int64_t coins, gems;
        std::int32_t xp, energy;
        std::set<std::int32_t> unlockedAreas;
        decltype(before.rewardQueueItemIDs) rewardQueueItemIDs;
        decltype(before.activeTasks) activeTasks;
    } const saved{before.coins,      before.gems,          before.xp,
                  before.energy,     before.unlockedAreas, before.rewardQueueItemIDs,
                  before.activeTasks};

    run.Restart();
    ASSERT_TRUE(run.RunToBoard());
    // One line over both runs: the first start had no progress to receive, the second took it from
    // the server.
    EXPECT_EQ(run.log.Count("* * * Game progress from server : "), 1);
    const UserData& after = *run.Player();
    EXPECT_EQ(after.coins, saved.coins);
    EXPECT_EQ(after.gems, saved.gems);
    EXPECT_EQ(after.xp, saved.xp);
    EXPECT_EQ(after.energy, saved.energy);
    EXPECT_EQ(after.unlockedAreas, saved.unlockedAreas);
    EXPECT_EQ(after.rewardQueueItemIDs, saved.rewardQueueItemIDs);
    EXPECT_EQ(after.activeTasks, saved.activeTasks);
    ASSERT_NE(LocalDataManager::Instance()->GetGamePlayData(), nullptr) << "held for the board to restore";
}

}  // namespace

namespace {

// With no camera, the far-off point makes the nearness check after a restart fail instead of
// crashing: 1e9 lies nowhere near the start.
glm::vec2 CameraAt() {
    const engine::Camera* cam = TouchMonitor::State().cam.Get();
    return cam ? glm::vec2(cam->transform().Position()) : glm::vec2(1e9f);
}

TEST(Startup, ARestartOpensTheBoardInViewWhereverTheCameraWasLeft) {
    StartupRun run;
    run.Start();
    ASSERT_TRUE(run.RunToBoard());
    run.Game().Advance(3.0);
    const glm::vec2 start = CameraAt();
    TouchMonitor::SetCam(start.x + 6.0f, start.y + 4.0f, 6.0f);  // the player has looked over the town
    run.Game().Advance(0.5);
    // The move asks for the square root of 36 + 16, about 7.2 units. This check proves that the
    // camera really left its start; without it the nearness check after the restart could pass on
    // a camera that never moved.
    ASSERT_GT(glm::distance(CameraAt(), start), 1.0f);

    run.Restart();
    ASSERT_TRUE(run.RunToBoard());
    run.Game().Advance(3.0);
    EXPECT_LT(glm::distance(CameraAt(), start), 0.05f);
    // SetCam was given 6.0 as its third argument, so 3.0 shows that the size starts afresh as well
    // as the position.
    EXPECT_FLOAT_EQ(TouchMonitor::State().cam->orthographicSize, 3.0f);
}

}  // namespace
