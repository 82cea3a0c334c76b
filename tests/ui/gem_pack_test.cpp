// A gem pack bought end to end, by touches on the real game: the start-up against the router the game embeds, the
// shop opened from the board's shop button, the store's purchase, the gems credited, saved and confirmed, the
// thank-you screen and the shop's gem burst; and a pack the store refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "config/config_monitor.h"
#include "config/shop_section.h"
#include "core/modals/modal_monitor.h"
#include "engine/core/object.h"
#include "scenes/startup_run.h"
#include "ui/shop/purchase_successful_modal.h"
#include "ui/shop/shop_card.h"
#include "ui/shop/shop_hud.h"
#include "ui/shop/shop_modal.h"
#include "ui/ui_burst.h"

namespace {

template <class C>
C* FindLive(engine::World& world) {
    std::vector<C*> found;
    for (const auto& root : world.Roots()) root->GetAllInChildren(found);
    for (C* c : found)
        if (c->object().ActiveInHierarchy() && !c->object().DestroyPending()) return c;
    return nullptr;
}

// Taps the middle of a part of the interface.
void TapOn(app::Harness& game, const engine::Object& part) {
    const engine::RectArea r = part.transform().Rect();
    const glm::vec3 middle = part.transform().TransformPoint({r.Center(), 0.0f});
    game.Tap({middle.x, middle.y});
    game.Advance(0.1);
}

class GemPackRun : public startup_testing::StartupRun {
public:
    // The game on its board, with the shop opened by its button and turned to the gem packs.
    ShopModal& OpenGemPacks() {
        app::Harness& game = Start();
        EXPECT_TRUE(RunToBoard());
        game.RunUntil([this] { return FindLive<ShopHUD>(World()) != nullptr; }, 10.0);
        game.Advance(1.0);
        // Whatever opened over a new player's board first (the story) is let go.
        for (int i = 0; i < 8 && ModalMonitor::Instance()->IsBlockingModalOpen(); ++i) {
            ModalMonitor::Instance()->CloseTopModal();
            game.Advance(0.6);
        }
        TapOn(game, FindLive<ShopHUD>(World())->object());
        game.Advance(0.6);
        ShopModal* shop = FindLive<ShopModal>(World());
        if (!shop) throw std::runtime_error("the shop button opens no shop");
        TapOn(game, shop->gemsButton->object());
        game.Advance(0.8);
        return *shop;
    }
};

TEST(GemPack, IsBoughtFromTheShopCreditedSavedConfirmedAndThanked) {
    GemPackRun run;
    ShopModal& shop = run.OpenGemPacks();
    app::Harness& game = run.Game();
    UserData& user = *run.Player();
    const ShopOption pack = ConfigMonitor::Instance()->GetShopConfig(ShopSection::Gems)->shopOptions[0];
    const std::int64_t gems = user.gems;

    ShopCard& card = *shop.gems[0];
    TapOn(game, card.buyButton->object());
    game.Advance(0.6);
    EXPECT_EQ(user.gems, gems + pack.value);
    EXPECT_EQ(game.Store().ConfirmedCount(), 1);
    EXPECT_TRUE(game.Store().Pending().empty()) << "the store is told once the gems are credited";
    EXPECT_FALSE(card.buyButton->grey) << "a finished purchase frees the button";

    auto* thanks = FindLive<PurchaseSuccessfulModal>(run.World());
    ASSERT_NE(thanks, nullptr) << "the thank-you screen shows the pack";
    EXPECT_EQ(thanks->value->text, std::to_string(pack.value));
    TapOn(game, *thanks->button);
    game.Advance(0.8);
    EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName("PurchaseSuccessModal"));
    ASSERT_NE(shop.gemEffect.Get(), nullptr);
    EXPECT_GT(shop.gemEffect->PiecesAlive(), 0) << "the shop bursts with gems";

    // The gems were saved with the purchase: a restart still has them.
    run.Restart();
    ASSERT_TRUE(run.RunToBoard());
    game.Advance(1.0);
    EXPECT_EQ(run.Player()->gems, gems + pack.value);
    EXPECT_EQ(game.Store().ConfirmedCount(), 0) << "nothing was left pending to report again";
}

TEST(GemPack, ARefusedPaymentCreditsNothingAndFreesTheButton) {
    GemPackRun run;
    ShopModal& shop = run.OpenGemPacks();
    app::Harness& game = run.Game();
    const std::int64_t gems = run.Player()->gems;
    game.Store().ForceAnswer(platform::TestPurchaseAnswer::Fail);
    ShopCard& card = *shop.gems[1];
    TapOn(game, card.buyButton->object());
    game.Advance(0.6);
    EXPECT_EQ(run.Player()->gems, gems);
    EXPECT_FALSE(card.buyButton->grey);
    EXPECT_FALSE(ModalMonitor::Instance()->IsModalOpenByName("PurchaseSuccessModal"));
    game.Store().ForceAnswer(platform::TestPurchaseAnswer::Buy);
    TapOn(game, card.buyButton->object());
    game.Advance(0.6);
    EXPECT_GT(run.Player()->gems, gems) << "the next try goes through";
}

}  // namespace
