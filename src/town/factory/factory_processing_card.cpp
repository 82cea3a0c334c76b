/*
 * Shows one recipe: the product, its ingredients against what the board holds, the making time and
 * an info panel that grows and shrinks. Initialize sets the card up for a building type, and
 * Refresh recounts the ingredients then and at each ItemChange. Cards talk through events: a tap
 * sends FactoryCardClick, on which the other cards close their info before this one opens its own.
 * Two flags describe a drag, dragActive for this card and FactoryModal::isDragging for them all.
 */
#include "town/factory/factory_processing_card.h"

#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "orders/seams/drawer_calls.h"
#include "town/factory/factory_modal.h"

namespace {

constexpr float kTapVolume = 0.27f;

// An ingredient's row is the parent of its icon, so rows are shown and hidden through the icon.
// Gives null when the icon is gone or has no parent.
engine::Object* RowOf(const engine::Handle<engine::UiImage>& icon) {
    engine::UiImage* i = icon.Get();
    return i && i->transform().Parent() ? &i->transform().Parent()->object() : nullptr;
}

// The place in the chain counts from 1 and the vector from 0: place 3 reads items[2]. A place of
// 0, one past the end or an unknown family gives null, which callers treat as an item without a
// name.
const ItemConfig* LevelOf(const std::string& itemID) {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(ItemManager::GetFamily(itemID));
    const std::int32_t level = ItemManager::GetOrderInChain(itemID);
    if (!chain || level < 1 || level > static_cast<std::int32_t>(chain->items.size())) return nullptr;
    return &chain->items[static_cast<std::size_t>(level - 1)];
}

}  // namespace

// Notes the scales as the template set them, before any tween changes them. OpenRecipeInfo grows
// the panel back to the scale kept here.
void FactoryProcessingCard::Awake() {
    parentScale_ = transform().LocalScale();
    if (engine::Object* info = recipeInfo.Get()) recipeInfoDefaultScale_ = info->transform().LocalScale();
    if (engine::UiImage* drag = recipeImageDraggable.Get()) recipeImageDraggableScale_ = drag->transform().LocalScale();
}

void FactoryProcessingCard::OnEnable() {
    Listen(events::ItemChange, [this](const EventDataItemChange*) { Refresh(); });
    Listen(events::FactoryCardClick, [this](const EventDataStr& e) { CloseRecipeInfo(e); });
}

void FactoryProcessingCard::OnDisable() {
    // Only the card that owns the drag clears the shared flag, so switching off another card does
    // not end it. Left set, it would make the cards ignore taps.
    if (dragActive) FactoryModal::isDragging = false;
    dragActive = false;
}

void FactoryProcessingCard::DisableAll() {
    if (engine::UiImage* mark = available.Get()) mark->object().SetActive(false);
    if (engine::Label* time = timeToCook.Get()) time->object().SetActive(false);
    for (const auto& icon : ingredients)
        if (engine::Object* row = RowOf(icon)) row->SetActive(false);
}

void FactoryProcessingCard::Initialize(FactoryModal& modal, const std::string& output, const BuildingType& type) {
    // The card is reused, so the rows of the last recipe are hidden first; the loop below then
    // shows only as many as the new recipe has, within the icons available.
    DisableAll();
    factoryModal = modal;
    outputID = output;
    // Kept as a pointer, not a copy: the type has to outlive the card's use of it. The modal holds
    // the config it comes from.
    config = &type;
    const std::string picture = ItemSprite(outputID);
    if (engine::UiImage* image = recipeImage.Get()) image->sprite = picture;
    if (engine::UiImage* image = recipeImageDraggable.Get()) image->sprite = picture;
    const ItemConfig* level = LevelOf(outputID);
    if (engine::Label* name = recipeName.Get()) name->SetText(level && level->itemName ? *level->itemName : "");
    if (engine::Label* text = recipeInfoText.Get()) text->SetText(type.info.value_or(""));
    const FactoryInfo& recipe = *type.factoryConfig;
    itemsReqCount = static_cast<std::int32_t>(recipe.inputs.size());
    for (std::size_t k = 0; k < ingredients.size() && k < recipe.inputs.size(); ++k) {
        if (engine::Object* row = RowOf(ingredients[k])) row->SetActive(true);
        if (engine::UiImage* icon = ingredients[k].Get())
            icon->sprite = ItemSprite(recipe.inputs[k].inputID.value_or(""));
    }
    if (engine::Label* time = timeToCook.Get()) {
        time->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(recipe.processingTime), 1, false));
        time->object().SetActive(true);
    }
    if (engine::UiImage* drag = recipeImageDraggable.Get()) {
        drag->transform().SetLocalScale(recipeImageDraggableScale_);
        if (engine::UiImage* image = recipeImage.Get())
            drag->transform().SetAnchoredPosition(image->transform().AnchoredPosition());
    }
    // Comes last because the counts need config, and because DisableAll hid the available mark.
    Refresh();
}

