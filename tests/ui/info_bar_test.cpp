// The item info bar and its tab on the board by touches: what they show of a selected item, selling with its
// undo, a producer's question, collecting, the tab's timing and the bar's remembered state. Every action acts on
// the very item shown, wherever it has gone.
#include <gtest/gtest.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/float_message_modal.h"
#include "core/modals/modal_monitor.h"
#include "core/prefs/zr_player_prefs.h"
#include "support/board_run.h"
#include "ui/info_bar/hud_manager.h"
#include "ui/info_bar/info_bar.h"
#include "ui/info_bar/info_tab.h"
#include "ui/ui_templates.h"

namespace {

// No two of these cells touch: kA and kB are two columns apart, kA and kC two rows, so an item
// placed on one never has another placed item right beside it.
constexpr Cell kA{1, 1, 0};
constexpr Cell kB{3, 1, 0};
constexpr Cell kC{1, 3, 0};

// TapCell and Press send real touches through the harness, while Select calls the HUD manager
// directly. A test can therefore drive the whole way from touch to view, or show an item without
// touching it.
class InfoRun : public BoardRun {
public:
    // The templates are registered in the constructor, before a test can call Open() on the run.
    explicit InfoRun(const std::string& name) : BoardRun("info-" + name) { RegisterUiTemplates(); }

    // The lookup is by name at every call and the result is dereferenced unchecked, so the board
    // must be open first. Asking afresh is what lets ComesBackAsItWasLastLeft reach the bar again
    // after it reloads the scene.
    InfoBar& Bar() { return *World().FindByName("InfoBar")->Get<InfoBar>(); }
    InfoTab& Tab() { return *World().FindByName("InfoTab")->Get<InfoTab>(); }
    void TapCell(Cell c) {
        H().Tap(ScreenOf(c));
        H().Advance(0.6);  // the tab has faded in
    }
    // The button's centre is taken in its own space and transformed, which on a screen canvas
    // gives pixels. The touch goes to that point and not to the handler, so the button has to be
    // reachable there. Two frames then pass before the caller reads any result.
    void Press(engine::Object& button) {
        const engine::RectArea r = button.transform().Rect();
        const glm::vec3 middle = button.transform().TransformPoint({r.Center(), 0.0f});
        H().Tap({middle.x, middle.y});
        H().Frames(2);
    }
    std::string Toast() {
        // The monitor is asked first because the object found by name is dereferenced without a
        // check. An empty result can mean a closed message or one with no label, so comparisons
        // use the full expected text.
        if (!ModalMonitor::Instance()->IsModalOpenByName("FloatMessage")) return "";
        const auto* toast = World().FindByName("FloatMessage(Clone)")->Get<FloatMessageModal>();
        return toast && toast->message ? toast->message->text : "";
    }
    std::string Hint() { return Bar().txtMessage->text; }
    // Selects an item as the board does when it is picked up, tapped or made.
    void Select(Cell c) {
        // The cell must hold an item, since its record is dereferenced. The wait matches
        // TapCell's, so both leave the tab fully shown.
        HudManager::Instance()->ShowInfoOnSelection(*At(c));
        H().Advance(0.6);
    }
};

TEST(InfoBar, ShowsTheSelectedItemAndWhetherItCanBeSold) {
    InfoRun run("show");
    // The number after the dash is the level: "27-3" is read back below as "Wheat Sheaf - Level
    // 3". "27-7" is the top of that chain, and "26-1" is a producer with a price of its own.
    run.Put(kA, "27-3");
    run.Put(kB, "27-7");
    run.Put(kC, "26-1");
    run.Open();
    // Expected amounts come from the configuration, so a change of prices does not break these
    // checks.
    const auto prices = ConfigMonitor::Instance()->GetSellItemsConfig();

    run.TapCell(kA);
    InfoBar& bar = run.Bar();
    EXPECT_TRUE(bar.IsOpen()) << "a new player finds the bar open";
    EXPECT_EQ(bar.txtItemName->text, "Wheat Sheaf - Level 3");
    EXPECT_EQ(run.Hint(), "Merge to create a next level item");
    ASSERT_TRUE(bar.sellButton->ActiveSelf()) << "no orders: selling is open";
    // The price list starts at level 1, so level 3 is found at index 2.
    EXPECT_EQ(bar.txtSellAmount->text, std::to_string(prices->levelVsCurrency[2].value));
    ASSERT_TRUE(run.Tab().infoBarData);
    EXPECT_EQ(run.Tab().infoBarData->itemID, "27-3") << "the tab shows the same item";
    EXPECT_TRUE(run.Tab().sellButton->ActiveSelf());

    run.TapCell(kB);
    EXPECT_EQ(run.Hint(), "This item is at max level and can’t be merged");
    run.Select(kC);
    // A producer's price is the single producerCost, not an entry of the list by level.
    EXPECT_EQ(bar.txtSellAmount->text, std::to_string(prices->producerCost));

    // While the first open order is in a batch before the one that opens selling, nothing is for sale.
    run.User().activeTasks = {TaskID{1, 1}};
    // The order was written straight into the user's record, so the item is selected again before
    // the views are read.
    run.TapCell(kA);
    EXPECT_FALSE(bar.sellButton->ActiveSelf());
    // With neither sale nor collect on offer, the whole button group is hidden, not just the sell
    // button.
    EXPECT_FALSE(bar.buttons->ActiveSelf());
    EXPECT_FALSE(run.Tab().sellButton->ActiveSelf());
    EXPECT_TRUE(run.Tab().lockedInfo->ActiveSelf());
}

TEST(InfoBar, ASaleOffersItsUndoUntilTheNextItemIsShown) {
    InfoRun run("sell");
    // The levels are chosen for their hints: level 6 gets the rare item's warning, level 5 the
    // plain one. The level 5 item is sold last, so it is the one that the undo must bring back.
    run.Put(kA, "27-6");
    run.Put(kB, "27-5");
    run.Open();
    InfoBar& bar = run.Bar();
    const struct {
        Cell cell;
        const char* hint;
    } cases[] = {
        {kA, "This is a rare item. You can still cancel by tapping undo"},
        {kB, "Tap undo to cancel the sale"},
    };
    std::int64_t paid = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        run.TapCell(c.cell);
        // The price is read from the shown data before the press, so the coins are checked against
        // what the bar offered.
        const std::int32_t price = bar.infoBarData->sellAmount;
        run.Press(*bar.sellButton);
        paid += price;
        // Comparing with the running total alone works because this run's player starts without
        // coins.
        EXPECT_EQ(run.User().coins, paid);
        EXPECT_EQ(run.IdAt(c.cell), "");
        EXPECT_EQ(run.Hint(), c.hint);
        EXPECT_TRUE(bar.undoButton->ActiveSelf());
        EXPECT_FALSE(bar.sellButton->ActiveSelf());
        run.H().Advance(1.0);
        EXPECT_TRUE(bar.undoButton->ActiveSelf()) << "the selection's end leaves the sold item on show";
    }

