/*
 * Keeps the pending reminders in two maps, kind to id and id to fire time, which SetNotification
 * fills and CancelNotification empties. The SetLast... setters record end times as they are
 * reported, and nothing is scheduled from them until OnApplicationPause(true) passes each through
 * ScheduleLatest. ScheduleNotification then drops the kind's earlier reminder before
 * SetNotification hands the new one to the platform service. Where the platform offers no service,
 * the end times are still recorded but no reminder is.
 */
#include "player/notifications/notification_manager.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>

#include <spdlog/spdlog.h>

#include "core/run_host.h"
#include "core/time/zr_time.h"
#include "engine/core/handle.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/player_configs.h"
#include "player/user_monitor.h"

namespace {

// Start registers the channel under this id and SetNotification schedules into it, so both must
// use the same value.
constexpr const char* kChannelId = "channel_id";
constexpr const char* kChannelName = "Default Channel";
constexpr const char* kChannelDescription = "Generic notifications";
constexpr const char* kTitle = "Merge Vellamoor";
constexpr const char* kSmallIcon = "small";
constexpr const char* kLargeIcon = "large";
constexpr std::int32_t kCropsShareOfInactivity = 4;  // the crops reminder comes after a quarter of the day

// Gives the chain's configured name. A missing chain, name or text yields an empty string, or the
// enumeration member's name if the caller asked for that.
std::string ChainName(ItemFamily family, bool fallBackToMemberName) {
    const auto chain = PlayerConfigs().GetBaseConfig(family);
    std::string name = chain && chain->familyName ? *chain->familyName : std::string{};
    if (name.empty() && fallBackToMemberName) name = ItemFamilyName(family);
    return name;
}

// "2026-12-29 17:05:00".
std::string FormatLocal(DateTime local) {
    // Floor, unlike a cast, goes to the earlier day for times before the epoch as well, so the
    // time of day below is never negative.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(local - day));
    // A four-digit year makes 19 characters and the terminator, well within the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace

void NotificationManager::Awake() {
    Singleton<NotificationManager>::Awake();
    energyRefillThresholdAmount = UserData::Shared().defaultMaxEnergy;
}

// Begins the run with nothing shown or scheduled at the service, which matches the two maps, empty
// at construction: ids left from an earlier run would be unknown to them.
void NotificationManager::Start() {
    platform::Notifications* service = run_host::Notifications();
    if (!service) return;
    service->RegisterChannel({kChannelId, kChannelName, kChannelDescription});
    service->CancelAllShown();
    service->CancelAllScheduled();
    service->CancelAll();
    // The service may keep the handler longer than this object lives, so it captures a handle and
    // checks it instead of a bare pointer.
    engine::Handle<NotificationManager> self(this);
    service->SetReceivedHandler([self](std::int32_t id) {
        if (auto* manager = self.Get()) manager->OnReceived(id);
    });
}

// Finds the kind by searching the map for the id, then forgets both records. An id that is not in
// the map is cancelled under None, which leaves the other kinds' entries as they are.
void NotificationManager::OnReceived(std::int32_t id) {
    spdlog::info("* * * Notification received : {}", id);
    NotificationType type = NotificationType::None;
    for (const auto& [kind, scheduled] : scheduledNotificationsTypeVsID) {
        if (scheduled == id) type = kind;
    }
    // Stays outside the loop, because it erases from the map being walked. The type is passed by
    // value, so the erased entry is not read again.
    CancelNotification(type, id);
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleNotification(NotificationType::InActivity, inActivityDurationInSecs);
        ScheduleNotification(NotificationType::CropsReady, inActivityDurationInSecs / kCropsShareOfInactivity);
        const UserMonitor* users = UserMonitor::Instance();
        // The wait is one refill period per missing point: with a period of 120 seconds, a ceiling
        // of 100 and 70 energy left, 30 × 120 = 3600 seconds. The product is taken in 64 bits so
        // that it cannot overflow a 32-bit integer.
        if (users && users->userData && users->userData->energy < energyRefillThresholdAmount) {
            const UserData& user = *users->userData;
            ScheduleNotification(
                NotificationType::EnergyRefilled,
                std::int64_t{user.defaultRefillTime} * (UserData::Shared().defaultMaxEnergy - user.energy));
        }
        // This block and the two below skip a kind with nothing reported. An end time that has
        // already passed still goes through, and ScheduleNotification turns it away.
        if (latestSpawnerCooldownEndTime.instanceID != 0) {
            ScheduleLatest(NotificationType::SpawnerReady, latestSpawnerCooldownEndTime.endTicks);
        }
        if (latestChestOpenTime.instanceID != 0) {
            ScheduleLatest(NotificationType::ChestReady, latestChestOpenTime.endTicks);
        }
        if (latestFactoryInstallationTime.instanceID != 0) {
            ScheduleLatest(NotificationType::FactoryInstalled, latestFactoryInstallationTime.endTicks);
        }
        return;
    }
    platform::Notifications* service = run_host::Notifications();
    if (!service) return;
    if (const auto intent = service->OpeningIntent(); intent && !intent->empty()) {
        std::int32_t type = 0;
        // The text is the number SetNotification stored as intent data. If it does not start with
        // a number that fits, `type` stays 0, and that is what gets reported.
        std::from_chars(intent->data(), intent->data() + intent->size(), type);
        if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogOnNotificationClick(type);
    }
    // Clears what is on display; reminders still waiting are left for the next pause to replace.
    service->CancelAllShown();
}

// Both times are ticks of the device's local clock, so their difference is the wait. It is cut to
// whole seconds: 25,000,000 ticks are 2.5 seconds and give 2, while less than a second gives 0 and
// schedules nothing.
void NotificationManager::ScheduleLatest(NotificationType type, std::int64_t endTicks) {
    const std::int64_t nowTicks = ZRTime::DeviceLocalNow().time_since_epoch().count();
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(Ticks(endTicks - nowTicks));
    ScheduleNotification(type, remaining.count());
}

void NotificationManager::SetLastChestOpenTime(std::int32_t instanceID, ItemFamily family, std::int64_t ticks) {
    if (ticks != 0) {
        latestChestOpenTime = {instanceID, family, ticks};
    } else if (instanceID == latestChestOpenTime.instanceID) {
        // Back to instance id 0, so the next pause does not schedule this chest again.
        latestChestOpenTime = {};
        const auto scheduled = scheduledNotificationsTypeVsID.find(NotificationType::ChestReady);
        if (scheduled != scheduledNotificationsTypeVsID.end()) {
            CancelNotification(NotificationType::ChestReady, scheduled->second);
        }
    }
}

void NotificationManager::SetLastSpawnerCoolDownTime(std::int32_t instanceID, ItemFamily family, std::int64_t ticks) {
    if (ticks != 0) {
        latestSpawnerCooldownEndTime = {instanceID, family, ticks};
    } else if (instanceID == latestSpawnerCooldownEndTime.instanceID) {
        latestSpawnerCooldownEndTime = {};
        const auto scheduled = scheduledNotificationsTypeVsID.find(NotificationType::SpawnerReady);
        if (scheduled != scheduledNotificationsTypeVsID.end()) {
            CancelNotification(NotificationType::SpawnerReady, scheduled->second);
        }
    }
}

void NotificationManager::SetLastFactoryInstallationTime(std::int32_t instanceID, const BuildingType& buildingType,
                                                         std::int64_t ticks) {
    if (ticks != 0) {
        latestFactoryInstallationTime = {instanceID, buildingType, ticks};
    } else if (instanceID == latestFactoryInstallationTime.instanceID) {
        latestFactoryInstallationTime = {};
        const auto scheduled = scheduledNotificationsTypeVsID.find(NotificationType::FactoryInstalled);
        if (scheduled != scheduledNotificationsTypeVsID.end()) {
            CancelNotification(NotificationType::FactoryInstalled, scheduled->second);
        }
    }
}

void NotificationManager::ScheduleNotification(NotificationType type, std::int64_t remainingTimeInSecs) {
    if (remainingTimeInSecs <= 0) {
        CancelNotification(type, 0);
        spdlog::info("* * * outdated notification skipped");
        return;
    }
    // The old id must be cancelled before SetNotification overwrites the kind's entry, since
    // afterwards nothing would link the kind to it and both notifications would fire.
    const auto scheduled = scheduledNotificationsTypeVsID.find(type);
    if (scheduled != scheduledNotificationsTypeVsID.end() && scheduled->second != 0 &&
        scheduledNotificationsIdVsTime.contains(scheduled->second)) {
        CancelNotification(type, scheduled->second);
    }
    SetNotification(type, remainingTimeInSecs);
}

void NotificationManager::SetNotification(NotificationType type, std::int64_t remainingTimeInSecs) {
    platform::Notifications* service = run_host::Notifications();
    if (!service) return;
    std::string text;
    switch (type) {
        case NotificationType::EnergyRefilled: text = "Energy is back! Continue merging!"; break;
        case NotificationType::SpawnerReady:
            // The kind comes from the latest report, so that must be filled in before this kind is
            // scheduled.
            text = ChainName(latestSpawnerCooldownEndTime.kind, true) + " is ready to produce!";
            break;
        case NotificationType::ChestReady:
            text = ChainName(latestChestOpenTime.kind, false) + " is ready with rewards!";
            break;
        case NotificationType::FactoryInstalled: {
            const auto& building = latestFactoryInstallationTime.kind;
            text = (building && building->buildingName ? *building->buildingName : std::string{}) +
                   " installation complete";
            break;
        }
        case NotificationType::CropsReady: text = "Crops are ready for harvesting"; break;
        // Also the text for InActivity, which has no case of its own.
        default: text = "Hurry up! Customers are waiting!"; break;
    }
    const std::chrono::seconds delay(remainingTimeInSecs);
    const DateTime fireLocal = ZRTime::DeviceLocalNow() + delay;
    platform::Notification notification;
    notification.title = kTitle;
    notification.text = text;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // The service gets the fire time in UTC nanoseconds, while the map and the log hold the same
    // moment as device-local time.
    notification.fireTimeUtcNanos = ZRTime::UtcToUnixNano(ZRTime::DeviceUtcNow() + delay);
    notification.intentData = std::to_string(static_cast<std::int32_t>(type));
    const std::int32_t id = service->Schedule(notification, kChannelId);
    // The service chooses the id, so the records can be written only after scheduling.
    scheduledNotificationsIdVsTime[id] = fireLocal.time_since_epoch().count();
    scheduledNotificationsTypeVsID[type] = id;
    spdlog::info("* * * Notification : {} fireTime : {}", NotificationTypeName(type), FormatLocal(fireLocal));
}

void NotificationManager::CancelNotification(NotificationType type, std::int32_t id) {
    // Id 0 means there is nothing to cancel at the service; the kind's record is erased all the
    // same. Erasing a key that is absent does nothing, so a repeated cancel is harmless.
    if (id != 0) {
        if (platform::Notifications* service = run_host::Notifications()) service->Cancel(id);
    }
    scheduledNotificationsIdVsTime.erase(id);
    scheduledNotificationsTypeVsID.erase(type);
    spdlog::info("* * * CancelNotification : {}", NotificationTypeName(type));
}
