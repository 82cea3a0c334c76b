// The HUD's counters as the player sees them: they follow the wallet, and a gain flies in from where it happened
// and steps the count up to the wallet's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/sound/audio_manager.h"
#include "ui/hud/hud_fly_in.h"
#include "ui/hud/xp_hud.h"
#include "ui/hud_screen.h"

namespace {

// The texts a label showed, frame by frame, each change once.
std::vector<std::string> Watch(HudScreen& screen, const std::string& path, double seconds) {
    // Starts with the text before the first frame, so the list is never empty and back() is valid
    // from the start.
    std::vector<std::string> shown{screen.Text("HUD", path)};
    // Counts 60 frames to the second, so 2.0 seconds are 120 frames.
    for (int f = 0; f < static_cast<int>(seconds * 60.0); ++f) {
        screen.Game().Frames(1);
        const std::string now = screen.Text("HUD", path);
        // Compares with the last text only, so a count that goes up and falls back is listed
        // again: 100, 102, 100 gives three entries.
        if (now != shown.back()) shown.push_back(now);
    }
    return shown;
}

// Looks at the counter's direct children by name, since the icons hang under their counter while
// they fly. Zero after a flight means that they were also removed.
int FlyingIcons(HudScreen& screen, const std::string& counter) {
    int icons = 0;
    const engine::Object& root = screen.Part("HUD", counter);
    for (size_t i = 0; i < root.ChildCount(); ++i) icons += root.Child(i).Name() == "FlyingIcon" ? 1 : 0;
    return icons;
}

TEST(Hud, CountersFollowTheWalletUpdates) {
    HudScreen screen;
    screen.Player().AddCoins(1240, true);
    screen.Player().AddGems(25, true);
    screen.Player().SetEnergy(112);
    screen.Game().Frames(1);
    EXPECT_EQ(screen.Text("HUD", "CoinsHUD/Count"), "1240");
    EXPECT_EQ(screen.Text("HUD", "GemsHUD/Count"), "25");
    EXPECT_EQ(screen.Text("HUD", "EnergyHUD/Count"), "112");
    // A credit without its HUD update leaves the count as it was, until the next update.
    screen.Player().AddCoins(10, false);
    screen.Game().Frames(1);
    EXPECT_EQ(screen.Text("HUD", "CoinsHUD/Count"), "1240");
    EventDataInt shown;
    shown.value = 7;
    // The wallet holds 1250 by now, yet the label takes the 7 the event carries, and at once,
    // without a frame.
    EventMonitor::Instance()->TriggerEvent(events::CoinsText, shown);
    EXPECT_EQ(screen.Text("HUD", "CoinsHUD/Count"), "7");
}

// The wallet is credited before the flight is announced, so the counter has to work back to where
// it starts: 107 less the gain of 7 is 100.
TEST(Hud, AGainFliesItsIconsInAndStepsTheCountToTheWallet) {
    HudScreen screen;
    screen.Player().AddCoins(100, true);
    screen.Game().Frames(1);
    screen.Player().AddCoins(7, true);
    EventDataCoinsAnim gain;
    gain.screenPosition = {570, 320, 0};
    gain.coinsLevel = 2;  // three icons
    gain.coins = 7;
    EventMonitor::Instance()->TriggerEvent(events::CoinsAnim, gain);
    EXPECT_EQ(screen.Text("HUD", "CoinsHUD/Count"), "100") << "the count steps back before the icons land";
    const auto shown = Watch(screen, "CoinsHUD/Count", 2.0);
    // Three icons share a gain of 7: each brings 7 / 3 = 2 in whole numbers, and the last one also
    // makes up the remainder, so the final step is 3 and ends on the wallet's 107.
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "102", "104", "107"}));
    EXPECT_EQ(FlyingIcons(screen, "CoinsHUD"), 0);
}

TEST(Hud, TheIconCountFollowsTheLevelUpToTheScatterPoints) {
    HudScreen screen;
    const HudFlyIn& flight = *screen.Part("HUD", "GemsHUD").Get<HudFlyIn>();
    ASSERT_EQ(flight.scatterPositions.size(), 10u);
    // The cases fit one and a half icons a level, rounded down: level 3 gives 4 and level 6 gives
    // 9. Level 10 would give 15 but stops at the ten scatter points, which is why their number is
    // asserted first.
    const struct { int level, icons; } cases[] = {{1, 1}, {2, 3}, {3, 4}, {6, 9}, {10, 10}};
    for (const auto& c : cases) EXPECT_EQ(flight.IconCount(c.level), c.icons) << "level " << c.level;

    screen.Player().AddGems(30, true);
    EventDataGemsAnim gain;
    gain.screenPosition = {300, 200, 0};
    gain.gemsLevel = 3;
    gain.gems = 30;
    EventMonitor::Instance()->TriggerEvent(events::GemsAnim, gain);
    // Six frames are enough to launch all four icons at one a frame, and too few for the first to
    // land and be removed.
    screen.Game().Frames(6);
    EXPECT_EQ(FlyingIcons(screen, "GemsHUD"), 4) << "one icon launched a frame";
}

