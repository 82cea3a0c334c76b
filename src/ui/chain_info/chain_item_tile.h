#pragma once
// One level of a row of the chain-info modal: its picture, a question mark while the level is not yet seen, and a
// frame while it is the level shown. A tap shows that level; the top level of a chain that turns into a producer
// opens that producer's chain.
#include <cstdint>
#include <string>

#include "config/item_family.h"
#include "core/item_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

class ChainItemTile : public engine::Component {
public:
    static constexpr float kTapVolume = 0.27f;

    // Set on the template.
    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::Object> question;
    engine::Handle<engine::Object> baseBg;
    engine::Handle<engine::Object> selected;

    std::string itemID;
    ItemFamily family = ItemFamily::None;
    std::int32_t orderInChain = 0;
    ItemType itemType = ItemType::None;

    void Initialize(const std::string& itemId, ItemFamily itemFamily, std::int32_t itemOrderInLayer, ItemType itemTyp);
    void OnClickItem();
};
