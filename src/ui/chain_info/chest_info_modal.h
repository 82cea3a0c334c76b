#pragma once
// What a chest may hold: its name and picture, how long it takes to open, and the pictures of every item its
// contents can be, as many as the modal has frames for.
#include <cstdint>
#include <string>
#include <vector>

#include "config/item_family.h"
#include "core/modals/base_modal.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"

class ChestInfoModal : public BaseModal {
public:
    static constexpr const char* kItems = " item(s)";
    static constexpr float kScrollSeconds = 0.5f;

    // Set on the template.
    engine::Handle<engine::Label> chestName, itemsCount, openTimer;
    std::vector<engine::Handle<engine::UiImage>> items;  // each inside its own frame, the picture's parent
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::UiImage> chestImage;

    void Initialize(const std::string& chestItemID, ItemFamily chestFamily, std::int32_t chestOrderInChain);

private:
    engine::Tween scrolling_;
};