void FactoryProcessingCard::Refresh() {
    // The modal switches a card on before initializing it, so an ItemChange can arrive while there
    // is no recipe yet.
    if (!config) return;
    const FactoryInfo& recipe = *config->factoryConfig;
    // One short ingredient is enough to hide the available mark. A recipe without inputs never
    // sets this and shows the mark.
    bool short_ = false;
    for (std::size_t k = 0; k < ingredients.size() && k < recipe.inputs.size(); ++k) {
        const InputItem& input = recipe.inputs[k];
        const std::int32_t have = ItemManager::Instance()->GetItemCount(input.inputID.value_or(""));
        const bool enough = have >= input.count;
        short_ = short_ || !enough;
        if (k < availableCountTxt.size())
            if (engine::Label* count = availableCountTxt[k].Get()) {
                // With 3 on the board and 5 needed this reads 3/5 in red with the red mark; from 5
                // on it is brown with the tick.
                count->SetText(std::to_string(have) + "/" + std::to_string(input.count));
                count->SetColor(enough ? brown : red);
            }
        // The ticks, marks and count texts are separate lists and may be shorter than the icons,
        // so each has its own bounds check.
        if (k < greenTicks.size())
            if (engine::Object* tick = greenTicks[k].Get()) tick->SetActive(enough);
        if (k < redMarks.size())
            if (engine::Object* mark = redMarks[k].Get()) mark->SetActive(!enough);
    }
    if (engine::UiImage* mark = available.Get()) mark->object().SetActive(!short_);
    if (engine::UiImage* image = recipeImage.Get()) image->grey = false;
    if (engine::UiImage* image = recipeImageDraggable.Get()) image->grey = false;
    disabled = true;
}

// Also true while the panel is shrinking, because it is switched off only when that tween ends.
bool FactoryProcessingCard::RecipeInfoOpen() const {
    const engine::Object* info = recipeInfo.Get();
    return info && info->ActiveSelf();
}

void FactoryProcessingCard::OpenRecipeInfo() {
    engine::Object* info = recipeInfo.Get();
    if (!info) return;
    // Tells the end of an earlier closing tween to leave the panel on. It has to be set before the
    // panel is shown again.
    opening = true;
    // Set to zero before the panel is switched on, so it does not flash at full size before it
    // grows.
    info->transform().SetLocalScale(glm::vec3(0.0f));
    info->SetActive(true);
    engine::Tweens(*this)
        .Scale(info->transform(), recipeInfoDefaultScale_, kInfoSeconds)
        .SetEase(engine::Ease::InOutQuad);
    EventDataStr e;
    e.value = outputID;
    EventMonitor::Instance()->TriggerEvent(events::FactoryCardAsFirstChild, e);
}

void FactoryProcessingCard::CloseRecipeInfo(const EventDataStr& data) {
    // A card hears its own click too, since it sends the event to everyone; it must not close its
    // own info on it.
    if (data.value == outputID) return;
    CloseRecipeInfo();
}

void FactoryProcessingCard::CloseRecipeInfo() {
    engine::Object* info = recipeInfo.Get();
    if (!info || !info->ActiveSelf()) return;
    opening = false;
    // The tween's end may come after the card is gone, so it goes through a handle and checks
    // opening again at that time.
    engine::Handle<FactoryProcessingCard> self = *this;
    engine::Tweens(*this)
        .Scale(info->transform(), 0.0f, kInfoSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            FactoryProcessingCard* card = self.Get();
            if (card && !card->opening)
                if (engine::Object* i = card->recipeInfo.Get()) i->SetActive(false);
        });
}

