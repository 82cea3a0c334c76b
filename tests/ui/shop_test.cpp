// The shop by touches: buying chests, coin packs and daily deals with enough and with too little, the gem pack's
// button and its thank-you screen, the tabs, and the daily deals across UTC midnight.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "config/shop_section.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/float_message_modal.h"
#include "player/store/purchase_manager.h"
#include "ui/energy/buy_energy_modal.h"
#include "ui/hud_screen.h"
#include "ui/shop/purchase_successful_modal.h"
#include "ui/shop/shop_modal.h"

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// 86,400 seconds make 86.4 trillion nanoseconds, far past 32 bits, so the whole calculation stays
// in 64-bit integers.
constexpr std::int64_t kNanosPerDay = 86'400 * kNanosPerSecond;
constexpr const char* kShop = "ShopModal";

// A game screen whose player has the daily deals configuration, with listeners that record what
// the shop announces. Tests read the recorded events rather than the reward queue or the
// animations behind them. The listeners capture this object's address, so it must stay where it
// was built.
class ShopScreen : public HudScreen {
public:
    ShopScreen() {
        Player().dailyDealsConfig = ConfigMonitor::Instance()->GetDailyDealsConfig();
        queued_ = EventMonitor::Instance()->Listen(events::QueueReward,
                                                   [this](const EventDataItemID& e) { queued.push_back(e.itemID); });
        coinFlights_ = EventMonitor::Instance()->Listen(
            events::CoinsShopAnim, [this](const EventDataInt& e) { coinCards.push_back(e.value); });
        gemBursts_ = EventMonitor::Instance()->Listen(events::GemsShopAnim, [this] { ++gemBursts; });
    }

    // Runs 0.6 s after opening, so callers start with the opening behind them. That time also
    // moves the game clock, which the midnight tests have to count in. The returned reference is
    // good while the shop stays open.
    ShopModal& Open(ShopSection section = ShopSection::DailyDeals) {
        Modals().OpenShopModal(section);
        Seconds(0.6);
        return *Part(kShop, "").Get<ShopModal>();
    }
    // Taps the buy button of a card: "Chests/Chest 1".
    void Buy(const std::string& card) {
        // The card path is relative to the scrolled content: "Chests/Chest 1" becomes
        // "Panel/Viewport/Content/Chests/Chest 1/Buy".
        Tap(kShop, "Panel/Viewport/Content/" + card + "/Buy");
        Seconds(0.1);
    }
    // Gives the text of the toast now open, or an empty string when there is none. Comparing with
    // "" therefore checks that no message was shown.
    std::string Toast() {
        if (!Modals().IsModalOpenByName("FloatMessage")) return "";
        const auto* toast = Part("FloatMessage", "").Get<FloatMessageModal>();
        return toast && toast->message ? toast->message->text : "";
    }
    // Outlasts the toast by a second, so the next Toast() cannot read the message of an earlier
    // purchase.
    void CloseToast() { Seconds(ModalMonitor::kToastSeconds + 1.0); }
    // The shop opened at a section, and the buy button of one of its cards: "Chests/Chest 1".
    engine::Object& CardBuy(ShopSection section, const std::string& card) {
        Open(section);
        return Part(kShop, "Panel/Viewport/Content/" + card + "/Buy");
    }
    // Touches the middle of the button where it is drawn, so it works for a button of any modal,
    // given only its object.
    void Press(const engine::Object& button) {
        Game().Tap(OnScreen(button).Center());
        Seconds(0.1);
    }

    std::vector<std::string> queued;
    std::vector<std::int32_t> coinCards;
    int gemBursts = 0;

private:
    // Declared after the vectors and the counter, so they are destroyed before them and the
    // lambdas' targets outlive the connections.
    engine::Connection queued_, coinFlights_, gemBursts_;
};