    // Undo brings the last sold item back and takes its price back.
    run.Press(*bar.undoButton);
    EXPECT_EQ(run.IdAt(kB), "27-5");
    // After both sales the coins are the sum of two prices. The undo returns only the second, so
    // the first item's price remains. The bar shows the restored item again, and its sellAmount is
    // the amount taken back.
    EXPECT_EQ(run.User().coins, paid - run.Bar().infoBarData->sellAmount);
    EXPECT_FALSE(bar.undoButton->ActiveSelf());
    EXPECT_EQ(bar.txtItemName->text, "Bread Loaf - Level 5");

    // A second sale whose cell is filled before the undo: the undo fails and says so.
    run.Press(*bar.sellButton);
    // Putting an item here directly occupies the cell that the undo needs. The last check of the
    // test makes sure this newcomer is not overwritten.
    run.Put(kB, "52-1");
    run.Press(*bar.undoButton);
    EXPECT_EQ(run.Toast(), "Undo Failed");
    EXPECT_EQ(run.IdAt(kB), "52-1");
}

TEST(InfoBar, SellingActsOnTheShownItemWhereverItWentAndNeverOnAnotherInItsCell) {
    InfoRun run("moved");
    run.Put(kA, "27-2");
    run.Put(kB, "52-3");
    run.Open();
    run.TapCell(kA);
    InfoBar& bar = run.Bar();
    ASSERT_EQ(bar.infoBarData->itemID, "27-2");

    // The item moves away with no new selection; another takes its old cell.
    const auto wheat = run.At(kA);
    // Only the board's map is edited, so the bar still holds the record it was given at kA. That
    // same record now stands at kC, and the sale has to find it there.
    run.User().tileData[kC] = wheat;
    run.User().tileData[kA] = nullptr;
    const auto tools = run.At(kB);
    run.User().tileData[kA] = tools;
    run.User().tileData[kB] = nullptr;

    run.Press(*bar.sellButton);
    // The records themselves are compared, not their IDs, so a replacement with an equal ID would
    // not pass.
    EXPECT_EQ(run.At(kA), tools) << "the item now on the shown item's old cell is left alone";
    EXPECT_EQ(run.At(kC), nullptr) << "the shown item is sold where it stands";
    // The wheat is level 2, hence index 1.
    const std::int32_t price = ConfigMonitor::Instance()->GetSellItemsConfig()->levelVsCurrency[1].value;
    EXPECT_EQ(run.User().coins, price);

    // Once the shown item has left the board, nothing is sold.
    run.Select(kA);
    ASSERT_EQ(bar.infoBarData->itemID, "52-3");
    // The local pointer keeps the record alive, but no cell refers to it any more. The bar still
    // shows the item, so the press must discover that it is gone and leave the coins at the
    // wheat's price.
    run.User().tileData[kA] = nullptr;
    run.Press(*bar.sellButton);
    EXPECT_EQ(run.User().coins, price);
}

