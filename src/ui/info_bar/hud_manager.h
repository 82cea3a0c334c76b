#pragma once
// Turns the record of the selected board item into the description that the info bar and the info tab show:
// its name and level, the hint for what to do with it, and what a sale would pay.
#include <string>

#include "core/services/singleton.h"
#include "ui/info_bar/shown_item.h"

class HudManager : public Singleton<HudManager> {
public:
    static constexpr const char* kMaxLevel = "This item is at max level and can’t be merged";
    static constexpr const char* kMaxLevelTwoLines = "This item is at max level and\ncan’t be merged";
    static constexpr const char* kMergeForNext = "Merge to create a next level item";
    static constexpr const char* kDoubleTap = "Double Tap to collect ";
    static constexpr const char* kAtMax = ". At max level can’t be merged";
    static constexpr const char* kOrMerge = " or merge for more";
    static constexpr const char* kBoxName = "CardBoard Box";
    static constexpr const char* kBoxHint = "Item locked. Unlock neighbour items first";
    static constexpr const char* kLockedHint = "Item locked. Merge it with similar item to unlock.";
    static constexpr const char* kBubbleHint = "Tap to break the bubble using gems";
    static constexpr const char* kOtherChestOpening = "One chest is opening. You can only open one at a time";
    static constexpr const char* kOpenChest = "Open the chest to collect rewards";
    static constexpr const char* kChestOpening = "Chest is opening. Wait or speed up using gems";
    static constexpr const char* kCollectChest = "Tap to collect rewards";

    // Builds the description and raises "show-info", then "reveal-info-tab", with it.
    void ShowInfoOnSelection(const ItemData& item);
    // The description alone.
    static ShownItem Describe(const ItemData& item);
    // The description raised last; the views know it by its address and so keep its item.
    const ShownItem& LastShown() const { return shown_; }

private:
    ShownItem shown_;
};