// One deal of 2 of item 27-1 for 10 coins, drawn until tomorrow.
void OneDeal(UserData& user) {
    // Call this before the shop opens: the count of 1 and a next draw in the future make the
    // opening keep this deal instead of drawing others.
    ShopOption deal;
    deal.order = 1;
    deal.gameCurrency = GameCurrency::Coins;
    deal.cost = 10;
    deal.itemId = "27-1";
    deal.itemCount = 2;
    user.dailyDeals = {deal};
    user.dailydealsRefreshCount = 1;
    // Rounding down to the day and adding one gives the coming UTC midnight: 15:30 on the 3rd
    // becomes 00:00 on the 4th. At midnight exactly it is still a full day ahead.
    user.nextDailyDealsTime = std::chrono::floor<std::chrono::days>(ZRTime::DeviceUtcNow()) + std::chrono::days(1);
}

TEST(Shop, AChestIsPaidInItsCurrencyAndWaitsInTheRewardQueue) {
    ShopScreen screen;
    const auto chests = ConfigMonitor::Instance()->GetShopConfig(ShopSection::Chests);
    ASSERT_GE(chests->shopOptions.size(), 2u);
    // Cards are numbered from 1 and options from 0, so "Chest 1" is option 0 and "Chest 2" is
    // option 1. The asserts on currency below guard the table, which relies on that order.
    const ShopOption& byCoins = chests->shopOptions[0];
    const ShopOption& byGems = chests->shopOptions[1];
    ASSERT_EQ(byCoins.gameCurrency, GameCurrency::Coins);
    ASSERT_EQ(byGems.gameCurrency, GameCurrency::Gems);
    screen.Open(ShopSection::Chests);

    // The first two rows are one short of the price and the last two hold exactly the price. The
    // other currency is zero throughout, so it cannot pay instead.
    const struct {
        const char* card;
        std::int32_t coins, gems;
        const char* toast;
    } cases[] = {
        {"Chests/Chest 1", byCoins.cost - 1, 0, "Not enough Coins. Purchase coins in Shop!"},
        {"Chests/Chest 2", 0, byGems.cost - 1, "Not enough Gems. Purchase gems in Shop!"},
        {"Chests/Chest 1", byCoins.cost, 0, ""},
        {"Chests/Chest 2", 0, byGems.cost, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " with " + std::to_string(c.coins) + " coins, " + std::to_string(c.gems) +
                     " gems");
        screen.User().coins = c.coins;
        screen.User().gems = c.gems;
        // The list gathers over the whole test, so it is emptied to judge each row by its own
        // purchase.
        screen.queued.clear();
        screen.Buy(c.card);
        EXPECT_EQ(screen.Toast(), c.toast);
        // A non-empty toast marks a row that must be refused, with the queue empty and both
        // currencies untouched. An empty one marks a row that must be paid.
        if (*c.toast) {
            EXPECT_TRUE(screen.queued.empty());
            EXPECT_EQ(screen.User().coins, c.coins);
            EXPECT_EQ(screen.User().gems, c.gems);
        } else {
            // One currency starts at zero and the other at the price, so the sum of both is what
            // the purchase left over.
            EXPECT_EQ(screen.User().coins + screen.User().gems, 0) << "the wallet pays the whole price";
            // Rows paid in gems have zero coins, so a non-zero coin amount picks the chest sold
            // for coins.
            const std::string expected = (c.coins ? byCoins : byGems).itemId.value_or("");
            EXPECT_EQ(screen.queued, std::vector<std::string>{expected});
        }
        screen.CloseToast();
    }
}

TEST(Shop, ACoinPackTurnsGemsIntoCoinsAndFliesThem) {
    ShopScreen screen;
    const auto packs = ConfigMonitor::Instance()->GetShopConfig(ShopSection::Coins);
    ASSERT_GE(packs->shopOptions.size(), 2u);
    const ShopOption& second = packs->shopOptions[1];
    screen.Open(ShopSection::Coins);

    // One gem short: no coins may be added and no flight announced.
    screen.User().gems = second.cost - 1;
    screen.Buy("Coins/Coins 2");
    EXPECT_EQ(screen.Toast(), "Not enough Gems. Purchase gems in Shop!");
    EXPECT_EQ(screen.User().coins, 0);
    EXPECT_TRUE(screen.coinCards.empty());
    screen.CloseToast();

    screen.User().gems = second.cost;
    screen.Buy("Coins/Coins 2");
    EXPECT_EQ(screen.User().gems, 0);
    EXPECT_EQ(screen.User().coins, second.value);
    // The event carries the order of the card that was bought, not the number of coins.
    EXPECT_EQ(screen.coinCards, std::vector<std::int32_t>{second.order});
    // The flight: five coins for the first three cards, one every 0.2 s, each gone once home.
    screen.Seconds(0.05);
    EXPECT_GE(screen.Part(kShop, "").ChildCount(), 1u);
    // Five coins leaving 0.2 s apart are all under way after about a second, and the rest of the
    // 2.5 s lets the last one land and be removed.
    screen.Seconds(2.5);
    EXPECT_EQ(screen.Part(kShop, "").Find("Coin"), nullptr);
}