// The index is the ingredient's place in the recipe, from 0. A place the recipe does not have is
// ignored, as is a tap while the chain info is already open; the tap sound plays in either case.
void FactoryProcessingCard::OpenInfoModal(std::int32_t index) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (ModalMonitor::Instance()->IsModalOpenByName("ChainInfoModal") || !config) return;
    const auto& inputs = config->factoryConfig->inputs;
    if (index < 0 || index >= static_cast<std::int32_t>(inputs.size())) return;
    const std::string id = inputs[static_cast<std::size_t>(index)].inputID.value_or("");
    const ItemFamily family = ItemManager::GetFamily(id);
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(family);
    const ItemConfig* level = LevelOf(id);
    Nodes::TaskItemInfo info;
    info.itemID = ItemManager::GetItemID(family, ItemManager::GetOrderInChain(id));
    // The item may have no level entry or no name in the config; the info then opens with an empty
    // name.
    info.itemName = level && level->itemName ? *level->itemName : "";
    info.orderInChain = ItemManager::GetOrderInChain(id);
    info.itemType = chain ? chain->itemType : ItemType::None;
    info.family = family;
    drawer_calls::OpenChainInfoModal(info);
}

// Touches.

void FactoryProcessingCard::OnPointerClick(engine::PointerEventData&) {
    if (FactoryModal::isDragging) return;
    EventDataStr e;
    e.value = outputID;
    // Sent before opening, so that the other cards start closing their info first.
    EventMonitor::Instance()->TriggerEvent(events::FactoryCardClick, e);
    if (!RecipeInfoOpen()) OpenRecipeInfo();
}

void FactoryProcessingCard::OnPointerDown(engine::PointerEventData&) {
    EventDataStr e;
    e.value = outputID;
    EventMonitor::Instance()->TriggerEvent(events::DisplayFactoryCardInfo, e);
}

void FactoryProcessingCard::OnBeginDrag(engine::PointerEventData&) {
    EventDataStr e;
    e.value = outputID;
    // Refresh leaves this flag set, so after Initialize a drag does the same as a tap: the others
    // close and this card's info opens.
    if (disabled) {
        EventMonitor::Instance()->TriggerEvent(events::FactoryCardClick, e);
        if (!RecipeInfoOpen()) OpenRecipeInfo();
        return;
    }
    if (FactoryModal::isDragging) return;
    EventMonitor::Instance()->TriggerEvent(events::FactoryCardClick, e);
    if (engine::UiImage* mark = available.Get()) mark->color.a = 0.0f;
    if (!RecipeInfoOpen()) OpenRecipeInfo();
    FactoryModal::isDragging = true;
    dragActive = true;
    engine::UiImage* drag = recipeImageDraggable.Get();
    engine::Object* grand = object().Parent() ? object().Parent()->Parent() : nullptr;
    if (!drag || !grand) return;
    const glm::vec3 at = recipeImage ? recipeImage->transform().Position() : drag->transform().Position();
    drag->object().SetParent(grand, true);
    drag->object().SetAsLastSibling();
    drag->transform().SetPosition(at);
    engine::Tweens(*this).Scale(drag->transform(), parentScale_ * kDragGrow, kDragGrowSeconds);
}

void FactoryProcessingCard::OnDrag(engine::PointerEventData& e) {
    if (!dragActive) return;
    engine::UiImage* drag = recipeImageDraggable.Get();
    if (!drag) return;
    const engine::Canvas* canvas = engine::CanvasOf(object());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The pointer's delta is in screen pixels and the anchored position in canvas units: at a
    // scale of 1.5, a move of 30 pixels shifts the picture by 20.
    drag->transform().SetAnchoredPosition(drag->transform().AnchoredPosition() + e.delta / scale);
}

void FactoryProcessingCard::OnEndDrag(engine::PointerEventData&) {
    // The end of a drag this card did not start must not clear the shared flag.
    if (!dragActive) return;
    FactoryModal::isDragging = false;
    dragActive = false;
    if (engine::UiImage* mark = available.Get()) mark->color.a = 1.0f;
    engine::UiImage* drag = recipeImageDraggable.Get();
    if (!drag) return;
    // The parent is set back first, because the anchored position that follows is relative to it.
    drag->object().SetParent(&object(), false);
    drag->object().SetAsFirstSibling();
    if (engine::UiImage* image = recipeImage.Get())
        drag->transform().SetAnchoredPosition(image->transform().AnchoredPosition());
    drag->transform().SetLocalScale(parentScale_);
}
