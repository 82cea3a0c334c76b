// Buying energy for gems: the day's price ladder, a purchase with enough and with too few gems, and the prices of
// a new day, at an opening and while the modal stays open across UTC midnight.
#include <gtest/gtest.h>

#include <chrono>

#include "core/modals/float_message_modal.h"
#include "ui/energy/buy_energy_modal.h"
#include "ui/hud_screen.h"

namespace {

// Drives the energy modal by real taps and checks the price it shows against the gems, the energy
// and the purchase count behind it. Each test puts its own ladder into the open modal and
// initializes it again, which keeps the expected prices apart from the shipped configuration. The
// rung follows from the player's energyBuyCount and lastEnergyBuy together, so tests that start
// part-way up the ladder set both before opening.
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

BuyEnergyModal& Open(HudScreen& screen) {
    screen.Modals().OpenBuyEnergyModal();
    screen.Seconds(0.5);
    return *screen.Part("BuyEnergyModal", "").Get<BuyEnergyModal>();
}

// An empty string stands both for no toast and for a toast without a label. The check by name
// comes first because Part throws when the modal is not there.
std::string Toast(HudScreen& screen) {
    if (!screen.Modals().IsModalOpenByName("FloatMessage")) return "";
    const auto* toast = screen.Part("FloatMessage", "").Get<FloatMessageModal>();
    return toast && toast->message ? toast->message->text : "";
}

// A ladder of 0, 10, 20, 40 gems, the first purchase of a day free.
std::shared_ptr<EnergyBuyConfig> Ladder() {
    auto ladder = std::make_shared<EnergyBuyConfig>();
    // The size is read before the push, so the purchase counts run from 1: {1, 0}, {2, 10}, {3,
    // 20}, {4, 40}.
    for (int price : {0, 10, 20, 40})
        ladder->costByPurchaseCount.push_back(
            {static_cast<std::int32_t>(ladder->costByPurchaseCount.size() + 1), price});
    ladder->energy = 20;
    return ladder;
}

TEST(EnergyPurchase, ClimbsTheDaysLadderAndStopsAtItsLastRung) {
    HudScreen screen;
    screen.Player().SetEnergy(145);
    BuyEnergyModal& modal = Open(screen);
    modal.energyBuyConfig = Ladder();
    // Opening has already set the modal up with the configuration it had, so the new ladder shows
    // only after this second call.
    modal.Initialize();
    EXPECT_FALSE(modal.costText->object().ActiveSelf());
    EXPECT_TRUE(modal.freeText->ActiveSelf()) << "the first purchase of the day is free";
    EXPECT_FALSE(modal.refreshTimer->object().Parent()->ActiveSelf());
    EXPECT_TRUE(modal.subjectBuyMore->ActiveSelf());

    screen.Tap("BuyEnergyModal", "Panel/Buy");
    screen.Seconds(0.6);
    EXPECT_EQ(screen.User().energy, 165) << "a purchase may lift the energy above the ceiling";
    EXPECT_EQ(screen.User().gems, 0);
    EXPECT_EQ(Toast(screen), "20 Energy added");
    EXPECT_FALSE(screen.Modals().IsModalOpenByName("BuyEnergyModal"));

    // The four paid purchases cost 10 + 20 + 40 + 40 = 110, so 200 gems never run short and each
    // pass tests the price alone.
    screen.Player().AddGems(200, true);
    for (int price : {10, 20, 40, 40}) {
        SCOPED_TRACE(price);
        // The result is dropped and the reference from the first opening is read on: the test
        // relies on a later opening giving the same modal, with its ladder still in place.
        Open(screen);
        EXPECT_EQ(modal.cost, price);
        EXPECT_EQ(modal.costText->text, std::to_string(price));
        EXPECT_TRUE(modal.refreshTimer->object().Parent()->ActiveSelf());
        const std::int64_t gems = screen.User().gems;
        screen.Tap("BuyEnergyModal", "Panel/Buy");
        screen.Tap("BuyEnergyModal", "Panel/Buy");  // pressed again as it leaves
        screen.Seconds(0.6);
        EXPECT_EQ(screen.User().gems, gems - price) << "one press buys once";
    }
    // One free and four paid purchases: the count goes on past the four rungs while the price
    // stays at 40.
    EXPECT_EQ(screen.User().energyBuyCount, 5);
}

TEST(EnergyPurchase, TooFewGemsShowsTheToastAndChangesNothing) {
    HudScreen screen;
    screen.Player().SetEnergy(0);
    screen.User().energyBuyCount = 1;
    // The count holds only for the day of the last purchase. Without today's stamp it would start
    // again at 0, and the free first rung would replace the price of 10 that 4 gems cannot meet.
    screen.User().lastEnergyBuy = ZRTime::DeviceUtcNow();
    screen.Player().AddGems(4, true);
    BuyEnergyModal& modal = Open(screen);
    modal.energyBuyConfig = Ladder();
    modal.Initialize();
    EXPECT_TRUE(modal.subjectOutOfEnergy->ActiveSelf());
    screen.Tap("BuyEnergyModal", "Panel/Buy");
    screen.Seconds(0.3);
    EXPECT_EQ(Toast(screen), "Not enough Gems. Purchase gems in Shop!");
    EXPECT_EQ(screen.User().gems, 4);
    EXPECT_EQ(screen.User().energy, 0);
    EXPECT_EQ(screen.User().energyBuyCount, 1);
    EXPECT_TRUE(screen.Modals().IsModalOpenByName("BuyEnergyModal"));
}

TEST(EnergyPurchase, ANewUtcDayStartsTheLadderAgain) {
    HudScreen screen;
    auto& clock = screen.Game().Clock();
    // The division drops the part of the day already gone: three hours into day 20,000 gives
    // 20,000, plus one is 20,001, and multiplying back gives the start of that day.
    const std::int64_t midnight = (clock.UtcNanos() / (86'400 * kNanosPerSecond) + 1) * 86'400 * kNanosPerSecond;
    clock.SetUtcNanos(midnight - 5 * kNanosPerSecond);
    screen.User().energyBuyCount = 2;
    // Stamped after the clock is moved, so that the purchase belongs to the day about to end.
    screen.User().lastEnergyBuy = ZRTime::DeviceUtcNow();
    BuyEnergyModal& modal = Open(screen);
    modal.energyBuyConfig = Ladder();
    modal.Initialize();
    EXPECT_EQ(modal.cost, 20);
    EXPECT_TRUE(modal.refreshTimer->object().Parent()->ActiveSelf());
    // Opening used half a second of the five left, so these six seconds end 1.5 seconds into the
    // new day, with no new opening in between.
    screen.Seconds(6.0);
    EXPECT_EQ(modal.cost, 0) << "left open across midnight";
    EXPECT_TRUE(modal.freeText->ActiveSelf());
    EXPECT_FALSE(modal.costText->object().ActiveSelf());
    EXPECT_FALSE(modal.refreshTimer->object().Parent()->ActiveSelf());
    modal.CloseModal(false);
    screen.Seconds(1.0);

    // A purchase made the day before counts nothing at the next opening.
    screen.User().energyBuyCount = 3;
    // It is still only seconds after midnight, so 24 hours back falls just inside the day before.
    // The opening has to reset the stored count itself, not only the price on show.
    screen.User().lastEnergyBuy = ZRTime::DeviceUtcNow() - std::chrono::hours(24);
    Open(screen);
    EXPECT_EQ(screen.User().energyBuyCount, 0);
}

}  // namespace
