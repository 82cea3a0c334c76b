/*
 * Carries out the actions on the shown item. TakeRecord sets the record they all read, and each
 * button handler first asks Acting, so a view that is not ready ignores the press. A sale runs
 * from OnSellClick to CompleteSale directly, or for a producer by way of a question and
 * OnSaleConfirmed. The undo and the analytics after it work from the same record. The deriving
 * view supplies the redraw and the mark that a sale is happening.
 */
#include "ui/info_bar/item_info_view.h"

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "config/item_family.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "orders/task_item_info.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"

void ItemInfoView::Awake() {
    // The user stays null if there is no monitor yet; the code below checks for that before using
    // it.
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
}

void ItemInfoView::PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
}

void ItemInfoView::TakeRecord(const EventDataShowInfoBar* payload) {
    // A new selection drops an open sale question, so a late Yes cannot sell an item other than
    // the one asked about.
    confirmingSale_ = false;
    if (payload)
        infoBarData = ShownItem::From(*payload);
    else
        infoBarData.reset();
}

bool ItemInfoView::SellButtonShown(const ShownItem& shown) const {
    // An item that pays nothing cannot be sold. Without a user, or without open orders, no lock
    // applies; otherwise, with sellUnlockBatch 3, a first order of batch 2 hides the button and
    // one of batch 3 shows it.
    if (shown.sellAmount == 0) return false;
    if (!user) return true;
    return user->activeTasks.empty() || user->activeTasks.front().batchID >= user->sellUnlockBatch;
}

void ItemInfoView::ShowSellButton(const ShownItem& shown) {
    const bool shows = SellButtonShown(shown);
    if (engine::Object* sell = sellButton.Get()) sell->SetActive(shows);
    if (engine::Label* amount = txtSellAmount.Get(); amount && shows) amount->text = std::to_string(shown.sellAmount);
}

void ItemInfoView::SetPicture(const ShownItem& shown) {
    engine::UiImage* picture = itemImage.Get();
    if (!picture) return;
    // Order 0 marks an item still in its box, which has no place in the chain to look up.
    if (shown.orderInChain == 0) {
        picture->sprite = engine::SpriteRef(kBoxSprite);
        return;
    }
    ConfigMonitor* configs = ConfigMonitor::Instance();
    const auto chain = configs ? configs->GetBaseConfig(shown.itemFamily) : nullptr;
    // Orders count from 1: in a chain of 8, order 8 reads index 7, while order 9 returns here and
    // leaves the picture as it was.
    if (!chain || shown.orderInChain > static_cast<std::int32_t>(chain->items.size())) return;
    // A bubble shows the item it offers.
    const ItemType type = shown.itemType == ItemType::DuplicateBubbleItem ? ItemType::BasicItem : shown.itemType;
    const auto& asset = chain->items[static_cast<std::size_t>(shown.orderInChain - 1)].assetName;
    picture->sprite = engine::SpriteRef(Paths::SpritePaths::GetMergeItemSpritePath(type, asset.value_or("")));
}

void ItemInfoView::OnSellClick(bool confirmed) {
    if (!Acting()) return;
    PlayTap();
    if (!infoBarData) return;
    if (infoBarData->itemType == ItemType::ProducerSpawner && !confirmed) {
        ModalMonitor* modals = ModalMonitor::Instance();
        if (!modals) return;
        // Set before the modal opens, so the answer finds it; the sale itself then goes through
        // OnSaleConfirmed.
        confirmingSale_ = true;
        modals->OpenConfirmationModal(ConfirmationContext::SellItem, kSellProducerTitle,
                                      kSellProducerAsk + infoBarData->itemName + "?", kCancel, kYes);
        return;
    }
    CompleteSale();
}

