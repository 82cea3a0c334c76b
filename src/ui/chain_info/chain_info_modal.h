#pragma once
// What an item's chain holds and where its items come from: one or two rows of the chain's levels (the levels
// not yet seen grey, with a question mark), the producer that makes them and the building that makes the
// producer, with a button that visits the building or finds it in the store. A consumable shows its worth.
// Where an item has no producer, or its producer no building, that part stays hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "config/merge_chain_config.h"
#include "core/events/event_payloads.h"
#include "core/modals/base_modal.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "orders/task_item_info.h"
#include "ui/chain_info/chain_item_tile.h"

class ChainInfoModal : public BaseModal {
public:
    static constexpr const char* kProduces = "Produces ";
    static constexpr const char* kChain = " Chain";
    static constexpr const char* kVisit = "Visit ";
    static constexpr const char* kFindInStore = "Find In Store";
    static constexpr const char* kTypeFailed = "Item Type Failed !";
    static constexpr float kScrollbarSize = 0.57f;
    static constexpr glm::vec2 kCropFieldSize{100.0f, 100.0f};
    static constexpr glm::vec2 kBuildingSize{150.0f, 150.0f};
    static constexpr std::int32_t kFarmLevel = 3;
    static constexpr glm::vec3 kVisitLift{0.0f, 1.66f, 0.0f};
    static constexpr float kVisitSeconds = 0.3f;
    static constexpr float kVisitZoom = 3.0f;

    // Set on the template; the parts marked optional may be missing from a layout.
    engine::Handle<engine::Label> header;
    engine::Handle<engine::Object> noSpawnMsg, lockedMsg;
    engine::Handle<engine::Object> msg;  // optional
    engine::Handle<engine::Label> SecondaryMessage;
    std::vector<engine::Handle<ChainItemTile>> tiles, tiles2;
    std::vector<engine::Handle<engine::UiImage>> foundInSprites;
    std::string defaultImage;
    engine::Handle<engine::Object> leftViewForSpawners;
    engine::Handle<engine::UiImage> autoProducerSpawnerSprite;
    engine::Handle<engine::Label> producerName;
    engine::Handle<engine::Object> foundIn;
    engine::Handle<engine::Object> factoryContainer;  // optional
    engine::Handle<engine::Object> spawns;            // optional; only ever hidden
    engine::Handle<engine::UiImage> factoryImage;
    engine::Handle<engine::Label> factoryName, visitText;
    engine::Handle<engine::UiImage> visitButtonImage;
    engine::Handle<engine::Label> producerDescription, chainName, chainName2;  // optional
    engine::Handle<engine::Scrollbar> scrollbar;                               // optional
    engine::Handle<engine::Object> secondRow;                                  // the second row with its title
    float tilePitch = 76.0f;  // design pixels from one tile's middle to the next; a row stands centred

    std::vector<std::string> itemsPresentTasks;
    std::int32_t buildingSectionID = 0, buildingID = 0;
    EventDataBasicItemInfo producerItemInfoData;

    void Initialize(Nodes::TaskItemInfo info, bool clickedOnProducer);
    void ShowInfo(const EventDataBasicItemInfo& payload);
    void SetFactorySprite(ItemFamily producerFamily);
    void SetSpawnerSprite(ItemFamily producerFamily);
    void OnClickVisitButton();
    void OnClickProducer();
    void Test();

protected:
    void OnEnable() override;

private:
    bool Seen(const std::string& id) const;
    void ResetRow(const std::vector<engine::Handle<ChainItemTile>>& row);
    void FillRow(const std::vector<engine::Handle<ChainItemTile>>& row, const ChainConfig& chain,
                 const std::string& shownID, bool secondRow);
    void HideMessages();

    bool hasBuilding_ = false;  // the building part has a building to show
};
