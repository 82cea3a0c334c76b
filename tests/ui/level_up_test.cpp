// The level-up celebration from the XP that brings it: it opens on the board once no modal blocks, holds against
// the back key, and its Awesome button closes it once and flies the level's rewards home.
#include <gtest/gtest.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "ui/hud_screen.h"
#include "ui/level_up/level_up_modal.h"

namespace {

// Counts the animation and queue events raised while it lives. The listeners capture this object's
// address, so it must stay where it was built. The counters are declared before the connections
// and are therefore set to zero before a listener can run.
struct Raised {
    int coins = 0, energy = 0, queue = 0;
    explicit Raised(EventMonitor& bus)
        : a(bus.Listen(events::CoinsAnim, [this](const EventDataCoinsAnim&) { ++coins; })),
          b(bus.Listen(events::EnergyAnim, [this](const EventDataEnergyAnim&) { ++energy; })),
          c(bus.Listen(events::SetRewardQueue, [this] { ++queue; })) {}
    engine::Connection a, b, c;
};

// The result is dereferenced, so the modal must have been made already; the tests open it before
// they call this.
LevelUpModal& Modal(HudScreen& screen) {
    return *screen.Part("LevelUpModal", "").Get<LevelUpModal>();
}

TEST(LevelUp, OpensAfterTheLevelIsReachedHoldsAgainstBackAndPaysOutOnce) {
    HudScreen screen;
    Raised raised(*EventMonitor::Instance());
    const std::int64_t coinsBefore = screen.User().coins;
    // The amount is exactly what level 1 holds, which carries a new player over to level 2 and no
    // further.
    screen.Player().AddXp(screen.Player().GetMaxXpForLevel(1), true);  // level 2: a coin pouch and an energy flask
    EXPECT_GT(screen.User().coins, coinsBefore) << "below the auto-reward level the rewards are credited at once";
    screen.Seconds(2.5);
    ASSERT_TRUE(screen.Modals().IsModalOpenByName("LevelUpModal"));
    EXPECT_EQ(screen.Text("LevelUpModal", "Stage/Star/Level"), "2");

    screen.Seconds(2.0);
    ASSERT_TRUE(Modal(screen).confetti);
    // The opening burst must have died out first, otherwise the pieces counted after TestButton
    // could be left over from it.
    EXPECT_EQ(Modal(screen).confetti->PiecesAlive(), 0);
    Modal(screen).TestButton();
    screen.Seconds(0.1);
    EXPECT_GT(Modal(screen).confetti->PiecesAlive(), 0) << "the test control throws the confetti again";

    screen.Game().Back();
    screen.Seconds(1.0);
    EXPECT_TRUE(screen.Modals().IsModalOpenByName("LevelUpModal")) << "the back key would skip the rewards";
    EXPECT_EQ(raised.queue, 0);

    // The centre is worked out once, before the first tap, so that both taps land on the same
    // point even if the first starts to close the modal.
    const glm::vec2 awesome = HudScreen::OnScreen(screen.Part("LevelUpModal", "Stage/Panel/Awesome")).Center();
    screen.Game().Tap(awesome);
    screen.Game().Tap(awesome);
    screen.Seconds(1.0);
    EXPECT_FALSE(screen.Modals().IsModalOpenByName("LevelUpModal"));
    EXPECT_EQ(raised.queue, 1) << "a double tap confirms once";
    // Level 2 gives one coin reward and one energy reward, so one animation of either kind is
    // expected; two would mean that the second tap counted.
    EXPECT_EQ(raised.coins, 1);
    EXPECT_EQ(raised.energy, 1);
    screen.Seconds(2.0);
    // The balance was credited before the modal opened. Once the rewards have flown, the counters
    // must have caught up with it.
    EXPECT_EQ(screen.Text("HUD", "CoinsHUD/Count"), std::to_string(screen.User().coins));
    EXPECT_EQ(screen.Text("HUD", "EnergyHUD/Count"), std::to_string(screen.User().energy));
}

TEST(LevelUp, ShowsTheLevelsChestsAndBuildingsOrTheTruck) {
    HudScreen screen;
    const auto& levels = screen.Player().levelConfig->levels;
    // Level n is stored at index n - 1, so the loop starts with levels[1].
    for (std::int32_t level = 2; level <= static_cast<std::int32_t>(levels.size()); ++level) {
        SCOPED_TRACE(level);
        screen.Modals().OpenLevelUpModal(level);
        screen.Seconds(1.0);
        LevelUpModal& modal = Modal(screen);
        const XpAndLevel& entry = levels[static_cast<std::size_t>(level - 1)];
        int chests = 0, pictures = 0;
        // Slots beyond a level's needs are switched off, not removed, so the active ones are
        // counted.
        for (const auto& slot : modal.rewards) chests += slot->object().ActiveSelf() ? 1 : 0;
        for (const auto& image : modal.scrollBList) pictures += image->object().ActiveSelf() ? 1 : 0;
        // The panel shows at most three chests: a level with two shows two, one with five would
        // show three.
        EXPECT_EQ(chests, std::min<int>(static_cast<int>(entry.chests.size()), 3));
        // The truck takes the place of buildings at level 4, and only if that level unlocks none.
        const bool truck = entry.unlockedBuildings.empty() && level == 4;
        EXPECT_EQ(pictures, truck ? 1 : static_cast<int>(entry.unlockedBuildings.size()));
        EXPECT_EQ(modal.buildingContainer->ActiveSelf(), truck || !entry.unlockedBuildings.empty());
        // The modal is closed before the next level is opened in it.
        modal.OnClickAwesome();
        screen.Seconds(1.0);
    }
}

TEST(LevelUp, ALevelWithChestsAloneShowsThemLarger) {
    HudScreen screen;
    // The configuration is copied, so clearing a level's buildings does not change the one the
    // player holds.
    auto levels = std::make_shared<XPLevelConfig>(*screen.Player().levelConfig);
    // Index 5 is level 6, the level opened below.
    levels->levels[5].unlockedBuildings.clear();
    screen.Modals().OpenLevelUpModal(2);  // makes the modal
    screen.Seconds(1.0);
    LevelUpModal& modal = Modal(screen);
    modal.OnClickAwesome();
    screen.Seconds(1.0);
    // The modal must exist to take the altered configuration, which is why level 2 was opened and
    // closed first.
    modal.xpLevelConfig = levels;
    screen.Modals().OpenLevelUpModal(6);
    screen.Seconds(1.0);
    EXPECT_FALSE(modal.buildingContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(modal.chestContainer->LocalScale().x, LevelUpModal::kChestsOnlyScale);
    EXPECT_FLOAT_EQ(modal.baseContainer->SizeDelta().y, LevelUpModal::kChestsOnlyHeight);
    modal.OnClickAwesome();
    screen.Seconds(1.0);
    // The copy differs from the original only at level 6, so level 2 still has its buildings and
    // the panel must undo the larger layout.
    screen.Modals().OpenLevelUpModal(2);
    screen.Seconds(1.0);
    EXPECT_TRUE(modal.buildingContainer->ActiveSelf()) << "the next level starts from the full panel";
    EXPECT_FLOAT_EQ(modal.chestContainer->LocalScale().x, 1.0f);
}

}  // namespace
