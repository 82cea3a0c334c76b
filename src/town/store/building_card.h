#pragma once
// One building kind's card in the store: its name, picture, price and what it does for the population, locked
// until a level allows it, owned once every allowed one stands, and a badge of how many more may be built. Its
// construct button checks the coins, the population and the allowance, takes the kind's next fixed cell and puts
// a new building there in move mode; the price is paid when the player confirms it.
#include <cstdint>
#include <memory>

#include "board/building_item.h"
#include "config/buildings_config.h"
#include "config/xp_level_config.h"
#include "core/events/game_component.h"
#include "core/ui/notif_anim.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class UserData;

class BuildingCard : public GameComponent {
public:
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kCameraZoom = 3.0f;
    static constexpr float kCapacityBarWidth = 110.0f;
    static constexpr float kPopulationBarWidth = 96.0f;
    static constexpr float kRequiredBarWidth = 85.0f;

    // Set by the template.
    engine::Handle<engine::UiImage> bgEnabled, bgDisabled;
    engine::Handle<engine::Label> buildingName;
    engine::Handle<engine::Label> buildingCounts;
    engine::Handle<engine::Object> popBar;  // the population area; its parent holds it and its icons
    engine::Handle<engine::Label> popText, popCount;
    engine::Handle<engine::Object> popCapBar, upArrow;
    engine::Handle<engine::Label> lockedMsg, ownedMsg;
    engine::Handle<engine::UiImage> buildingIcon;
    engine::Handle<engine::Object> infoButton, constructButton;
    engine::Handle<engine::Label> constructionCost;
    float disabledAlpha = 0.55f;
    engine::Handle<engine::UiImage> touchBlocker;
    engine::Handle<NotifAnim> notifAnim;
    float iconPosYMin = -15.0f;
    float iconPosYMax = 0.0f;
    engine::Handle<engine::UiImage> coinImage, buttonImage;

    std::shared_ptr<const BuildingsConfig> buildingsConfig;
    const BuildingType* buildingType = nullptr;
    std::int32_t sectionID = 0, buildingID = 0;
    UserData* user = nullptr;
    std::shared_ptr<const BuildingCountsByLevel> unlockInfo;
    std::int32_t maxAvailable = 0;  // how many the levels reached allow
    std::int32_t constructed = 0;   // how many stand
    std::int32_t notifCount = 0;
    std::shared_ptr<const FixedPositionsConfig> fpConfig;

    void Initialize(std::int32_t section, std::int32_t building);
    void Refresh();
    void CheckForTutorial();
    void TriggerTapOnConstructionButton();
    void DisableActivatedTutorials();
    void OnClickConstruct();
    void OnClickInfo() {}
    // The first building of the section being built, walking the kinds in the registry's order.
    static BuildingItem* GetBuidingInConstruction(std::int32_t section);

    // The cell the next building of this kind takes; none when the kind has no fixed cell left.
    std::optional<Cell> NextPosition() const;
    // Room left for people: the capacity less the population and the population being built.
    static std::int32_t FreePopulationRoom();

private:
    void MoveCameraTo(const BuildingItem& building);
    void Toast(const std::string& text);
};
