#pragma once
// The notification service of this computer: nothing pops up on the desktop. Every notification scheduled or
// cancelled is logged and kept as one JSON line in notifications.jsonl in the data folder, which stays bounded in
// size, and the service remembers what is scheduled. Tests fire a scheduled notification while the game is in
// front, and set the notification that the game is opened through.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/desktop/json_lines_file.h"
#include "platform/notifications.h"

namespace platform {

class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.jsonl";

    explicit LocalNotifications(const std::filesystem::path& dataFolder,
                                std::size_t maxBytes = JsonLinesFile::kDefaultMaxBytes);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::int32_t Schedule(const Notification& notification, const std::string& channelId) override;
    void Cancel(std::int32_t id) override;
    void CancelAllScheduled() override;
    void CancelAllShown() override;
    void CancelAll() override;
    std::optional<std::string> OpeningIntent() const override { return openingIntent_; }
    void SetReceivedHandler(std::function<void(std::int32_t id)> handler) override;

    // The scheduled notifications by id, and those shown and not yet cleared.
    const std::map<std::int32_t, Notification>& Scheduled() const { return scheduled_; }
    const std::set<std::int32_t>& Shown() const { return shown_; }
    // Shows a scheduled notification now, as if its time had come while the game is in front. False for an id
    // that is not scheduled.
    bool Fire(std::int32_t id);
    // The intent the game is brought back through next (none: opened from its icon).
    void SetOpeningIntent(std::optional<std::string> intent) { openingIntent_ = std::move(intent); }

    const std::filesystem::path& Path() const { return file_.Path(); }

private:
    void Record(const std::string& what, std::int32_t id, const Notification* notification);

    JsonLinesFile file_;
    std::set<std::string> channels_;
    std::map<std::int32_t, Notification> scheduled_;
    std::set<std::int32_t> shown_;
    std::int32_t lastId_ = 0;
    std::optional<std::string> openingIntent_;
    std::function<void(std::int32_t)> received_;
};

}  // namespace platform