void ItemInfoView::CompleteSale() {
    confirmingSale_ = false;
    if (!infoBarData) return;
    // The cell is looked up at the moment of the sale, since the item may have moved or left the
    // board since it was selected.
    const std::optional<Cell> cell = infoBarData->CurrentCell();
    TileMonitor* board = TileMonitor::Instance();
    if (!cell || !board) return;
    // Marked before the board removes the item, so a hide that arrives during the removal already
    // finds the mark.
    MarkSale();
    if (!board->CacheAndDestroySoldItem(*cell, infoBarData->sellAmount)) return;
    // The record now describes the sold item where it stood, which the undo brings back.
    infoBarData->cellPosition = *cell;
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogItemSellEvent(infoBarData->orderInChain, infoBarData->sellAmount,
                                    ItemFamilyName(infoBarData->itemFamily));
    // Rare means strictly above the level: with rareItemLevel 5, order 6 gets the warning and
    // order 5 does not.
    const bool rare = user && infoBarData->orderInChain > user->rareItemLevel;
    Redisplay(rare ? "This is a rare item. You can still cancel by tapping undo" : "Tap undo to cancel the sale");
    // Has to come after Redisplay, because the tab's redraw hides the undo and may show the sell
    // button again.
    if (engine::Object* undo = undoButton.Get()) undo->SetActive(true);
    if (engine::Object* sell = sellButton.Get()) sell->SetActive(false);
}

void ItemInfoView::OnSaleConfirmed() {
    if (!confirmingSale_) return;
    // Cleared even when the view no longer acts, so one question leads to one sale at most. Acting
    // is asked again because the tab may have faded while the question was open.
    confirmingSale_ = false;
    if (Acting()) CompleteSale();
}

void ItemInfoView::OnClickUndoSell() {
    if (!Acting()) return;
    PlayTap();
    TileMonitor* board = TileMonitor::Instance();
    if (!board || !infoBarData) return;
    // A copy, because restoring the item may select it and replace the record, while the analytics
    // below still need what was sold.
    const ShownItem sold = *infoBarData;
    const bool restored = board->RestoreSoldItem(sold.sellAmount);
    // The redraw comes before the message, so the tab has already dropped its undo button when the
    // failure is told.
    if (!restored) {
        Redisplay("");
        if (ModalMonitor* modals = ModalMonitor::Instance())
            modals->OpenFloatMessage(kUndoFailed, ModalMonitor::kToastSeconds);
        return;
    }
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogSellUndoEvent(sold.orderInChain, sold.sellAmount, ItemFamilyName(sold.itemFamily));
}

void ItemInfoView::OnClickCollect() {
    if (!Acting() || !infoBarData || infoBarData->itemType != ItemType::Consumable) return;
    const std::optional<Cell> cell = infoBarData->CurrentCell();
    if (!cell || !user) return;
    const auto found = user->tileData.find(*cell);
    // A cell can be present in the map with no record, so both are checked.
    if (found == user->tileData.end() || !found->second) return;
    // Goes through the board item's own double tap, so collecting here follows the same path as on
    // the board.
    if (BaseMergeItem* object = found->second->mergeItem.Get()) object->DoubleTap();
}

void ItemInfoView::ShowItemModal() {
    if (!Acting()) return;
    PlayTap();
    ModalMonitor* modals = ModalMonitor::Instance();
    if (!modals || !infoBarData) return;
    const ShownItem& shown = *infoBarData;
    // Boxed items come first, before their type is looked at, and get a short message instead of a
    // modal.
    if (shown.orderInChain == 0) {
        modals->OpenFloatMessage(kBoxLocked, ModalMonitor::kToastSeconds);
        return;
    }
    if (shown.itemType == ItemType::Chest) {
        modals->OpenChestInfoModal(shown.itemID, shown.itemFamily, shown.orderInChain);
        return;
    }
    Nodes::TaskItemInfo info;
    info.itemID = shown.itemID;
    info.itemName = shown.itemName;
    info.family = shown.itemFamily;
    info.itemType = shown.itemType;
    info.orderInChain = shown.orderInChain;
    info.spawnCapacity = shown.spawnCapacity;
    // A bubble is described as the plain item it offers, so its own ID and type are replaced; the
    // name, family and order stay.
    if (shown.itemType == ItemType::DuplicateBubbleItem) {
        info.itemID = ItemManager::GetItemID(shown.itemFamily, shown.orderInChain);
        info.itemType = ItemType::BasicItem;
    }
    modals->OpenChainInfoModal(info, false);
}
