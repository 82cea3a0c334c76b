#pragma once
// Local notifications that the system shows at a set time, also when the game is not running.
// Handlers run on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // icon names shipped with the app
    std::string largeIcon;
    std::int64_t fireTimeUtcNanos = 0;  // when to show it
    std::string intentData;             // handed back when the player opens the game through it
};

class Notifications {
public:
    virtual ~Notifications() = default;

    // Registers the channel that notifications are sent on; registering it again changes nothing.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Schedules a notification on a registered channel; returns its id (never 0).
    virtual std::int32_t Schedule(const Notification& notification, const std::string& channelId) = 0;

    // Cancels one notification, scheduled or shown; an unknown id is fine.
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllShown() = 0;
    virtual void CancelAll() = 0;

    // The intent data of the notification the player opened the game (or brought it back) through, if any.
    virtual std::optional<std::string> OpeningIntent() const = 0;

    // Called with the id of a notification that fires while the game is in front. An empty function unbinds it.
    virtual void SetReceivedHandler(std::function<void(std::int32_t id)> handler) = 0;
};

}  // namespace platform
