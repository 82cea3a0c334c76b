#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/seams/forward_calls.h"
#include "platform/desktop/json_lines_file.h"
#include "platform/desktop/local_attribution.h"
#include "platform/files.h"
#include "player/analytics/analytics_event_manager.h"
#include "player_run.h"

namespace {

// A missing file gives an empty list, so a test that expects silence holds even when nothing was
// ever written.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    return JsonLines(path);
}

// Needs a living PlayerRun, whose constructor puts the service in the host. The service answers
// the check at once unless told to hold it, so the manager is ready on return.
AnalyticsEventManager& ReadyAnalytics() {
    AnalyticsEventManager& analytics = *AnalyticsEventManager::Instance();
    analytics.Initialize();
    EXPECT_TRUE(analytics.isReady);
    return analytics;
}

TEST(AnalyticsEventManager, DropsEverythingUntilTheServiceIsAvailable) {
    PlayerRun run;
    // Must come before Initialize, which starts the check; the three reports below then fall in
    // the gap before the answer.
    run.analytics->HoldChecks(true);
    AnalyticsEventManager& analytics = *AnalyticsEventManager::Instance();
    analytics.Initialize();
    analytics.LogBasicEvent("loading_start");
    analytics.LogLevelUpEvent(2);
    analytics.LogItemsMergedInOneSessionEvent();  // lost, but counted
    EXPECT_TRUE(Lines(run.analytics->Path()).empty());

    run.analytics->ReleaseCheck();
    analytics.LogBasicEvent("conn_req");
    analytics.LogItemsMergedInOneSessionEvent();
    const auto lines = Lines(run.analytics->Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "conn_req"}}));
    // The dropped merge report took number 0, so the first one written carries 1: the session
    // number moves on even when the line is lost.
    EXPECT_EQ(lines[1]["session_number"], 1);
}

TEST(AnalyticsEventManager, AnUnavailableServiceHearsNothing) {
    for (auto status : {platform::AnalyticsStatus::Unavailable, platform::AnalyticsStatus::CheckFailed}) {
        PlayerRun run;
        // Set before Initialize, since the manager asks for the status there. Both a service that
        // is absent and a check that failed leave it not ready.
        run.analytics->SetAvailability(status, "no service here");
        AnalyticsEventManager& analytics = *AnalyticsEventManager::Instance();
        analytics.Initialize();
        analytics.LogBasicEvent("loading_start");
        EXPECT_FALSE(analytics.isReady);
        EXPECT_TRUE(Lines(run.analytics->Path()).empty());
    }
}

TEST(AnalyticsEventManager, EventsCarryTheirNamedParameters) {
    PlayerRun run;
    AnalyticsEventManager& a = ReadyAnalytics();
    // A cost of 0 changes the event altogether: it becomes a bare free_skip, without the currency,
    // the amount or the item.
    a.LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ProductionSkip, GameCurrency::Gems, 0, "prod_wheat");
    a.LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ConstructSkip, GameCurrency::Coins, 12, "house");
    // This overload takes a float and a pack ID as well, written as Val and packID in place of
    // entityName.
    a.LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ChestTimer, GameCurrency::Gems, 5, 1.5f, "14-2");
    // The bool chooses the currency: false gives gems_spent, true gives coins_spent. The second
    // number is written for the converter skip (value 9) but not for the deals refresh (its 3 is
    // absent), and the ID "27" appears in neither line.
    a.LogGemOrCoinSpentEvent(GemOrCoinSpentEvent::DailyDealsRefresh, false, 10, 3, "27");
    a.LogGemOrCoinSpentEvent(GemOrCoinSpentEvent::ConverterSkip, true, 4, 9, "27");
    // Here too false means gems and true coins. The 0 leaves no value field in the line, while the
    // 3 below is written as value 3.
    a.LogShopEvent(ShopEvent::Chest, false, "pack", 0);
    a.LogShopEvent(ShopEvent::Energy, true, "pack", 3);
    // The number picks the type text: 3 gives "chest ready". Numbers without a text, such as 0 and
    // 7, are still logged, with an empty type.
    a.LogOnNotificationClick(3);
    a.LogOnNotificationClick(0);
    a.LogOnNotificationClick(7);
    a.LogPurchaseEvent(500, 4.99, "gems_500_USD");
    a.LogPanLockEvent(true);

    using nlohmann::json;
    // One entry for each call above, in call order. Objects compare by their keys and values, so
    // the order of fields within a line does not matter, but an extra or absent field fails.
    const std::vector<json> want = {
        {{"event", "free_skip"}},
        {{"event", "coins_spent"},
         {"desc", "construct_skip"},
         {"currency_type", "Coins"},
         {"Num", 12},
         {"entityName", "house"}},
        {{"event", "gems_spent"},
         {"desc", "chest_timer"},
         {"currency_type", "Gems"},
         {"Num", 5},
         {"Val", 1.5},
         {"packID", "14-2"}},
        {{"event", "gems_spent"}, {"desc", "daily_deals_refresh"}, {"currency_amt", 10}},
        {{"event", "coins_spent"}, {"desc", "converter_skip"}, {"currency_amt", 4}, {"value", 9}},
        {{"event", "gems_spent"}, {"desc", "shop"}, {"type", "Chest"}, {"pack_id", "pack"}},
        {{"event", "coins_spent"}, {"desc", "shop"}, {"type", "Energy"}, {"pack_id", "pack"}, {"value", 3}},
        {{"event", "notif_click"}, {"type", "chest ready"}},
        {{"event", "notif_click"}, {"type", ""}},
        {{"event", "notif_click"}, {"type", ""}},
        {{"event", "purchase"}, {"gems_amount", 500}, {"dollar_val", 4.99}, {"pack_id", "gems_500_USD"}},
        {{"event", "pan_lock"}, {"lock", 1}},
    };
    const auto lines = Lines(run.analytics->Path());
    // An assertion, not an expectation: with fewer lines the loop below would read past the end.
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << i;
}

