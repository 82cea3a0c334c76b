#pragma once
// What the info bar and the info tab share: the shown item's picture and its actions. A sale pays the item's
// price and keeps a one-step undo, a collect takes a consumable in as a double tap would, and the info button
// opens the chain or chest information. Every action finds the very item that is shown, wherever it now stands;
// once that item has left the board the action does nothing.
#include <optional>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/user_data.h"
#include "ui/info_bar/shown_item.h"

class ItemInfoView : public GameComponent {
public:
    static constexpr const char* kSellProducerTitle = "Sell Producer";
    static constexpr const char* kSellProducerAsk = "Are you sure you want to sell ";
    static constexpr const char* kCancel = "Cancel";
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kUndoFailed = "Undo Failed";
    static constexpr const char* kBoxLocked = "Item locked. Unlock neighbour items first!";
    static constexpr const char* kBoxSprite = "items/board/box";
    static constexpr float kTapVolume = 0.27f;

    // Set on the template.
    engine::Handle<engine::UiImage> itemImage;
    engine::Handle<engine::Object> sellButton;
    engine::Handle<engine::Label> txtSellAmount;
    engine::Handle<engine::Object> undoButton;
    engine::Handle<engine::Object> collectButton;

    UserData* user = nullptr;
    std::optional<ShownItem> infoBarData;  // the shown description, or none

    // Buttons; each acts only while the view takes actions (the tab: fully shown).
    void OnSellClick(bool confirmed = false);
    void OnClickUndoSell();
    void OnClickCollect();
    void ShowItemModal();

protected:
    void Awake() override;
    // The producer's "Yes": sells the shown producer when this view asked.
    void OnSaleConfirmed();
    // Whether the sell button shows for the description: it pays something, and the first open order is past the
    // batches in which selling is locked.
    bool SellButtonShown(const ShownItem& shown) const;
    void ShowSellButton(const ShownItem& shown);
    void SetPicture(const ShownItem& shown);
    void TakeRecord(const EventDataShowInfoBar* payload);

    virtual bool Acting() const { return true; }
    // Shows the description anew after a sale or an undo.
    virtual void Redisplay(const std::string& customMessage) = 0;
    virtual void MarkSale() = 0;

private:
    static void PlayTap();
    // Sells the shown item where it now stands and offers the undo.
    void CompleteSale();

    bool confirmingSale_ = false;  // this view asked whether to sell the shown producer
};
