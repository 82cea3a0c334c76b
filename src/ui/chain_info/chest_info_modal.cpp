/*
 * Fills the chest modal from configuration: it finds the chest's level, writes name, opening time
 * and picture, lists the item ids the chest can hold, and spreads them over the frames the
 * template made. It ends by starting a scroll through the contents. Everything happens in
 * Initialize, which can be called again for another chest.
 */
#include "ui/chain_info/chest_info_modal.h"

#include "board/item_manager.h"
#include "config/config_monitor.h"
#include "core/paths/paths.h"
#include "core/time/zr_time.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {
constexpr std::int32_t kTimerUnits = 2;
}  // namespace

void ChestInfoModal::Initialize(const std::string& /*chestItemID*/, ItemFamily chestFamily,
                                std::int32_t chestOrderInChain) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    const auto chain = configs ? configs->GetBaseConfig(chestFamily) : nullptr;
    // Levels count from 1 while the vector counts from 0, hence the range test and the - 1 below.
    // An unknown family or level returns before anything is written, so the modal keeps what it
    // showed before.
    if (!chain || chestOrderInChain < 1 || chestOrderInChain > static_cast<std::int32_t>(chain->items.size())) return;
    const ItemConfig& level = chain->items[static_cast<std::size_t>(chestOrderInChain - 1)];

    if (engine::Label* name = chestName.Get()) name->text = level.itemName.value_or("");
    if (engine::Label* timer = openTimer.Get())
        timer->text = ZRTime::FormatTime(static_cast<std::int32_t>(level.chest ? level.chest->openTime : 0.0f),
                                         kTimerUnits, true);
    if (engine::UiImage* picture = chestImage.Get())
        picture->sprite = engine::SpriteRef(
            Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, level.assetName.value_or("")));

    // One id for each level a rule lists, in configuration order; the probabilities are not used.
    // A rule with three levels adds three ids, and an item named by two rules appears twice.
    std::vector<std::string> contents;
    if (level.chest)
        for (const ChestContentConfig& rule : level.chest->chestContents) {
            if (rule.family == ItemFamily::None) continue;
            for (const IntKeyValue& entry : rule.levelVsProb)
                contents.push_back(ItemManager::GetItemID(rule.family, entry.key));
        }

    std::size_t filled = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::UiImage* picture = items[i].Get();
        if (!picture) continue;
        // The frame is switched, not the picture alone, so an unused place disappears together
        // with its plate.
        engine::Object* frame = picture->object().Parent();
        const bool used = i < contents.size();
        if (frame) frame->SetActive(used);
        if (!used) continue;
        // configs cannot be null here, because a null one would have left chain empty and ended
        // the method earlier.
        const auto itemChain = configs->GetBaseConfig(ItemManager::GetFamily(contents[i]));
        const std::int32_t order = ItemManager::GetOrderInChain(contents[i]);
        if (itemChain && order >= 1 && order <= static_cast<std::int32_t>(itemChain->items.size()))
            picture->sprite = engine::SpriteRef(Paths::SpritePaths::GetMergeItemSpritePath(
                itemChain->itemType, itemChain->items[static_cast<std::size_t>(order - 1)].assetName.value_or("")));
        ++filled;
    }
    // Counts the frames put to use, not the ids collected: 5 ids give "5 item(s)", and the number
    // can never exceed the frames available.
    if (engine::Label* count = itemsCount.Get()) count->text = std::to_string(filled) + kItems;

    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetNormalizedPosition({0.0f, 0.0f});
        // Stops a scroll still running from an earlier call, which would otherwise write the
        // position against the new one. The tween then takes y from 0 to 1 and leaves x as it is.
        scrolling_.Kill();
        const engine::Handle<engine::ScrollRect> view = scroll;
        scrolling_ = engine::Tweens(*this).Value<float>(
            *scroll, [view] { return view ? view->NormalizedPosition().y : 1.0f; },
            [view](float y) {
                if (engine::ScrollRect* s = view.Get()) s->SetNormalizedPosition({s->NormalizedPosition().x, y});
            },
            1.0f, kScrollSeconds);
    }
}
