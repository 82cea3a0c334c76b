/*
 * Checks when reminders are scheduled, replaced, cancelled and reported. Pausing the world sends
 * the game to the background, where the NotificationManager hands its reminders to the recording
 * service and keeps their IDs by type; unpausing brings it back and reports a tapped notification
 * to analytics. Chest ends are told to the manager beforehand, through SetLastChestOpenTime. A new
 * manager clears the service at its first frame, so that frame has to pass before a test schedules
 * anything.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/time/zr_time.h"
#include "platform/desktop/local_notifications.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/notifications/notification_manager.h"
#include "player_run.h"

namespace {

// A player with the recording notification service, and the board's first frame run so the manager has started.
class ReminderRun : public PlayerRun {
public:
    // The service has to be in the host before the manager starts, and analytics has to be ready,
    // or a reported tap would be dropped.
    ReminderRun() {
        notifications = std::make_unique<platform::LocalNotifications>(DataFolder());
        engine::Host host = world().GetHost();
        host.notifications = notifications.get();
        world().SetHost(host);
        AnalyticsEventManager::Instance()->Initialize();
        NotificationManager::Instance()->Initialize();
        Frames(1);
    }

    NotificationManager& manager() { return *NotificationManager::Instance(); }
    void GoToBackground() { world().SetPaused(true); }
    void ComeBack() { world().SetPaused(false); }

    // The texts of the scheduled notifications, with their delays in whole seconds from now.
    std::map<std::string, std::int64_t> Scheduled() const {
        // Keyed by text, so two reminders with the same text would show as one; tests for doubles
        // count the service's own list instead.
        std::map<std::string, std::int64_t> texts;
        const std::int64_t now = ZRTime::UtcToUnixNano(ZRTime::DeviceUtcNow());
        for (const auto& [id, notification] : notifications->Scheduled()) {
            texts[notification.text] = (notification.fireTimeUtcNanos - now) / 1'000'000'000;
        }
        return texts;
    }

    // Chest ends are given in local time as clock ticks, while the service keeps UTC nanoseconds;
    // the manager has to convert between them.
    std::int64_t LocalTicksIn(std::int64_t seconds) const {
        return (ZRTime::DeviceLocalNow() + std::chrono::seconds(seconds)).time_since_epoch().count();
    }

    std::unique_ptr<platform::LocalNotifications> notifications;
};

TEST(Notifications, EveryTripToTheBackgroundSchedulesTheRemindersOnce) {
    ReminderRun run;
    run.data().energy = 140;  // of 150, 90 s a point
    run.manager().SetLastChestOpenTime(7, ItemFamily::EnergyChest, run.LocalTicksIn(600));

    run.GoToBackground();
    const auto first = run.Scheduled();
    // The delays follow from the setup: 10 points of energy missing at 90 seconds each make 900,
    // and the chest ends in 600. The other two are fixed, at a day and six hours.
    EXPECT_EQ(first, (std::map<std::string, std::int64_t>{
                         {"Hurry up! Customers are waiting!", 86400},
                         {"Crops are ready for harvesting", 21600},
                         {"Energy is back! Continue merging!", 900},
                         {"Iron Chests is ready with rewards!", 600},
                     }));
    const auto& any = run.notifications->Scheduled().begin()->second;
    EXPECT_EQ(any.title, "Merge Vellamoor");
    EXPECT_EQ(any.smallIcon, "small");
    EXPECT_EQ(any.largeIcon, "large");

    // Back and away again: each kind replaced, not doubled; with full energy the energy notice stays as it was.
    run.ComeBack();
    // A full bar gives no new energy notice and does not cancel the one from the first trip, so
    // four remain: three replaced and one left over.
    run.data().energy = 150;
    run.GoToBackground();
    EXPECT_EQ(run.notifications->Scheduled().size(), 4u);
    EXPECT_EQ(run.manager().scheduledNotificationsTypeVsID.size(), 4u);
    EXPECT_TRUE(run.Scheduled().contains("Energy is back! Continue merging!"));

    const auto lines = JsonLines(run.notifications->Path());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "scheduled");
}

TEST(Notifications, OnlyTheLatestChestIsRemindedOfAndAPassedEndSchedulesNothing) {
    ReminderRun run;
    run.manager().SetLastChestOpenTime(1, ItemFamily::EnergyChest, run.LocalTicksIn(5000));
    // The latest chest is the one told last, not the one that ends last: 300 seconds replaces
    // 5000.
    run.manager().SetLastChestOpenTime(2, ItemFamily::NormalChest, run.LocalTicksIn(300));
    run.manager().SetLastChestOpenTime(1, ItemFamily::EnergyChest, 0);  // not the latest: nothing
    run.GoToBackground();
    const auto chest = run.manager().scheduledNotificationsTypeVsID.at(NotificationType::ChestReady);
    ASSERT_TRUE(run.notifications->Scheduled().contains(chest));
    const auto& reminder = run.notifications->Scheduled().at(chest);
    EXPECT_EQ(reminder.fireTimeUtcNanos - ZRTime::UtcToUnixNano(ZRTime::DeviceUtcNow()), 300'000'000'000);
    // The intent data is the number that comes back on a tap; analytics reports 3 as "chest
    // ready".
    EXPECT_EQ(reminder.intentData, "3");

    // An end of 0 for the chest being remembered cancels its reminder at once, without another
    // trip to the background, and forgets its ID.
    run.manager().SetLastChestOpenTime(2, ItemFamily::NormalChest, 0);  // removed from the board
    EXPECT_FALSE(run.notifications->Scheduled().contains(chest));
    EXPECT_FALSE(run.manager().scheduledNotificationsTypeVsID.contains(NotificationType::ChestReady));

    run.ComeBack();
    // This chest ended ten seconds ago, so going away schedules no reminder for it.
    run.manager().SetLastChestOpenTime(3, ItemFamily::NormalChest, run.LocalTicksIn(-10));
    run.GoToBackground();
    EXPECT_FALSE(run.manager().scheduledNotificationsTypeVsID.contains(NotificationType::ChestReady));
}

TEST(Notifications, TheFirstFrameCancelsEverythingAndATapIsReported) {
    ReminderRun run;
    run.GoToBackground();
    ASSERT_FALSE(run.notifications->Scheduled().empty());
    // Set while the game is away, because the tap is looked up on the return; 4 is reported as
    // "inactivity".
    run.notifications->SetOpeningIntent("4");
    run.ComeBack();
    const auto clicks = JsonLines(run.analytics->Path());
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back(), nlohmann::json({{"event", "notif_click"}, {"type", "inactivity"}}));
    EXPECT_TRUE(run.notifications->Shown().empty());

    // A notification that fires while the game is in front is forgotten.
    const std::int32_t crops = run.manager().scheduledNotificationsTypeVsID.at(NotificationType::CropsReady);
    // Coming back has not cancelled the schedule, so the crops reminder still has an ID here and
    // can fire.
    ASSERT_TRUE(run.notifications->Fire(crops));
    EXPECT_FALSE(run.manager().scheduledNotificationsTypeVsID.contains(NotificationType::CropsReady));

    // The next run's manager cancels all that the service still holds, at its first frame.
    auto service = std::move(run.notifications);
    // The service was moved out first so that it keeps its reminders through the restart. Restart
    // sets up only the base run, so the service must be put in the host and the manager started
    // again by hand.
    run.Restart();
    engine::Host host = run.world().GetHost();
    host.notifications = service.get();
    run.world().SetHost(host);
    ASSERT_FALSE(service->Scheduled().empty());
    NotificationManager::Instance()->Initialize();
    // Initialize alone cancels nothing; the clearing waits for the frame below.
    EXPECT_FALSE(service->Scheduled().empty());
    run.Frames(1);
    EXPECT_TRUE(service->Scheduled().empty());
}

}  // namespace