TEST(Shop, ADailyDealPaysItsPriceQueuesOneItemAndLowersItsStock) {
    ShopScreen screen;
    // Must come before the opening, which builds the cards from the deals the user holds.
    OneDeal(screen.User());
    ShopModal& shop = screen.Open();
    ShopCard& card = *shop.dailyDeals[0];

    // The deal costs 10, so 9 is the largest amount that must still be refused.
    screen.User().coins = 9;
    screen.Buy("DailyDeals/Deal 1");
    EXPECT_EQ(screen.Toast(), "Not enough Coins. Purchase coins in Shop!");
    EXPECT_TRUE(screen.queued.empty());
    EXPECT_EQ(screen.User().dailyDeals[0].itemCount, 2);
    screen.CloseToast();

    // Two purchases at 10 take the coins from 25 to 15 to 5, while the stock goes from 2 to 1 to
    // 0.
    screen.User().coins = 25;
    screen.Buy("DailyDeals/Deal 1");
    EXPECT_EQ(screen.User().coins, 15);
    EXPECT_EQ(screen.User().dailyDeals[0].itemCount, 1);
    EXPECT_EQ(card.itemsCountText->text, "x1");
    screen.Buy("DailyDeals/Deal 1");
    EXPECT_EQ(screen.User().coins, 5);
    // Each purchase queues one item, not the whole stock of the deal, so two purchases give the
    // same id twice.
    EXPECT_EQ(screen.queued, (std::vector<std::string>{"27-1", "27-1"}));

    // Sold out: greyed, with no buy or info button, and nothing more to buy.
    EXPECT_TRUE(card.outOfStock->ActiveSelf());
    EXPECT_FALSE(card.buyButton->object().ActiveSelf());
    EXPECT_FALSE(card.info->ActiveSelf());
    EXPECT_LT(card.icon->color.a, 1.0f);
    // The button is hidden by now and cannot be touched, so the handler is called directly.
    card.OnClickBuy();
    EXPECT_EQ(screen.User().coins, 5);
    EXPECT_EQ(screen.queued.size(), 2u);
}

