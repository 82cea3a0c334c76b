// The shop, its thank-you screen, the chain-info and chest-info modals and the info bar drawn at the design size,
// on wide phones and on a tablet, for a person to look at, with what a finger needs checked to stand on the
// screen.
#include <gtest/gtest.h>

#include "orders/task_monitor.h"
#include "support/board_run.h"
#include "support/screen_shots.h"
#include "ui/hud_screen.h"
#include "ui/info_bar/info_bar.h"
#include "ui/ui_templates.h"

namespace {

// The design size and 1920x1080 share a ratio of about 1.78, 2400x1080 is the wide one at 2.22 and
// 1024x768 the narrow one at 1.33. A new entry here runs through both tests below.
constexpr glm::ivec2 kScreens[] = {{1140, 640}, {1920, 1080}, {2400, 1080}, {1024, 768}};

// The result, such as "2400x1080", labels failures and ends the picture names, so one size does
// not overwrite the picture of another.
std::string Name(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Half a unit of slack on each side absorbs rounding from scaling the layout: at width 1140 a
// right edge of 1140.5 passes and 1140.6 fails. The checks are EXPECTs, so one part off the screen
// does not keep the rest from being checked or drawn.
void ExpectOnScreen(glm::ivec2 size, const engine::Object& part, std::string_view what) {
    const engine::RectArea r = HudScreen::OnScreen(part);
    EXPECT_GE(r.min.x, -0.5f) << what;
    EXPECT_GE(r.min.y, -0.5f) << what;
    EXPECT_LE(r.Max().x, static_cast<float>(size.x) + 0.5f) << what;
    EXPECT_LE(r.Max().y, static_cast<float>(size.y) + 0.5f) << what;
}

TEST(ShopScreens, EveryModalStandsOnTheScreen) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        HudScreen screen(size);
        screen.Player().dailyDealsConfig = ConfigMonitor::Instance()->GetDailyDealsConfig();
        screen.User().unlockedItems = {"27-1", "27-2", "27-3", "52-1", "37-1"};
        screen.Player().AddCoins(1240, true);
        screen.Player().AddGems(25, true);

        screen.Modals().OpenShopModal(ShopSection::DailyDeals);
        screen.Seconds(1.0);
        for (const char* part : {"Panel/Close", "Panel/Tab Daily Deals", "Panel/Tab Gems", "Panel/Viewport",
                                 "HUD/CoinsHUD", "HUD/GemsHUD"})
            ExpectOnScreen(size, screen.Part("ShopModal", part), part);
        screen.Shot("shop-deals-" + Name(size));
        screen.Tap("ShopModal", "Panel/Tab Gems");
        screen.Seconds(1.0);
        screen.Shot("shop-gems-" + Name(size));

        // The thank-you screen is opened on top of the shop, which is still open. That is why two
        // closes follow: the first takes away the thank-you screen, the second the shop.
        screen.Modals().OpenPurchaseSuccessModal(3, GameCurrency::Gems);
        screen.Seconds(0.8);
        ExpectOnScreen(size, screen.Part("PurchaseSuccessModal", "Panel/Continue"), "Continue");
        screen.Shot("purchase-success-" + Name(size));
        screen.Modals().CloseTopModal();
        screen.Modals().CloseTopModal();
        screen.Seconds(1.0);

        screen.Modals().OpenChainInfoModal(TaskMonitor::Instance()->GetTaskItemInfo("54-1"), false);
        screen.Seconds(0.8);
        for (const char* part : {"Panel/Close", "Panel/Factory/Visit", "Panel/Rows/Row2"})
            ExpectOnScreen(size, screen.Part("ChainInfoModal2", part), part);
        screen.Shot("chain-info-" + Name(size));
        screen.Modals().CloseTopModal();
        screen.Seconds(1.0);

        screen.Modals().OpenChainInfoModal(TaskMonitor::Instance()->GetTaskItemInfo("1-3"), false);
        screen.Seconds(0.8);
        screen.Shot("chain-info-coin-" + Name(size));
        screen.Modals().CloseTopModal();
        screen.Seconds(1.0);

        screen.Modals().OpenChestInfoModal("15-2", static_cast<ItemFamily>(15), 2);
        screen.Seconds(1.0);
        ExpectOnScreen(size, screen.Part("ChestInfoModal", "Panel/Close"), "Close");
        screen.Shot("chest-info-" + Name(size));
    }
}

TEST(ShopScreens, TheInfoBarStandsOnTheBoardScreen) {
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(Name(size));
        // The size is part of the run's name as well, so the four runs do not share one.
        BoardRun run("info-shot-" + Name(size), size);
        RegisterUiTemplates();
        // The items are put down before the board opens. The one at {1, 1, 0} is tapped below to
        // open the bar, so both places must name the same cell.
        run.Put({1, 1, 0}, "27-3");
        run.Put({2, 1, 0}, "26-2");
        run.Open();
        run.LoadPictures();
        run.H().Tap(run.ScreenOf({1, 1, 0}));
        run.H().Advance(1.0);
        engine::Object& bar = *run.World().FindByName("InfoBar");
        for (const char* part : {"Buttons/Sell", "InfoItems/Picture/Info", "ArrowTouch"})
            ExpectOnScreen(size, *bar.Find(part), part);
        ExpectOnScreen(size, *run.World().FindByName("InfoTab"), "InfoTab");
        ExpectOnScreen(size, *run.World().FindByName("Shop"), "Shop");
        // Being on the screen is not enough here: the bar's right edge must lie strictly left of
        // the button's left edge, so even touching edges fail.
        EXPECT_LT(HudScreen::OnScreen(bar).Max().x, HudScreen::OnScreen(*run.World().FindByName("Shop")).min.x)
            << "the open bar runs under the shop button";
        testing_support::WriteShot(run.H(), "hud-shots", "info-bar-" + Name(size));
    }
}

}  // namespace
