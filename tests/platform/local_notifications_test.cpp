/*
 * Takes the desktop notification service through scheduling, firing, cancelling and clearing, then
 * reads its file to check that the steps were recorded in order. The file holds one JSON object
 * per line, which Events reduces to the event names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/desktop/local_notifications.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace platform {
namespace {

// A missing file gives an empty list. Every line has to end with a newline, since the next one is
// taken to start right after it.
std::vector<std::string> Events(const std::filesystem::path& file) {
    std::vector<std::string> events;
    const auto text = ReadTextFile(file);
    if (!text) return events;
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t end = text->find('\n', start);
        events.push_back(nlohmann::json::parse(text->substr(start, end - start))["event"]);
        start = end + 1;
    }
    return events;
}

TEST(LocalNotifications, KeepsEveryScheduleAndCancelInItsFile) {
    testing::TempFolder folder;
    LocalNotifications service(folder.Path());
    service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications"});
    std::vector<std::int32_t> received;
    service.SetReceivedHandler([&](std::int32_t id) { received.push_back(id); });

    Notification crops;
    crops.text = "Crops are ready for harvesting";
    crops.fireTimeUtcNanos = 42;
    crops.intentData = "6";
    const std::int32_t first = service.Schedule(crops, "channel_id");
    const std::int32_t second = service.Schedule(crops, "channel_id");
    EXPECT_NE(first, 0);
    // Scheduling the same notification twice must give two independent entries, so that one can
    // fire while the other is cancelled.
    EXPECT_NE(first, second);

    EXPECT_TRUE(service.Fire(first));
    EXPECT_FALSE(service.Fire(first));  // no longer scheduled
    // The refused second Fire did not reach the handler, so the id was received once.
    EXPECT_EQ(received, std::vector<std::int32_t>{first});
    EXPECT_EQ(service.Shown(), std::set<std::int32_t>{first});
    service.Cancel(second);
    service.Cancel(999);  // unknown: fine, and not recorded
    service.CancelAllShown();
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_TRUE(service.Shown().empty());

    // Registering the channel and the refused Fire leave no event either, so five remain.
    EXPECT_EQ(Events(service.Path()),
              (std::vector<std::string>{"scheduled", "scheduled", "shown", "cancelled", "cleared_all_shown"}));
}

}  // namespace
}  // namespace platform