TEST(Shop, TheDealsAreDrawnAgainAtUtcMidnightWhileTheShopIsOpen) {
    ShopScreen screen;
    auto& clock = screen.Game().Clock();
    // Whole-number division drops the time of day, and adding one day gives the next midnight: 1.5
    // days becomes 2 days.
    const std::int64_t midnight = (clock.UtcNanos() / kNanosPerDay + 1) * kNanosPerDay;
    // Three seconds leave room for the 0.6 s of the opening, so the first draw still belongs to
    // the old day.
    clock.SetUtcNanos(midnight - 3 * kNanosPerSecond);

    // A new player: the first opening draws the deals and sets the next draw to the coming midnight.
    ShopModal& shop = screen.Open();
    UserData& user = screen.User();
    // The count is 1 after the day's draw and 2 once the gem redraw is used. The redraw button
    // shows only in the first state.
    EXPECT_EQ(user.dailydealsRefreshCount, 1);
    EXPECT_EQ(ZRTime::UtcToUnixNano(user.nextDailyDealsTime), midnight);
    EXPECT_TRUE(shop.refresGemsButton->ActiveSelf());

    // The gem redraw works once a day, and never without the gems.
    user.gems = shop.dailyDealsConfig->refreshCost - 1;
    shop.OnClickRefreshUsingGems();
    EXPECT_EQ(user.dailydealsRefreshCount, 1) << "too few gems: silently nothing";
    // Gems for two redraws, so the second call is stopped by the daily limit and not by the price.
    // One redraw's cost must be left.
    user.gems = 2 * shop.dailyDealsConfig->refreshCost;
    shop.OnClickRefreshUsingGems();
    shop.OnClickRefreshUsingGems();
    EXPECT_EQ(user.gems, shop.dailyDealsConfig->refreshCost);
    EXPECT_EQ(user.dailydealsRefreshCount, 2);
    EXPECT_FALSE(shop.refresGemsButton->ActiveSelf());
    EXPECT_EQ(ZRTime::UtcToUnixNano(user.nextDailyDealsTime), midnight) << "a redraw does not move the next draw";

    for (ShopOption& deal : user.dailyDeals) deal.itemCount = 0;  // all bought: a new draw refills them
    // The clock stood 3 s before midnight, and 0.6 s of opening plus these 4.0 s bring it to about
    // 1.6 s past. The shop stays open throughout, so it has to notice the new day by itself.
    screen.Seconds(4.0);
    EXPECT_EQ(user.dailydealsRefreshCount, 1);
    EXPECT_TRUE(shop.refresGemsButton->ActiveSelf());
    EXPECT_EQ(ZRTime::UtcToUnixNano(user.nextDailyDealsTime), midnight + kNanosPerDay);
    // About 1.6 s into the new day some 86,398.4 s remain, within 2 s of the expected 86,399.
    EXPECT_NEAR(shop.refreshTimeLeft, 86'400.0f - 1.0f, 2.0f);
    ASSERT_FALSE(user.dailyDeals.empty());
    EXPECT_GT(user.dailyDeals[0].itemCount, 0);
    // The card has to follow the new stock too: the sold-out mark goes away without the shop being
    // opened again.
    EXPECT_FALSE(shop.dailyDeals[0]->outOfStock->ActiveSelf());
}

TEST(Shop, AnOpeningAfterTheNextDrawHasPassedDrawsNewDeals) {
    ShopScreen screen;
    OneDeal(screen.User());
    // The state left by yesterday: the deal sold out, the redraw used and the next draw five
    // seconds overdue. The opening must replace all of it.
    screen.User().dailyDeals[0].itemCount = 0;
    screen.User().dailydealsRefreshCount = 2;
    screen.User().nextDailyDealsTime = ZRTime::DeviceUtcNow() - std::chrono::seconds(5);
    ShopModal& shop = screen.Open();
    EXPECT_EQ(screen.User().dailydealsRefreshCount, 1);
    EXPECT_TRUE(shop.refresGemsButton->ActiveSelf());
    EXPECT_GT(screen.User().nextDailyDealsTime, ZRTime::DeviceUtcNow());
}

TEST(Shop, TabsAndTheSectionAskedForScrollToTheirSection) {
    ShopScreen screen;
    ShopModal& shop = screen.Open(ShopSection::Gems);
    // Reads the position anew at each call, so the same lambda serves after every scroll.
    const auto contentX = [&] { return shop.scrollContent->transform().AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(contentX(), shop.gemsSectionPosition);
    EXPECT_TRUE(shop.gemsButton->selected->object().ActiveSelf());
    // The content moves left to show what lies further right, so a later section has a smaller x.
    EXPECT_LT(shop.gemsSectionPosition, shop.dailyDealsSectionPosition);

    screen.Tap(kShop, "Panel/Tab Chests");
    // The comparison after this is with the exact section position, so the scroll must have come
    // to rest first.
    screen.Seconds(0.6);
    EXPECT_FLOAT_EQ(contentX(), shop.chestsSectionPosition);
    EXPECT_TRUE(shop.chestsButton->selected->object().ActiveSelf());
    EXPECT_FALSE(shop.gemsButton->selected->object().ActiveSelf());

    // The counters' "+" inside the open shop turns it to their section.
    screen.Player().AddXp(screen.Player().GetMaxXpForLevel(2), true);
    screen.Game().Frames(1);
    // This turns the shop that is already open, so its content and tabs are checked through the
    // same reference as before.
    screen.Tap(kShop, "HUD/CoinsHUD/Plus");
    screen.Seconds(0.6);
    EXPECT_FLOAT_EQ(contentX(), shop.coinsSectionPosition);
    EXPECT_TRUE(shop.coinsButton->selected->object().ActiveSelf());
}

TEST(Shop, AGemPackNeedsTheConnectionAndAFinishedPurchaseFreesEveryGemCard) {
    ShopScreen screen;
    ShopModal& shop = screen.Open(ShopSection::Gems);
    screen.Buy("Gems/Gems 1");
    EXPECT_EQ(screen.Toast(), "Internet Connection required !");
    EXPECT_FALSE(shop.gems[0]->buyButton->grey) << "a purchase that did not start leaves the button as it was";
    screen.CloseToast();

    // Greys the buttons by hand to stand for a purchase under way. The failure then names a single
    // product, yet the buttons of all gem cards must be freed.
    for (const auto& card : shop.gems) card->buyButton->grey = true;
    PurchaseManager::Instance()->PurchaseFailed.Emit("another_gems_1_1usd");
    for (const auto& card : shop.gems) EXPECT_FALSE(card->buyButton->grey);

    // Without a store price the label is the option's own.
    const ShopOption& first = ConfigMonitor::Instance()->GetShopConfig(ShopSection::Gems)->shopOptions[0];
    // The label is the currency text, a space and the cost. An option without a currency text
    // gives a label that begins with the space.
    EXPECT_EQ(shop.gems[0]->currency->text, first.currency.value_or("") + " " + std::to_string(first.cost));
}

TEST(PurchaseSuccess, ContinueBurstsTheGemsOnceHoweverOftenItIsPressed) {
    ShopScreen screen;
    // The burst plays on the shop's own "GemEffect", so the shop has to be open beneath the
    // thank-you screen.
    screen.Open(ShopSection::Gems);
    const auto packs = ConfigMonitor::Instance()->GetShopConfig(ShopSection::Gems);
    // Packs are numbered from 1 here, so 2 means option 1 and the picture "gems_2".
    screen.Modals().OpenPurchaseSuccessModal(2, GameCurrency::Gems);
    screen.Seconds(0.6);
    auto& thanks = *screen.Part("PurchaseSuccessModal", "").Get<PurchaseSuccessfulModal>();
    EXPECT_EQ(thanks.value->text, std::to_string(packs->shopOptions[1].value));
    EXPECT_EQ(thanks.image->sprite.Path(), "ui/packs/gems_2");

    // Two taps and the back button all ask to go on. Together they may announce the gems once.
    screen.Tap("PurchaseSuccessModal", "Panel/Continue");
    screen.Tap("PurchaseSuccessModal", "Panel/Continue");
    EventMonitor::Instance()->TriggerEvent(events::BackBtnPressed);
    screen.Seconds(0.1);
    EXPECT_EQ(screen.gemBursts, 1);
    auto& burst = *screen.Part(kShop, "GemEffect").Get<UiBurst>();
    EXPECT_GT(burst.PiecesAlive(), 0);
    // The half second past the burst's own length lets the last pieces die. The effect's object is
    // then switched off, not destroyed, so the reference stays usable.
    screen.Seconds(burst.Duration() + 0.5);
    EXPECT_EQ(burst.PiecesAlive(), 0);
    EXPECT_FALSE(burst.object().ActiveSelf());
}

}  // namespace

namespace {

// What the shipped configuration asks for each kind of purchase.
struct Prices {
    ShopOption chestByCoins, chestByGems, coinPack;
    std::int32_t paidRung = 0;  // the first energy purchase of a day that costs gems
    // The deal's 10 is not read from the configuration; it has to match the cost set in OneDeal.
    std::int64_t chestCoins = 0, chestGems = 0, pack = 0, deal = 10, redraw = 0, energy = 0;
    std::int32_t energyQuantity = 0;

    static Prices Read() {
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        Prices p;
        p.chestByCoins = configs.GetShopConfig(ShopSection::Chests)->shopOptions[0];
        p.chestByGems = configs.GetShopConfig(ShopSection::Chests)->shopOptions[1];
        p.coinPack = configs.GetShopConfig(ShopSection::Coins)->shopOptions[1];
        const auto ladder = configs.GetEnergyBuyConfig();
        // Steps over the free purchases: costs of 0, 0, 10, 20 give rung 2. It stops at the last
        // rung even if that is free too, and the test's assert on the price then fails. The ladder
        // needs at least one rung.
        while (p.paidRung + 1 < static_cast<std::int32_t>(ladder->costByPurchaseCount.size()) &&
               ladder->costByPurchaseCount[static_cast<std::size_t>(p.paidRung)].value == 0)
            ++p.paidRung;
        p.chestCoins = p.chestByCoins.cost;
        p.chestGems = p.chestByGems.cost;
        p.pack = p.coinPack.cost;
        p.redraw = configs.GetDailyDealsConfig()->refreshCost;
        p.energy = ladder->costByPurchaseCount[static_cast<std::size_t>(p.paidRung)].value;
        p.energyQuantity = ladder->energy;
        return p;
    }
};

// Every kind of purchase, first with one short of its price and then with its price: too little shows its toast
// (or, for the redraw, nothing) and changes nothing; enough takes the whole price and delivers.
TEST(Purchases, EachKindWithTooLittleAndWithEnough) {
    using Wallet = std::int64_t UserData::*;
    using Check = std::function<void(ShopScreen&, const Prices&)>;
    // One row per kind of purchase. The pointers to members tell the loop which currency pays and
    // which price applies, so the loop itself needs no branch by kind.
    const struct Case {
        const char* what;
        Wallet pays;
        std::int64_t Prices::*price;
        const char* tooLittle;                                            // the toast; empty: silently nothing
        // The lambdas spell out their reference return type, since a deduced one would return the
        // object by value instead of the button on the screen.
        std::function<engine::Object&(ShopScreen&, const Prices&)> open;  // opens the modal; the buy button
        Check expectDelivered;                                            // after the paid purchase
        Check expectNothingDone;                                          // after the refused one
    } cases[] = {
        {"a chest for coins", &UserData::coins, &Prices::chestCoins, ShopCard::kNotEnoughCoins,
         [](ShopScreen& s, const Prices&) -> engine::Object& {
             return s.CardBuy(ShopSection::Chests, "Chests/Chest 1");
         },
         [](ShopScreen& s, const Prices& p) { EXPECT_EQ(s.queued, std::vector<std::string>{*p.chestByCoins.itemId}); },
         [](ShopScreen& s, const Prices&) { EXPECT_TRUE(s.queued.empty()); }},
        {"a chest for gems", &UserData::gems, &Prices::chestGems, ShopCard::kNotEnoughGems,
         [](ShopScreen& s, const Prices&) -> engine::Object& {
             return s.CardBuy(ShopSection::Chests, "Chests/Chest 2");
         },
         [](ShopScreen& s, const Prices& p) { EXPECT_EQ(s.queued, std::vector<std::string>{*p.chestByGems.itemId}); },
         [](ShopScreen& s, const Prices&) { EXPECT_TRUE(s.queued.empty()); }},
        {"a coin pack", &UserData::gems, &Prices::pack, ShopCard::kNotEnoughGems,
         [](ShopScreen& s, const Prices&) -> engine::Object& { return s.CardBuy(ShopSection::Coins, "Coins/Coins 2"); },
         [](ShopScreen& s, const Prices& p) { EXPECT_EQ(s.User().coins, p.coinPack.value); },
         [](ShopScreen& s, const Prices&) { EXPECT_EQ(s.User().coins, 0); }},
        {"a daily deal", &UserData::coins, &Prices::deal, ShopCard::kNotEnoughCoins,
         [](ShopScreen& s, const Prices&) -> engine::Object& {
             // The order matters: opening the shop first would draw deals from the configuration
             // instead of this one.
             OneDeal(s.User());
             return s.CardBuy(ShopSection::DailyDeals, "DailyDeals/Deal 1");
         },
         [](ShopScreen& s, const Prices&) {
             EXPECT_EQ(s.queued, std::vector<std::string>{"27-1"});
             EXPECT_EQ(s.User().dailyDeals[0].itemCount, 1);
         },
         [](ShopScreen& s, const Prices&) { EXPECT_EQ(s.User().dailyDeals[0].itemCount, 2); }},
        {"new deals for gems", &UserData::gems, &Prices::redraw, "",
         [](ShopScreen& s, const Prices&) -> engine::Object& { return *s.Open().refresGemsButton; },
         [](ShopScreen& s, const Prices&) { EXPECT_EQ(s.User().dailydealsRefreshCount, 2); },
         [](ShopScreen& s, const Prices&) { EXPECT_EQ(s.User().dailydealsRefreshCount, 1); }},
        {"energy", &UserData::gems, &Prices::energy, BuyEnergyModal::kNotEnoughGems,
         [](ShopScreen& s, const Prices& p) -> engine::Object& {
             // Puts the player on the first rung that costs gems. The purchase time must be
             // today's, because a count from an earlier day goes back to zero and the purchase
             // would be free.
             s.User().energyBuyCount = p.paidRung;
             s.User().lastEnergyBuy = ZRTime::DeviceUtcNow();
             s.Modals().OpenBuyEnergyModal();
             s.Seconds(0.5);
             return s.Part("BuyEnergyModal", "Panel/Buy");
         },
         [](ShopScreen& s, const Prices& p) {
             // Energy starts at zero, so the total equals what one purchase gives.
             EXPECT_EQ(s.User().energy, p.energyQuantity);
             EXPECT_EQ(s.User().energyBuyCount, p.paidRung + 1);
         },
         [](ShopScreen& s, const Prices& p) {
             EXPECT_EQ(s.User().energy, 0);
             EXPECT_EQ(s.User().energyBuyCount, p.paidRung);
         }},
    };
    for (const Case& c : cases) {
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (enough ? " with enough" : " with too little"));
            // A new screen for each try, so neither the wallet, the recorded events nor an open
            // toast carries over from the one before.
            ShopScreen screen;
            const Prices prices = Prices::Read();
            const std::int64_t price = prices.*c.price;
            // With a price of zero, "one short" would be -1 and there would be no refusal to test,
            // so such a configuration stops the test here.
            ASSERT_GT(price, 0) << "the shipped configuration asks a price";
            screen.Player().SetEnergy(0);
            screen.User().coins = 0;
            screen.User().gems = 0;
            engine::Object& buy = c.open(screen, prices);
            // Filled after the opening, so at the press the wallet holds exactly the price, or
            // exactly one less.
            screen.User().*c.pays = enough ? price : price - 1;
            screen.Press(buy);
            if (enough) {
                EXPECT_EQ(screen.User().*c.pays, 0) << "the whole price is paid";
                // Other messages are allowed after a paid purchase; just the refusals for lack of
                // money are ruled out.
                EXPECT_EQ(screen.Toast().find("Not enough"), std::string::npos);
                c.expectDelivered(screen, prices);
            } else {
                // For the redraw the expected text is empty, so this checks that no toast appeared
                // at all.
                EXPECT_EQ(screen.Toast(), c.tooLittle);
                EXPECT_EQ(screen.User().*c.pays, price - 1) << "nothing is spent";
                c.expectNothingDone(screen, prices);
            }
        }
    }
}

}  // namespace