TEST(InfoBar, AProducerAsksFirstAndOneYesSellsItOnce) {
    InfoRun run("producer");
    run.Put(kA, "26-2");
    // A second producer with the same ID would reveal a sale that looked its item up by ID: the
    // second event would then empty kB too.
    run.Put(kB, "26-2");
    run.Open();
    run.Select(kA);
    const std::int32_t price = ConfigMonitor::Instance()->GetSellItemsConfig()->producerCost;
    run.Press(*run.Bar().sellButton);
    ASSERT_TRUE(ModalMonitor::Instance()->IsModalOpenByName("ConfirmationModal"));
    EXPECT_EQ(run.IdAt(kA), "26-2") << "nothing sold before the answer";

    // "Yes" heard by both views, the bar's and the tab's, sells the one producer once.
    EventMonitor::Instance()->TriggerEvent(events::SellItem);
    EventMonitor::Instance()->TriggerEvent(events::SellItem);
    run.H().Frames(2);
    EXPECT_EQ(run.IdAt(kA), "");
    EXPECT_EQ(run.IdAt(kB), "26-2");
    EXPECT_EQ(run.User().coins, price);
}

TEST(InfoBar, TheBoxSaysItIsLockedAndACoinOffersItsCollect) {
    InfoRun run("box");
    ItemState box;
    // The lock belongs to the item's state, which Put stores with the item; the name and hint
    // below follow from it.
    box.lockedLevel = LockLevel::Box;
    box.lockedItemID = "27-1";
    run.Put(kA, "21-1", box);
    run.Put(kB, "1-2");
    run.Open();
    run.Select(kA);
    InfoBar& bar = run.Bar();
    EXPECT_EQ(bar.txtItemName->text, "CardBoard Box");
    EXPECT_EQ(run.Hint(), "Item locked. Unlock neighbour items first");
    EXPECT_FALSE(bar.buttons->ActiveSelf());
    EXPECT_EQ(bar.itemImage->sprite.Path(), "items/board/box");
    // The two views differ here: the bar draws the box, while the tab falls back to its default
    // picture.
    EXPECT_EQ(run.Tab().itemImage->sprite.Path(), run.Tab().defaultSprite);
    run.Press(*bar.infoItems->Find("Picture/Info"));
    EXPECT_EQ(run.Toast(), "Item locked. Unlock neighbour items first!");
    run.H().Advance(3.0);

    run.Select(kB);
    EXPECT_TRUE(bar.collectButton->ActiveSelf());
    EXPECT_TRUE(bar.buttons->ActiveSelf());
    // A search backwards from position 0 can match only at the very start, so this checks the
    // prefix and leaves the rest of the sentence open.
    EXPECT_EQ(run.Hint().rfind("Double Tap to collect ", 0), 0u) << run.Hint();
}

// What a double tap on the item would give, by the chain's configuration.
std::int32_t Worth(ItemFamily family, std::int32_t level) {
    // Levels count from 1, so level 2 reads items[1]. An entry without a consumable gives 0.
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    const auto& grant = chain->items[static_cast<std::size_t>(level - 1)].consumable;
    return grant ? grant->value : 0;
}

