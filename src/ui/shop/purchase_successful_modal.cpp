/*
 * Shows which gem pack was bought and lets the player leave once, by the button or the back key,
 * with both ways ending in OnClickContinue.
 */
#include "ui/shop/purchase_successful_modal.h"

#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

void PurchaseSuccessfulModal::Initialize(std::int32_t gemPackId, GameCurrency /*type*/) {
    if (UiBurst* burst = gemEffect.Get()) {
        burst->Stop();
        burst->object().SetActive(false);
    }
    // Arms Continue for this opening; OnClickContinue clears it, so a reused modal would ignore
    // the button without this.
    clicked = true;
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) gemsShopConfig = configs->GetShopConfig(ShopSection::Gems);
    if (engine::Label* amount = value.Get()) {
        // Cleared first, so an id that matches no option's order shows no amount instead of the
        // last purchase's.
        amount->text.clear();
        if (gemsShopConfig)
            for (const ShopOption& option : gemsShopConfig->shopOptions)
                if (option.order == gemPackId) {
                    amount->text = std::to_string(option.value);
                    break;
                }
        amount->style.color = gemColor;
    }
    // Pack 2 takes gemPacks[1]. An id of 0 wraps to a huge index, and the checks below then leave
    // the picture as it was.
    const auto pack = static_cast<std::size_t>(gemPackId - 1);
    if (engine::UiImage* picture = image.Get(); picture && gemPackId >= 1 && pack < gemPacks.size())
        picture->sprite = engine::SpriteRef(gemPacks[pack]);
}

void PurchaseSuccessfulModal::OnClickContinue() {
    if (!clicked) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::GemsShopAnim);
    CloseModal(false);
    clicked = false;
}

// Goes through OnClickContinue instead of just closing, so the back key sets off the gem animation
// too.
void PurchaseSuccessfulModal::OnBackBtn(const EventData* /*data*/) {
    ModalMonitor* modals = ModalMonitor::Instance();
    if (modals && modals->IsTopModal(*this) && !IsStubborn()) OnClickContinue();
}