TEST(Hud, OverlappingFlightsEndOnTheWalletsValue) {
    // The energy and gem counters keep their last step; a later flight must not leave an older total behind.
    HudScreen screen;
    screen.Player().SetEnergy(20);
    screen.Player().AddEnergy(10, true);
    EventDataEnergyAnim first;
    first.screenPosition = {400, 300, 0};
    first.energyLevel = 3;
    first.energy = 10;
    EventMonitor::Instance()->TriggerEvent(events::EnergyAnim, first);
    // With four icons launched one a frame, the first flight is still sending them out when the
    // second begins.
    screen.Game().Frames(2);
    screen.Player().AddEnergy(5, true);
    EventDataEnergyAnim second = first;
    second.energyLevel = 1;
    second.energy = 5;
    EventMonitor::Instance()->TriggerEvent(events::EnergyAnim, second);
    screen.Seconds(2.0);
    // 20 + 10 + 5. The first flight was announced with the wallet at 30, so 30 here would mean
    // that its last step overwrote the newer total.
    EXPECT_EQ(screen.Text("HUD", "EnergyHUD/Count"), "35");
    EXPECT_EQ(FlyingIcons(screen, "EnergyHUD"), 0);
}

TEST(Hud, TheEnergyCounterShowsTheRefillCountdownWhileItRuns) {
    HudScreen screen;
    screen.Player().SetEnergy(10);
    // SetEnergy only places the value; it is the spending of one energy that the test counts on to
    // start the countdown.
    screen.Player().AddEnergy(-1, true);  // below the ceiling: the refill starts
    screen.Game().Frames(1);
    EXPECT_TRUE(screen.Part("HUD", "EnergyHUD/Refill").ActiveSelf());
    EXPECT_FALSE(screen.Text("HUD", "EnergyHUD/Refill/Countdown").empty());
    screen.Player().AddEnergy(500, true);
    screen.Game().Frames(1);
    EXPECT_FALSE(screen.Part("HUD", "EnergyHUD/Refill").ActiveSelf()) << "a full bar has no countdown";
}

TEST(Hud, TheShopsPlusAppearsFromTheShopsLevel) {
    HudScreen screen;
    EXPECT_FALSE(screen.Part("HUD", "CoinsHUD/Plus").ActiveSelf());
    // Each level's maximum is already the first XP of the next, so reaching exactly the maximum of
    // level 2 makes the player level 3.
    screen.Player().AddXp(screen.Player().GetMaxXpForLevel(2), true);  // level 3
    screen.Game().Frames(1);
    EXPECT_TRUE(screen.Part("HUD", "CoinsHUD/Plus").ActiveSelf());
    EXPECT_TRUE(screen.Part("HUD", "GemsHUD/Plus").ActiveSelf());

    // Counts how often the event that turns the shop to its coins is raised. The tap must leave it
    // at zero, even though the button is visible and can be pressed.
    int turned = 0;
    const auto listening = EventMonitor::Instance()->Listen(events::OpenCoinsShop, [&] { ++turned; });
    screen.Tap("HUD", "CoinsHUD/Plus");
    EXPECT_EQ(turned, 0) << "with the shop closed the coins \"+\" does not turn it";
}