TEST(InfoBar, CollectTakesTheShownConsumableInFromTheBarAndFromTheTab) {
    InfoRun run("collect");
    run.Put(kA, "1-2");
    run.Put(kB, "2-1");
    run.Put(kC, "27-1");
    run.Open();
    const std::int32_t coins = Worth(ItemFamily::Coin, 2);
    const std::int32_t gems = Worth(ItemFamily::Gem, 1);
    // Without these two guards a worth of 0 would let the later sums match although nothing was
    // collected.
    ASSERT_GT(coins, 0);
    ASSERT_GT(gems, 0);

    run.TapCell(kA);
    InfoBar& bar = run.Bar();
    ASSERT_TRUE(bar.collectButton->ActiveSelf());
    run.Press(*bar.collectButton);
    run.H().Advance(2.0);
    EXPECT_EQ(run.User().coins, coins);
    EXPECT_EQ(run.IdAt(kA), "") << "collected, the coin leaves the board";
    run.Press(*bar.collectButton);
    run.H().Advance(0.5);
    EXPECT_EQ(run.User().coins, coins) << "a second press finds nothing to collect";

    // The tab collects the gem it shows.
    run.TapCell(kB);
    InfoTab& tab = run.Tab();
    ASSERT_TRUE(tab.collectButton->ActiveSelf());
    // The gems are compared with their earlier amount, so the check does not depend on what the
    // player starts with.
    const std::int64_t gemsBefore = run.User().gems;
    run.Press(*tab.collectButton);
    run.H().Advance(2.0);
    EXPECT_EQ(run.User().gems, gemsBefore + gems);
    EXPECT_EQ(run.IdAt(kB), "");

    // A plain item offers no collect, and the call does nothing.
    run.TapCell(kC);
    EXPECT_FALSE(bar.collectButton->ActiveSelf());
    // The hidden button cannot be touched, so the handler is called directly to check its own
    // guard.
    bar.OnClickCollect();
    run.H().Advance(0.5);
    EXPECT_EQ(run.IdAt(kC), "27-1");
}

TEST(InfoTab, StaysSixSecondsAfterTheLastSelectionAndSixMoreAfterASale) {
    InfoRun run("tab");
    run.Put(kA, "27-2");
    run.Put(kB, "27-3");
    run.Open();
    run.TapCell(kA);
    InfoTab& tab = run.Tab();
    ASSERT_TRUE(tab.tab->ActiveSelf());
    // TapCell has already used 0.6 s, so this stands at about 5.6 s after the tap, still within
    // the six.
    run.H().Advance(5.0);
    EXPECT_TRUE(tab.tab->ActiveSelf());
    // The total is now about 6.8 s, past the limit, and the next 0.6 s leaves room for the fade.
    run.H().Advance(1.2);
    run.H().Advance(0.6);
    EXPECT_FALSE(tab.tab->ActiveSelf()) << "gone 6 s and a fade after the selection";

    run.TapCell(kB);
    run.Press(*tab.sellButton);
    EXPECT_EQ(run.IdAt(kB), "");
    EXPECT_TRUE(tab.undoButton->ActiveSelf());
    // With TapCell's 0.6 s this is 6.1 s after the selection, beyond its own period, so the sale
    // must have started the count again. The undo below also needs a tab that still answers.
    run.H().Advance(5.5);
    EXPECT_TRUE(tab.tab->ActiveSelf()) << "a sale from the tab keeps it another period";
    run.Press(*tab.undoButton);
    EXPECT_EQ(run.IdAt(kB), "27-3");

    // Its buttons do nothing while it fades.
    tab.Hide();
    // A tenth of a second lands in the middle of the fade: the tab is on its way out but not yet
    // gone.
    run.H().Advance(0.1);
    tab.OnSellClick();
    EXPECT_EQ(run.IdAt(kB), "27-3");
}

TEST(InfoBar, ComesBackAsItWasLastLeft) {
    InfoRun run("state");
    run.Open();
    run.H().Advance(1.0);
    ASSERT_TRUE(run.Bar().IsOpen());
    run.Press(*run.World().FindByName("InfoBar")->Find("ArrowTouch"));
    run.H().Advance(1.0);
    EXPECT_FALSE(run.Bar().IsOpen());
    // The default passed is true, so a false result proves that closing the bar stored a value.
    EXPECT_FALSE(ZRPlayerPrefs::GetBool(InfoBar::kStatusKey, true));
    // Loading the scene again builds the bar anew, so its closed state can come only from what was
    // stored.
    run.World().LoadSceneNow(MergeBoardScene::kSceneName);
    run.H().Advance(1.0);
    EXPECT_FALSE(run.Bar().IsOpen()) << "closed, as the player left it";
}

}  // namespace
