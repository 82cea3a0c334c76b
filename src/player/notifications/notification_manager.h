#pragma once
// The game's local reminders. Each trip to the background schedules, per kind, at most one notification: after a
// day away, crops after six hours, the energy refilled when it is below the ceiling, and the end of the latest
// chest opening, producer cool-down and building construction that the board and the town reported. On return a
// tap on a notification is reported to analytics and the shown ones are cleared; at its first frame, once per
// run, every notification is cancelled.
#include <cstdint>
#include <map>
#include <optional>

#include "config/buildings_config.h"
#include "config/item_family.h"
#include "core/services/singleton.h"
#include "player/notifications/notification_type.h"

class NotificationManager : public Singleton<NotificationManager> {
public:
    // One reported end time; an instance id of 0 means that nothing is reported. Ticks of the device's local
    // clock (100 ns, as DateTime counts them).
    template <class Kind>
    struct Latest {
        std::int32_t instanceID = 0;
        Kind kind{};
        std::int64_t endTicks = 0;
    };

    std::map<std::int32_t, std::int64_t> scheduledNotificationsIdVsTime;  // notification id -> fire time, ticks
    std::map<NotificationType, std::int32_t> scheduledNotificationsTypeVsID;
    Latest<ItemFamily> latestChestOpenTime;
    Latest<ItemFamily> latestSpawnerCooldownEndTime;
    Latest<std::optional<BuildingType>> latestFactoryInstallationTime;
    std::int32_t inActivityDurationInSecs = 86400;
    std::int32_t energyRefillThresholdAmount = 0;  // UserData's energy ceiling when the service is made

    // Makes sure the service exists; nothing more.
    void Initialize() {}

    // With `ticks` not 0, the chest becomes the latest one, replacing any other. With 0 for the latest chest it is
    // cleared and its scheduled reminder cancelled; with 0 for another chest, nothing.
    void SetLastChestOpenTime(std::int32_t instanceID, ItemFamily family, std::int64_t ticks);
    // The same for a producer's cool-down.
    void SetLastSpawnerCoolDownTime(std::int32_t instanceID, ItemFamily family, std::int64_t ticks);
    // The same for a building's construction.
    void SetLastFactoryInstallationTime(std::int32_t instanceID, const BuildingType& buildingType, std::int64_t ticks);

    // Replaces the kind's scheduled reminder with one `remainingTimeInSecs` from now; at or below 0 only drops it.
    void ScheduleNotification(NotificationType type, std::int64_t remainingTimeInSecs);
    // Cancels the notification `id` (0: none with the service) and forgets the kind's.
    void CancelNotification(NotificationType type, std::int32_t id);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetNotification(NotificationType type, std::int64_t remainingTimeInSecs);
    void OnReceived(std::int32_t id);
    void ScheduleLatest(NotificationType type, std::int64_t endTicks);
};