TEST(AnalyticsEventManager, MergeReportsNumberTheSessions) {
    PlayerRun run;
    AnalyticsEventManager& a = ReadyAnalytics();
    UserData::Shared().itemsMergedInOneSession = 5;
    a.LogItemsMergedInOneSessionEvent();
    // The first report set the counter back to zero. It is filled again here, and the second line
    // shows 2 and not 7, so each report covers only its own session.
    UserData::Shared().itemsMergedInOneSession = 2;
    a.LogItemsMergedInOneSessionEvent();
    const auto lines = Lines(run.analytics->Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "num_merges"}, {"session_number", 0}, {"merge_counts", 5}}));
    EXPECT_EQ(lines[1], nlohmann::json({{"event", "num_merges"}, {"session_number", 1}, {"merge_counts", 2}}));
    EXPECT_EQ(UserData::Shared().itemsMergedInOneSession, 0);
}

TEST(AnalyticsEventManager, TheFoundationAndTheLevelRulesReportThroughIt) {
    PlayerRun run;
    ReadyAnalytics();
    forward_calls::LogBasicEvent("session_close");
    // The levels end at 10, 30 and 60 XP, so 35 XP goes past two of them and lands in level 3. The
    // two levels gained give one line, with the level reached.
    run.user().AddXp(35, false);
    const auto lines = Lines(run.analytics->Path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "session_close"}}));
    EXPECT_EQ(lines[1], nlohmann::json({{"event", "level_up"}, {"level_reached", 3}}));
}

TEST(JsonLinesFile, KeepsTheNewestLinesWithinItsBound) {
    PlayerRun run;
    const auto path = run.DataFolder() / "bounded.jsonl";
    constexpr std::size_t kBound = 400;
    platform::JsonLinesFile file(path, kBound);
    // A line is about 21 bytes with its line end, so a hundred take some 2,090 bytes, about five
    // times the bound. The file has to drop old lines several times over.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(file.Append(nlohmann::json({{"event", "e"}, {"n", i}}).dump()));
    EXPECT_LE(std::filesystem::file_size(path), kBound);
    const auto lines = Lines(path);
    // Guards against a file that stays within the bound by throwing nearly everything away; about
    // 19 such lines fit in 400 bytes.
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines.back()["n"], 99);
    // Each number follows the one before, so lines are dropped from the oldest end only, with no
    // gap among those kept.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i]["n"], lines[i - 1]["n"].get<int>() + 1);

    EXPECT_FALSE(file.Append(std::string(kBound, 'x')));  // a line that cannot fit is refused, the rest kept
    EXPECT_EQ(Lines(path).back()["n"], 99);
    EXPECT_LE(std::filesystem::file_size(path), kBound);
}

TEST(LocalAttribution, RevenueIsALineOfItsOwnEvent) {
    PlayerRun run;
    // Built on the same data folder as the run's analytics, which is why its line is read from the
    // analytics path below. The event manager is not involved and needs no Initialize.
    platform::LocalAttribution attribution(run.DataFolder());
    platform::RevenueEvent revenue;
    revenue.eventToken = "tok";
    revenue.revenue = 1.99;
    revenue.currencyCode = "USD";
    revenue.transactionId = "t-1";
    revenue.callbackParameters = {{"txn_id", "t-1"}, {"user_id", "u"}};
    attribution.TrackRevenue(revenue);
    const auto lines = Lines(run.analytics->Path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "attribution_revenue");
    EXPECT_EQ(lines[0]["revenue"], 1.99);
    EXPECT_EQ(lines[0]["callback_parameters"]["user_id"], "u");
}

}  // namespace
