#include <gtest/gtest.h>

#include <filesystem>

#include "app/harness.h"
#include "player/notifications/notification_manager.h"
#include "player/store/purchase_manager.h"

namespace {

std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "vellamoor-tests" / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// The phone's services as the game gets them from the host: the store sells the shipped gem packs, and a trip to
// the background schedules the reminders.
TEST(PhoneServices, TheRunIsHandedTheStoreAndTheNotifications) {
    app::Harness h({FreshFolder("phone-services")});
    PurchaseManager::Instance()->Initialize();
    NotificationManager::Instance()->Initialize();
    h.Frames(1);
    EXPECT_TRUE(PurchaseManager::Instance()->IsInitialized());
    EXPECT_EQ(h.Store().Products().size(), 3u);

    h.Background(60.0);
    std::set<std::string> texts;
    for (const auto& [id, notification] : h.Notifications().Scheduled()) texts.insert(notification.text);
    EXPECT_EQ(texts, (std::set<std::string>{"Hurry up! Customers are waiting!", "Crops are ready for harvesting"}));
    EXPECT_TRUE(std::filesystem::exists(h.Notifications().Path()));
}

}  // namespace
