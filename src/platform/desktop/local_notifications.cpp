/*
 * Keeps scheduled notifications apart from shown ones and appends a line to the file as they
 * change. Schedule hands out the id, Fire moves that id from scheduled to shown and tells the
 * received handler, and the cancel methods take ids out again. The fire time is stored and logged,
 * but only a call to Fire shows a notification.
 */
#include "platform/desktop/local_notifications.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace platform {

LocalNotifications::LocalNotifications(const std::filesystem::path& dataFolder, std::size_t maxBytes)
    : file_(dataFolder / kFileName, maxBytes) {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channels_.insert(channel.id).second) spdlog::info("notifications: channel '{}' registered", channel.id);
}

std::int32_t LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    if (!channels_.contains(channelId)) {
        spdlog::warn("notifications: channel '{}' is not registered; scheduled all the same", channelId);
    }
    const std::int32_t id = ++lastId_;
    scheduled_[id] = notification;
    spdlog::info("notifications: #{} \"{}\" at {} ns", id, notification.text, notification.fireTimeUtcNanos);
    Record("scheduled", id, &notification);
    return id;
}

void LocalNotifications::Cancel(std::int32_t id) {
    // Both erases must run, so the counts are added rather than joined with ||. An unknown id
    // leaves no line.
    const bool known = scheduled_.erase(id) + shown_.erase(id) > 0;
    if (known) Record("cancelled", id, nullptr);
}

void LocalNotifications::CancelAllScheduled() {
    scheduled_.clear();
    Record("cancelled_all_scheduled", 0, nullptr);
}

void LocalNotifications::CancelAllShown() {
    shown_.clear();
    Record("cleared_all_shown", 0, nullptr);
}

void LocalNotifications::CancelAll() {
    scheduled_.clear();
    shown_.clear();
    Record("cancelled_all", 0, nullptr);
}

void LocalNotifications::SetReceivedHandler(std::function<void(std::int32_t id)> handler) {
    received_ = std::move(handler);
}

bool LocalNotifications::Fire(std::int32_t id) {
    const auto found = scheduled_.find(id);
    if (found == scheduled_.end()) return false;
    // Recorded before the erase, because the pointer passed leads into the map entry that the
    // erase destroys.
    Record("shown", id, &found->second);
    scheduled_.erase(found);
    shown_.insert(id);
    // Called from a copy, and after the move to shown, so the handler may replace itself or cancel
    // this id.
    if (auto handler = received_) handler(id);
    return true;
}

void LocalNotifications::Record(const std::string& what, std::int32_t id, const Notification* notification) {
    nlohmann::json line = {{"event", what}};
    // Ids start at 1, so 0 marks a line about no single notification.
    if (id != 0) line["id"] = id;
    if (notification) {
        line["title"] = notification->title;
        line["text"] = notification->text;
        line["small_icon"] = notification->smallIcon;
        line["large_icon"] = notification->largeIcon;
        line["fire_time_utc_nanos"] = notification->fireTimeUtcNanos;
        line["intent"] = notification->intentData;
    }
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
