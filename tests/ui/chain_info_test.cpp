// The chain-info and chest-info modals: the rows of a chain with what has been seen, the producer and its
// building, a producer's two product chains, a consumable's worth and a chest's contents.
#include <gtest/gtest.h>

#include "board/item_manager.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "orders/task_monitor.h"
#include "ui/chain_info/chain_info_modal.h"
#include "ui/chain_info/chest_info_modal.h"
#include "ui/hud_screen.h"

namespace {

// Opens the two modals on a HudScreen and reads their public fields, so what is checked is the
// modal's own state and not a picture. A test first sets what the player knows, then opens a modal
// through the modal monitor, lets it settle for half a second or more, and compares rows, titles
// and greyed pictures. Item facts come from TaskMonitor and ConfigMonitor, which makes the
// HudScreen the first thing each test builds. OpenChain also has to name the template that the
// item's type leads to, because the lookup goes by name.
ChainInfoModal& OpenChain(HudScreen& screen, const std::string& itemID, bool clickedOnProducer = false) {
    const Nodes::TaskItemInfo info = TaskMonitor::Instance()->GetTaskItemInfo(itemID);
    screen.Modals().OpenChainInfoModal(info, clickedOnProducer);
    screen.Seconds(0.5);
    // Plain items and producer spawners are looked up as "ChainInfoModal2", other types as
    // "ChainInfoModal". The choice has to agree with the one the modal monitor makes, or Part
    // throws because nothing of that name is open.
    const bool wide = info.itemType == ItemType::BasicItem || info.itemType == ItemType::ProducerSpawner;
    return *screen.Part(wide ? "ChainInfoModal2" : "ChainInfoModal", "").Get<ChainInfoModal>();
}

// Skips tiles that are switched off, so the size is the number of tiles in use and front() is the
// first of them, however many tiles the row holds. Only the tile's own switch is read: tiles of a
// hidden row would still be listed.
std::vector<std::string> Shown(const std::vector<engine::Handle<ChainItemTile>>& row) {
    std::vector<std::string> ids;
    for (const auto& tile : row)
        if (tile->object().ActiveSelf()) ids.push_back(tile->itemID);
    return ids;
}

TEST(ChainInfo, APlainItemShowsItsChainWithWhatHasBeenSeenAndWhereItComesFrom) {
    HudScreen screen;
    screen.User().unlockedItems = {"27-1", "27-2", "27-3"};
    screen.User().activeTasks.clear();
    // With the other tasks cleared, 27-5 is the one item here that is known through an order and
    // not through unlockedItems.
    screen.User().activeAuxTasksData["-1,1"].itemsRequired = {"27-5"};  // a walk-in order asks for level 5
    ChainInfoModal& modal = OpenChain(screen, "27-3");

    EXPECT_EQ(modal.header->text, "Wheat Sheaf");
    EXPECT_EQ(modal.producerDescription->text, "Produces wheat");
    EXPECT_EQ(modal.chainName->text, "Wheat Chain");
    // Stops the test on failure, since seven tiles in use also prove that the indexes 0 to 6 below
    // exist.
    ASSERT_EQ(Shown(modal.tiles).size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const ChainItemTile& tile = *modal.tiles[i];
        const bool selected = tile.itemID == "27-3";
        // Levels 1 to 3 sit at indexes 0 to 2 and the ordered level 5 at index 4, so indexes 3, 5
        // and 6 must be grey with a question mark.
        const bool known = i < 3 || tile.itemID == "27-5";
        EXPECT_EQ(tile.selected->ActiveSelf(), selected);
        EXPECT_EQ(tile.baseBg->ActiveSelf(), !selected);
        EXPECT_EQ(tile.question->ActiveSelf(), !known);
        EXPECT_EQ(tile.image->grey, !known);
    }
    EXPECT_FALSE(modal.secondRow->ActiveSelf());
    EXPECT_TRUE(modal.leftViewForSpawners->ActiveSelf());
    EXPECT_EQ(modal.producerName->text, "Seed Sack");
    EXPECT_TRUE(modal.autoProducerSpawnerSprite->grey) << "the producer has not been found yet";
    EXPECT_EQ(modal.producerItemInfoData.itemID, "26-1");

    // No building of the kind yet: grey, and the button finds it in the store.
    ASSERT_TRUE(modal.factoryContainer->ActiveSelf());
    EXPECT_TRUE(modal.visitButtonImage->grey);
    EXPECT_EQ(modal.visitText->text, "Find In Store");

    // A tap on a tile changes the title and the selection, not the rows.
    modal.tiles[0]->OnClickItem();
    EXPECT_EQ(modal.header->text, "Wheat Sprout");
    EXPECT_TRUE(modal.tiles[0]->selected->ActiveSelf());
    EXPECT_FALSE(modal.tiles[2]->selected->ActiveSelf());
    EXPECT_EQ(Shown(modal.tiles).size(), 7u);
}

// The same item opens in two ways: by default the modal moves on to the producer 42-1 and its
// products, while with clickedOnProducer set it stays on the chain and selects the seventh tile.
TEST(ChainInfo, TheTopOfAChainThatTurnsIntoAProducerShowsThatProducer) {
    HudScreen screen;
    ChainInfoModal& fromBar = OpenChain(screen, "27-7");
    EXPECT_EQ(fromBar.header->text, TaskMonitor::Instance()->GetTaskItemInfo("42-1").itemName);
    EXPECT_EQ(fromBar.producerItemInfoData.itemID, "42-1");
    EXPECT_EQ(Shown(fromBar.tiles).front(), "43-1") << "the oven's products";
    // The second opening is looked up under the same name, so the first modal gets a second to
    // leave before that.
    fromBar.CloseModal(false);
    screen.Seconds(1.0);

    ChainInfoModal& fromProducer = OpenChain(screen, "27-7", true);
    EXPECT_EQ(fromProducer.header->text, "Clay Oven");
    EXPECT_TRUE(fromProducer.tiles[6]->selected->ActiveSelf());
}

TEST(ChainInfo, AProducerOfTwoChainsShowsTwoRows) {
    HudScreen screen;
    ChainInfoModal& modal = OpenChain(screen, "54-1");
    EXPECT_TRUE(modal.secondRow->ActiveSelf());
    EXPECT_EQ(Shown(modal.tiles).front(), "52-1");
    EXPECT_EQ(Shown(modal.tiles2).front(), "53-1");
    EXPECT_EQ(modal.producerDescription->text, "Produces tools & hardware");
    EXPECT_EQ(modal.chainName->text, "Tools Chain");
    EXPECT_EQ(modal.chainName2->text, "Hardware Chain");
}

TEST(ChainInfo, AConsumableShowsWhatItIsWorth) {
    HudScreen screen;
    const auto coins = ConfigMonitor::Instance()->GetBaseConfig(ItemFamily::Coin);
    ASSERT_TRUE(coins);
    for (const ItemConfig& level : coins->items) {
        const std::int32_t v = level.consumable ? level.consumable->value : 0;
        SCOPED_TRACE(v);
        ChainInfoModal& modal = OpenChain(screen, ItemManager::GetItemID(ItemFamily::Coin, level.order));
        ASSERT_TRUE(modal.SecondaryMessage->object().ActiveSelf());
        // The singular is used below two, so a value of 1 reads "1 Coin", 2 reads "2 Coins", and a
        // level without a consumable, taken as 0, reads "0 Coin".
        EXPECT_EQ(modal.SecondaryMessage->text, std::to_string(v) + (v < 2 ? " Coin" : " Coins"));
        EXPECT_FALSE(modal.foundIn->ActiveSelf());
        EXPECT_TRUE(modal.foundInSprites[0]->object().ActiveSelf());
    }
}

TEST(ChestInfo, ShowsAsManyContentsAsItHasFramesAndCountsThem) {
    HudScreen screen;
    // The family number here, the prefix of "14-2" and the level 2 all have to name the same
    // chest; level 2 is found at index 1 of the items.
    const auto chests = ConfigMonitor::Instance()->GetBaseConfig(static_cast<ItemFamily>(14));
    ASSERT_TRUE(chests && chests->items.size() >= 2);
    screen.Modals().OpenChestInfoModal("14-2", static_cast<ItemFamily>(14), 2);
    screen.Seconds(0.8);
    ChestInfoModal& modal = *screen.Part("ChestInfoModal", "").Get<ChestInfoModal>();
    EXPECT_EQ(modal.chestName->text, chests->items[1].itemName.value_or(""));
    // Counts one content for each level a rule can give and nothing for rules without a family:
    // rules of three and two levels make five. With four frames the modal would then show four.
    std::size_t ids = 0;
    for (const ChestContentConfig& rule : chests->items[1].chest->chestContents)
        if (rule.family != ItemFamily::None) ids += rule.levelVsProb.size();
    const std::size_t shown = std::min(ids, modal.items.size());
    EXPECT_EQ(modal.itemsCount->text, std::to_string(shown) + " item(s)");
    // The frame is the picture's parent, and it is the frame that is switched, so an unused one
    // disappears whole.
    for (std::size_t i = 0; i < modal.items.size(); ++i)
        EXPECT_EQ(modal.items[i]->object().Parent()->ActiveSelf(), i < shown) << i;

    // More contents than frames: as many as there are frames.
    const std::size_t frames = modal.items.size();
    // Cutting the list to one frame and filling the modal again brings about the overflow whatever
    // the configuration holds. The count taken before the cut shows at the end that there was more
    // than one frame to lose.
    modal.items.resize(1);
    modal.Initialize("14-2", static_cast<ItemFamily>(14), 2);
    EXPECT_EQ(modal.itemsCount->text, std::string(ids >= 1 ? "1" : "0") + " item(s)");
    EXPECT_GT(frames, 1u);
}

}  // namespace
