// Coins, gems, energy and XP on the board: a double tap turns them into what their level is worth, and the HUD is
// told where the amount flies from.
#include <gtest/gtest.h>

#include <functional>

#include "board/consumable_item.h"
#include "item_touches.h"

namespace {

// Opens a board for each test, acts on consumables by touch or by direct call, and compares the
// wallet, the cell and the raised events with the state before. Where Put is used it comes before
// Open, and item objects are looked up only after Open. EventMonitor and TileMonitor are
// singletons shared with the running board, so what a test hears or adds there goes through the
// same paths as play does.
constexpr Cell kCell{3, 2, 0};

struct Currency {
    const char* id;
    std::int64_t worth;  // the configured value of that level
    std::function<std::int64_t(const UserData&)> wallet;
};

// Counts one currency's fly-in and keeps its payload's level and amount.
struct FlyIn {
    int count = 0;
    std::int32_t level = 0, amount = 0;
    glm::vec3 from{0.0f};
};

TEST(Consumables, ADoubleTapCreditsTheLevelsWorthOnceAndFliesItToTheCounter) {
    // The worths are written out, not read from the configuration, so a change of the configured
    // values has to be repeated here.
    const Currency currencies[] = {
        {"1-3", 15, [](const UserData& u) { return u.coins; }},
        {"2-2", 3, [](const UserData& u) { return u.gems; }},
        {"3-1", 2, [](const UserData& u) { return std::int64_t{u.energy}; }},
        {"4-2", 3, [](const UserData& u) { return std::int64_t{u.xp}; }},
    };
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.id);
        BoardRun run(std::string("use-") + c.id);
        run.Put(kCell, c.id);
        run.Open();
        FlyIn seen;
        auto keep = [&seen](glm::vec3 from, std::int32_t level, std::int32_t amount) {
            ++seen.count;
            seen.level = level;
            seen.amount = amount;
            seen.from = from;
        };
        EventMonitor& bus = *EventMonitor::Instance();
        // All four events feed the same record, so an event of a wrong currency would raise the
        // count just as a repeated one would. The record is declared first and therefore outlives
        // the connections whose callbacks write to it.
        const engine::Connection listens[] = {
            bus.Listen(events::CoinsAnim,
                       [&](const EventDataCoinsAnim& e) { keep(e.screenPosition, e.coinsLevel, e.coins); }),
            bus.Listen(events::GemsAnim,
                       [&](const EventDataGemsAnim& e) { keep(e.screenPosition, e.gemsLevel, e.gems); }),
            bus.Listen(events::EnergyAnim,
                       [&](const EventDataEnergyAnim& e) { keep(e.screenPosition, e.energyLevel, e.energy); }),
            bus.Listen(events::XpAnim, [&](const EventDataXpAnim& e) { keep(e.screenPosition, e.xpLevel, e.xp); }),
        };
        // Only the difference counts, so the test does not depend on the starting balance: for
        // "1-3" the wallet must end 15 above this reading.
        const std::int64_t before = c.wallet(run.User());

        run.H().Tap(run.ScreenOf(kCell));  // the first tap only selects
        EXPECT_EQ(c.wallet(run.User()), before);
        EXPECT_NE(run.At(kCell), nullptr);
        // No Advance stands between the two taps, which keeps them inside the double-tap window.
        run.H().Tap(run.ScreenOf(kCell));
        run.H().Advance(0.1);

        EXPECT_EQ(c.wallet(run.User()), before + c.worth);
        EXPECT_EQ(run.At(kCell), nullptr);
        EXPECT_TRUE(run.Objects().empty());
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.level, ItemManager::GetOrderInChain(c.id));
        EXPECT_EQ(seen.amount, c.worth);
        // The start of the flight is compared in screen pixels with the projected point of the
        // cell itself, to within half a pixel on each axis.
        const glm::vec2 cell = run.Screen(TileMonitor::Instance()->CellToWorld(kCell));
        EXPECT_NEAR(seen.from.x, cell.x, 0.5f);
        EXPECT_NEAR(seen.from.y, cell.y, 0.5f);
    }
}

TEST(Consumables, TheInfoBarsUseButtonCreditsTheSelectedItemWithoutATap) {
    BoardRun run("use-bar");
    run.Put(kCell, "1-2");
    run.Open();
    const std::int64_t before = run.User().coins;
    // Called without a selecting tap before it and without a frame after it, so the credit and the
    // clearing of the cell must both be done when the call returns.
    run.ItemAt(kCell)->DoubleTap();
    EXPECT_EQ(run.User().coins, before + 6);
    EXPECT_EQ(run.At(kCell), nullptr);
}

TEST(Consumables, TheSecondSmallXpItemOnTheBoardAsksToMergeThem) {
    BoardRun run("xp-prompt");
    run.Open();
    RaiseCount mergePrompt(events::ShowXpTut);
    TileMonitor& board = *TileMonitor::Instance();
    board.GetItemDataAndObject({1, 1, 0}, "4-1");
    EXPECT_EQ(mergePrompt.count, 0);
    board.GetItemDataAndObject({2, 1, 0}, "4-1");
    EXPECT_EQ(mergePrompt.count, 1);
    // Counting starts only after both "4-1" items are down, so the single "4-2" has to raise this
    // prompt by itself.
    RaiseCount tapPrompt(events::ShowXpTapTut);
    board.GetItemDataAndObject({3, 1, 0}, "4-2");
    EXPECT_EQ(tapPrompt.count, 1);
}

TEST(Consumables, ACoinsShineSweepsAndFlaresEachCycle) {
    BoardRun run("shine");
    run.Put(kCell, "1-1");
    run.Open();
    auto* coin = dynamic_cast<ConsumableItem*>(run.ItemAt(kCell));
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->shinyAnim);
    EXPECT_TRUE(coin->shineSeq.IsActive());
    EXPECT_TRUE(coin->shinyAnim->ActiveSelf());
    EXPECT_EQ(coin->spriteMask->sprite.Path(), "items/consumables/coins_1");
    const auto* flare = coin->shinyAnim->Child(1).Get<engine::SpriteRenderer>();
    engine::Transform& glare = coin->shinyAnim->Child(0).transform();
    run.H().Advance(1.0);
    EXPECT_FLOAT_EQ(flare->color.a, 0.0f);
    EXPECT_FLOAT_EQ(glare.LocalPosition().x, -1.0f);
    run.H().Advance(0.8);  // 1.8 s into the cycle: the flare is up and turning, the glare half way
    EXPECT_GT(flare->color.a, 0.9f);
    EXPECT_LT(flare->transform().LocalEuler().z, -10.0f);
    EXPECT_GT(glare.LocalPosition().x, -1.0f);
    // The steps add up: 1.0 + 0.8 + 0.9 puts this check 2.7 s after the board was opened.
    run.H().Advance(0.9);  // the next cycle has begun: all reset
    EXPECT_LT(flare->color.a, 0.2f);
}

}  // namespace