// The meter: level number, gained/span and the fill, after the XP icons land.
TEST(XpMeter, ShowsTheXpGainedInsideTheLevel) {
    HudScreen screen;
    XpHUD& xp = *screen.Part("HUD", "XpHUD").Get<XpHUD>();
    // Both limits are totals from the start of the game, so the span of level 2 is their
    // difference. With limits of 100 and 250, 50 XP reads "50/100", 100 reads "0/150" on level 2,
    // and 249 reads "149/150".
    const std::int32_t l1 = screen.Player().GetMaxXpForLevel(1), l2 = screen.Player().GetMaxXpForLevel(2);
    const struct {
        std::int64_t xp;
        std::string level, text;
        float fill;
    } cases[] = {
        {l1 / 2, "1", std::to_string(l1 / 2) + "/" + std::to_string(l1), float(l1 / 2) / float(l1)},
        {l1, "2", "0/" + std::to_string(l2 - l1), 0.0f},
        {l2 - 1, "2", std::to_string(l2 - l1 - 1) + "/" + std::to_string(l2 - l1), float(l2 - l1 - 1) / float(l2 - l1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        // The text is returned at once, but the level number and the fill are read only after 0.6
        // seconds, when the meter has caught up. The XP is passed in directly, so the player's own
        // XP stays out of it.
        EXPECT_EQ(xp.GetAndSetXpMeterInfo(c.xp), c.text);
        screen.Seconds(0.6);
        EXPECT_EQ(screen.Text("HUD", "XpHUD/Star/Level"), c.level);
        EXPECT_NEAR(xp.fillImage->fillAmount, c.fill, 1e-4f);
    }
}

TEST(XpMeter, AnXpFlightMovesTheMeterAsItLands) {
    HudScreen screen;
    screen.Player().AddXp(10, true);
    EventDataXpAnim gain;
    gain.screenPosition = {570, 320, 0};
    gain.xpLevel = 1;
    gain.xp = 10;
    EventMonitor::Instance()->TriggerEvent(events::XpAnim, gain);
    // The player already has the 10 XP, but the meter is set back by the gain until the icons
    // land.
    EXPECT_EQ(screen.Text("HUD", "XpHUD/Meter/Count"), "0/" + std::to_string(screen.Player().GetMaxXpForLevel(1)));
    screen.Seconds(1.5);
    EXPECT_EQ(screen.Text("HUD", "XpHUD/Meter/Count"), "10/" + std::to_string(screen.Player().GetMaxXpForLevel(1)));
}

TEST(XpMeter, TheTooltipTellsWhatTheNextLevelUnlocks) {
    HudScreen screen;
    XpHUD& xp = *screen.Part("HUD", "XpHUD").Get<XpHUD>();
    screen.Tap("HUD", "XpHUD/Touch");
    screen.Seconds(0.4);
    ASSERT_TRUE(xp.tooltipOpen);
    EXPECT_EQ(screen.Text("HUD", "XpHUD/Tooltip/Heading"), "Reach level 2 to unlock:");
    // The levels are stored from index 0, so index 1 is level 2, the next one for a new player.
    const XpAndLevel& next = screen.Player().levelConfig->levels[1];
    int chests = 0;
    for (const auto& image : xp.unlockedChests) chests += image->object().ActiveSelf() ? 1 : 0;
    // The tooltip has room for three chests, so a level with five would show three. The buildings
    // below are expected in full, with no such limit.
    EXPECT_EQ(chests, std::min<int>(static_cast<int>(next.chests.size()), 3));
    int items = 0;
    for (const auto& item : xp.scrollList) items += item->object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(items, static_cast<int>(next.unlockedBuildings.size()));

    // A tap while it closes does nothing; the board's taps close it too.
    screen.Tap("HUD", "XpHUD/Touch");
    // The flag is set by the tap itself, before any frame. It is what makes the next tap do
    // nothing, where otherwise it could open the tooltip again half-way through closing.
    EXPECT_TRUE(xp.closing);
    screen.Tap("HUD", "XpHUD/Touch");
    screen.Seconds(0.4);
    EXPECT_FALSE(xp.tooltipOpen);
    EXPECT_FALSE(screen.Part("HUD", "XpHUD/Tooltip").ActiveSelf());
    xp.OpenTooltip();
    screen.Seconds(0.4);
    // Raises the event a tap on the board sends, so the closing is tested without a board in the
    // scene.
    EventMonitor::Instance()->TriggerEvent(events::Tapped);
    screen.Seconds(0.4);
    EXPECT_FALSE(xp.tooltipOpen);
}

TEST(XpMeter, AtTheLastLevelTheMeterIsFullAndTheTooltipStaysShut) {
    HudScreen screen;
    XpHUD& xp = *screen.Part("HUD", "XpHUD").Get<XpHUD>();
    const auto& levels = screen.Player().levelConfig->levels;
    // On any earlier level this XP would begin the next one with an empty meter. Here there is no
    // next level, so the level number stays and the fill is expected at 1 instead of 0.
    screen.Player().SetXp(levels.back().maxXp);
    xp.GetAndSetXpMeterInfo(screen.User().xp);
    screen.Seconds(0.6);
    EXPECT_EQ(screen.Text("HUD", "XpHUD/Star/Level"), std::to_string(levels.back().level));
    EXPECT_FLOAT_EQ(xp.fillImage->fillAmount, 1.0f);
    screen.Tap("HUD", "XpHUD/Touch");
    screen.Seconds(0.4);
    // With nothing further to unlock, the tap must neither set the flag nor switch the tooltip's
    // object on.
    EXPECT_FALSE(xp.tooltipOpen);
    EXPECT_FALSE(screen.Part("HUD", "XpHUD/Tooltip").ActiveSelf());
}

}  // namespace

namespace {

TEST(Hud, TheSoundSwitchStartsOnAndItsFirstTapMutes) {
    HudScreen screen;
    // The same picture component is kept through both taps, so the test sees its sprite being
    // exchanged and not a second icon being shown.
    const auto& image = *screen.Part("HUD", "Sound/Icon").Get<engine::UiImage>();
    EXPECT_EQ(image.sprite.Path(), "ui/icons/sound_on") << "no stored switch means sound on";
    screen.Tap("HUD", "Sound");
    EXPECT_TRUE(AudioManager::Instance()->Muted());
    EXPECT_EQ(image.sprite.Path(), "ui/icons/sound_off");
    // The second tap proves that the switch goes both ways, and it also leaves the shared
    // AudioManager with its sound on.
    screen.Tap("HUD", "Sound");
    EXPECT_FALSE(AudioManager::Instance()->Muted());
    EXPECT_EQ(image.sprite.Path(), "ui/icons/sound_on");
}

}  // namespace
