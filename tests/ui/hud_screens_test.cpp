// The HUD, its tooltip and the two modals drawn at the design size and on a wide phone, for a person to look at,
// with the parts a finger needs checked to stand inside the screen.
#include <gtest/gtest.h>

#include "ui/hud/xp_hud.h"
#include "ui/hud_screen.h"

namespace {

constexpr glm::ivec2 kScreens[] = {{1140, 640}, {1920, 1080}, {2400, 1080}, {1024, 768}};

void ExpectOnScreen(HudScreen& screen, glm::ivec2 size, std::string_view root, std::string_view path) {
    const engine::RectArea r = HudScreen::OnScreen(screen.Part(root, path));
    EXPECT_GE(r.min.x, 0.0f) << path;
    EXPECT_GE(r.min.y, 0.0f) << path;
    EXPECT_LE(r.Max().x, static_cast<float>(size.x)) << path;
    EXPECT_LE(r.Max().y, static_cast<float>(size.y)) << path;
}

TEST(HudScreens, EveryPartStandsOnTheScreen) {
    for (const glm::ivec2 size : kScreens) {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
        SCOPED_TRACE(name);
        HudScreen screen(size);
        screen.Player().AddXp(screen.Player().GetMaxXpForLevel(2) + 40, true);  // level 3, the shop open
        screen.Player().AddCoins(1240, true);
        screen.Player().AddGems(25, true);
        screen.Player().AddEnergy(-38, true);
        XpHUD& xp = *screen.Part("HUD", "XpHUD").Get<XpHUD>();
        xp.text->text = xp.GetAndSetXpMeterInfo(screen.User().xp);  // as at the board screen's start
        screen.Seconds(2.5);
        for (const char* part :
             {"CoinsHUD/Plus", "GemsHUD/Plus", "EnergyHUD/Plus", "EnergyHUD/Refill", "XpHUD/Touch", "Sound"})
            ExpectOnScreen(screen, size, "HUD", part);
        // Left to right the meter, then each counter with its icon, none over the next.
        const char* row[] = {"XpHUD/Meter",       "EnergyHUD/IconBase", "EnergyHUD/Plus",
                             "CoinsHUD/IconBase", "CoinsHUD/Plus",      "GemsHUD/IconBase"};
        for (std::size_t i = 0; i + 1 < std::size(row); ++i)
            EXPECT_LT(HudScreen::OnScreen(screen.Part("HUD", row[i])).Max().x,
                      HudScreen::OnScreen(screen.Part("HUD", row[i + 1])).min.x)
                << row[i] << " runs into " << row[i + 1];
        ASSERT_TRUE(screen.Modals().IsModalOpenByName("LevelUpModal"));
        for (const char* part : {"Stage/Star", "Stage/Panel/Awesome", "Stage/Panel/Chests"})
            ExpectOnScreen(screen, size, "LevelUpModal", part);
        screen.Shot("level-up-" + name);
        screen.Tap("LevelUpModal", "Stage/Panel/Awesome");
        screen.Seconds(1.0);
        screen.Modals().CloseTopModal();  // the second level's modal
        screen.Seconds(1.0);

        xp.OpenTooltip();
        screen.Seconds(0.5);
        ExpectOnScreen(screen, size, "HUD", "XpHUD/Tooltip");
        screen.Shot("hud-tooltip-" + name);
        xp.CloseTooltip();
        screen.Seconds(0.5);

        screen.Modals().OpenBuyEnergyModal();
        screen.Seconds(0.5);
        for (const char* part : {"Panel/Buy", "Panel/Close", "Panel/Countdown"})
            ExpectOnScreen(screen, size, "BuyEnergyModal", part);
        screen.Shot("energy-" + name);

        // A purchase closes the modal with its toast; the next opening counts down to the new day.
        screen.Tap("BuyEnergyModal", "Panel/Buy");
        screen.Seconds(0.6);
        screen.Shot("energy-toast-" + name);
        screen.Seconds(2.0);
        screen.Modals().OpenBuyEnergyModal();
        screen.Seconds(0.5);
        ExpectOnScreen(screen, size, "BuyEnergyModal", "Panel/Countdown");
        screen.Shot("energy-again-" + name);
    }
}

}  // namespace
