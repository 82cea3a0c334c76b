#pragma once
// Thanks the player for a bought gem pack: the pack's picture and its gems, and a Continue button that closes
// the modal and sets off the shop's gem burst, once however often it or the back key is pressed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "config/economy_config.h"
#include "config/game_currency.h"
#include "core/modals/base_modal.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "ui/ui_burst.h"

class PurchaseSuccessfulModal : public BaseModal {
public:
    // Set on the template.
    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::Label> value;
    std::vector<std::string> gemPacks;  // pictures by pack order - 1
    engine::Handle<engine::Object> button;
    glm::vec4 gemColor{1.0f};
    engine::Handle<UiBurst> gemEffect;

    std::shared_ptr<const ShopConfig> gemsShopConfig;
    bool clicked = true;  // Continue is still to be handled

    void Initialize(std::int32_t gemPackId, GameCurrency type);
    void OnClickContinue();
    void OnBackBtn(const EventData* data) override;
};