namespace {

// The day's deals and the energy ladder at UTC midnight, whether their modal is open as midnight passes, opened
// after it, or brought back from the background past it; a second before midnight nothing turns.
TEST(Purchases, TheDealsAndTheEnergyLadderTurnAtUtcMidnight) {
    enum class What { Deals, Energy };
    const struct {
        const char* what;
        What kind;
        bool openBefore;  // the modal is open before midnight, else opened after the wait
        // The opening uses up part of the three seconds: 0.6 s for the shop, 0.5 s for energy. A
        // wait of 2.0 s thus ends at 2.6 or 2.5 s, still before midnight, and one of 4.0 s ends
        // after it.
        double wait;      // seconds from three seconds before midnight
        bool background;  // the wait is spent in the background
        bool turned;
    } cases[] = {
        {"deals, the shop open across midnight", What::Deals, true, 4.0, false, true},
        {"deals, the shop opened after midnight", What::Deals, false, 4.0, false, true},
        {"deals, back from the background past midnight", What::Deals, true, 4.0, true, true},
        {"deals, a second before midnight", What::Deals, true, 2.0, false, false},
        {"energy, the modal open across midnight", What::Energy, true, 4.0, false, true},
        {"energy, the modal opened after midnight", What::Energy, false, 4.0, false, true},
        {"energy, a second before midnight", What::Energy, true, 2.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShopScreen screen;
        const auto ladder = ConfigMonitor::Instance()->GetEnergyBuyConfig();
        // Counts past the end of the ladder cost as much as its last rung: with two rungs, rung(2)
        // reads the second.
        const auto rung = [&](std::size_t k) {
            return ladder->costByPurchaseCount[std::min(k, ladder->costByPurchaseCount.size() - 1)].value;
        };
        auto& clock = screen.Game().Clock();
        const std::int64_t midnight = (clock.UtcNanos() / kNanosPerDay + 1) * kNanosPerDay;
        clock.SetUtcNanos(midnight - 3 * kNanosPerSecond);
        UserData& user = screen.User();
        const auto openEnergy = [&]() -> BuyEnergyModal& {
            screen.Modals().OpenBuyEnergyModal();
            screen.Seconds(0.5);
            return *screen.Part("BuyEnergyModal", "").Get<BuyEnergyModal>();
        };

        // The shop is opened even for the row that opens it after midnight, because the deals must
        // first be drawn and redrawn. It is then closed again before the wait.
        if (c.kind == What::Deals) {
            // Today's deals drawn and the day's redraw used.
            ShopModal& shop = screen.Open();
            // Using the redraw raises the count to 2, which sets an untouched day apart from a new
            // one, where it is 1.
            user.gems = shop.dailyDealsConfig->refreshCost;
            shop.OnClickRefreshUsingGems();
            ASSERT_EQ(user.dailydealsRefreshCount, 2);
            if (!c.openBefore) shop.CloseModal(false);
        } else {
            user.energyBuyCount = 2;
            // Marks the two purchases as made today, so the count of 2 holds until midnight.
            user.lastEnergyBuy = ZRTime::DeviceUtcNow();
            if (c.openBefore) {
                // The check also does the opening: openEnergy() is called here for its modal,
                // which then stays open through the wait.
                EXPECT_EQ(openEnergy().cost, rung(2));
            }
        }
        if (c.background)
            screen.Game().Background(c.wait);
        else
            screen.Seconds(c.wait);
        // Two more frames give an open modal the chance to update after the wait, above all after
        // a return from the background.
        screen.Game().Frames(2);

        if (c.kind == What::Deals) {
            ShopModal& shop = c.openBefore ? *screen.Part(kShop, "").Get<ShopModal>() : screen.Open();
            EXPECT_EQ(user.dailydealsRefreshCount, c.turned ? 1 : 2);
            EXPECT_EQ(shop.refresGemsButton->ActiveSelf(), c.turned);
            // A turned day moves the next draw on by exactly one day; otherwise it still points at
            // the midnight ahead.
            EXPECT_EQ(ZRTime::UtcToUnixNano(user.nextDailyDealsTime), c.turned ? midnight + kNanosPerDay : midnight);
        } else {
            // The modal is fetched or opened before the user's count is read, so the new day may
            // also be noticed by the opening itself.
            BuyEnergyModal& modal =
                c.openBefore ? *screen.Part("BuyEnergyModal", "").Get<BuyEnergyModal>() : openEnergy();
            EXPECT_EQ(user.energyBuyCount, c.turned ? 0 : 2);
            EXPECT_EQ(modal.cost, c.turned ? rung(0) : rung(2));
            // The timer's parent object is shown while today's purchases count and hidden once the
            // count is back at zero.
            EXPECT_EQ(modal.refreshTimer->object().Parent()->ActiveSelf(), !c.turned);
        }
    }
}

}  // namespace
