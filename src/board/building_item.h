#pragma once
// Base of every building object on the town land: the view of one BuildingData. The board model makes each one
// from its section's template, links it to its record and calls Initialize; houses and communities are this class
// as it stands, crop fields and factories derive from it.
//
// A building covers a rectangle of land cells (its footprint) from its origin cell, shows its finished look or its
// building site, a popup with its name, what it adds to the town and, while it is being built, the time left and a
// skip button. Its construction counts down on the game clock; a tap on a finished building installs it and pays
// its rewards. In move mode it is lifted above the items, its footprint shows green where it may stand and red
// where it may not, and the board scene's edit screen confirms or cancels it.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building_data.h"
#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "player/cell.h"

class UserData;

enum class HouseType { Normal = 0, Dummy = 1 };

class BuildingItem : public GameComponent,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    static constexpr const char* kItemsLayer = "Items";
    static constexpr const char* kHoverLayer = "ItemsHover";
    static constexpr const char* kBuildingsTag = "Buildings";
    static constexpr float kPopupSeconds = 0.3f;
    static constexpr float kInstallVolume = 0.65f;
    static constexpr float kSkipVolume = 0.65f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kLongPressDelay = 0.2f;  // a placed building waits this long before the arrows come
    static constexpr float kArrowStep = 0.1f;       // seconds between the arrows of a long press
    static constexpr float kEdgePanStep = 0.03f;    // world units the camera moves per frame at a screen edge
    // The first cottage is the tutorial's: it stands finished this many seconds after it is placed.
    static constexpr float kFirstHouseSeconds = 3.0f;

    // A template for the copies of one base tile, made under its parent.
    using TileTemplate = std::function<engine::Object&(engine::World&, engine::Object& parent)>;

    // Set by the template. A `Dummy` is a fixed decoration of the scene: it stands on `buildingCellPosition` with
    // the look and name of the kind `dummySectionID`, `dummyBuildingID`, has no record, takes no land and sets
    // itself up when it starts; a tap shows its info popup.
    HouseType houseType = HouseType::Normal;
    std::int32_t dummySectionID = 0, dummyBuildingID = 0;
    engine::Handle<engine::SortingGroup> containerGroup;  // the whole building; "ItemsHover" in move mode
    engine::Handle<engine::Object> buildingParent;        // the finished look; takes the touches
    engine::Handle<engine::SpriteRenderer> buildingSprite;
    engine::Handle<engine::SpriteRenderer> foundationSprite;  // optional: the stone rim the building stands in
    engine::Handle<engine::Object> ucBuildingParent;          // the building site, while it is being built
    engine::Handle<engine::SpriteRenderer> ucBuildingSprite;
    engine::Handle<engine::SpriteRenderer> buildCompleteNotif;     // optional: shown while it waits to be installed
    engine::Handle<engine::UiImage> buildInProgressIcon;           // its parent is the small progress marker
    std::array<engine::Handle<engine::SpriteRenderer>, 4> arrows;  // the long press; their parent is the group
    TileTemplate redTile, greenTile, blackTile, whiteTile;
    engine::Handle<engine::Object> redTileParent, greenTileParent, blackTileParent, whiteTileParent;
    engine::Handle<engine::Object> direction_left, direction_right, direction_top, direction_bottom;
    engine::Handle<engine::Label> buildTimerText;
    engine::Handle<engine::Label> buildSkipCost;
    engine::Handle<engine::Label> buildSkipFree;
    engine::Handle<WorldUIScaler> buildPopup;
    engine::Handle<engine::Object> buildPopupRect;
    engine::Handle<engine::Object> buttonObject;
    engine::Handle<engine::Object> middleSection1;
    engine::Handle<engine::Label> buildingName;
    engine::Handle<engine::Object> popCapIcon;
    engine::Handle<engine::Label> popCount;
    engine::Handle<engine::ParticleSystem> buildCompleteEffect1, buildCompleteEffect2;

    // The record and the place, set by the board model.
    std::shared_ptr<BuildingData> buildingData;  // the record; it points back through its buildingItem
    Cell buildingCellPosition{0};                // the footprint's origin
    bool exists = false;  // placed for good; false while the player is still choosing where it goes

    // Run-time state.
    bool touchEnabled = false;  // a touch began on this building and has not ended
    bool clickEnabled = false;  // the current touch may still count as a tap
    bool editEnabled = false;   // in move mode
    bool isDragging = false;
    std::int32_t tilesX = 0, tilesY = 0, baseTilesCount = 0;
    Cell editPos{0};  // the origin it would take, in move mode
    std::vector<engine::Handle<engine::Object>> greenTiles, redTiles, blackTiles, whiteTiles;
    glm::vec3 lastDragPosition{0.0f};  // screen pixels, z 0
    glm::vec3 panDirection{0.0f};
    glm::vec3 screenCenter{0.0f};
    Cell prevDragPosition{0};
    glm::vec3 hDelta{0.0f, 0.1f, 0.0f};  // the lift in move mode
    const BuildingType* buildingType = nullptr;
    float buildTimeLeft = 0.0f;       // seconds; 0 when nothing is being built
    double lastMinimized = 0.0;       // real seconds at the last pause of the app; 0 until the first
    std::optional<Cell> nearestTile;  // the board cell on which the building's products appear

    // Set-up once the board model has linked the record, the cell and `exists`.
    virtual void Initialize();

    // Footprint. The cells from an origin, in footprint order (x outer, y inner).
    glm::ivec2 Extents() const;
    std::vector<Cell> Footprint(Cell origin) const;
    void SetBuildingLandData(Cell target);
    void ClearBuildingLandData();
    // Whether every cell from `editPos` is town land, empty or this building's own.
    bool CheckAvailability() const;
    void SetBaseTiles(Cell tempPos, bool isEditMode);
    void DisableBaseTiles();
    void ToggleWhiteTiles(bool open);
    void SetBuildPopupPosition();

    // Products: the board cell nearest the building that is empty or holds an unlocked item, and making room on it.
    virtual Cell GetNearestTile();
    void EmptyNearestTile();
    void EmptyTile(Cell tile);

    // Animated showing and hiding, for the popups of this building and of its kinds.
    void SetActiveWithScale(engine::Object& obj, glm::vec3 defScale, bool setActive, std::function<void()> callback);
    void ShowPopup(WorldUIScaler& wuis);
    void HidePopup(WorldUIScaler& wuis);

    // "house_cosy", "comm_village", ...: the building's name in analytics events.
    std::string GetEntityNameForAnalyticsEvent() const;
    // "prod_bakery", ...: whatever the section, the name that the events of its products carry (making, skips).
    std::string ProductionEntityName() const;

    // Touches.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // A tap: the popup, the install, or what a kind does with it.
    void Tap();
    virtual void OnClickItem();
    virtual void OnTapOutside();
    virtual void OnTapOtherItem(const EventDataBuilding& e);

    // Construction.
    virtual void OnCreate();  // the first confirmed placement
    engine::Routine StartBuildingTimer();
    void SkipBuildTimer();
    void SetBuildPopup(bool open);
    bool PopupOpen() const;
    virtual void UnlockOnBuildComplete();
    virtual void OnBuildingUnlock() {}
    virtual void CheckForTutorialOnFreeSkip();
    bool UnderConstruction() const { return buildTimeLeft > 0.0f; }
    bool WaitingToInstall() const;

    // Move mode.
    void StartEdit();
    engine::Routine EnteringEditMode();
    void StopEnteringEditMode();
    engine::Routine PanOnEdges();
    // Leaves move mode: back to its cell (`putback`), or onto the cell it was moved to when that is free.
    virtual void CloseEditMode(bool putback);
    // False when the cells are taken; otherwise writes them and leaves move mode.
    virtual bool ConfirmEdit();

    // Looks in and out of move mode, which kinds may change.
    virtual void SetBuildingSprite();
    virtual void SetColliders();
    virtual void HideWhileEdit() {}
    virtual void UnhideAfterEdit() {}
    virtual void SetTagForEdit();
    virtual void SetTagForNonEdit();
    virtual void SetSortingOrderForEdit();
    virtual void SetSortingOrderForNonEdit();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    UserData& User() const;
    glm::vec3 CellWorld(Cell cell) const;
    void Install();
    // Name and population gain of the kind in the popup.
    void ShowKindInPopup();
    void InitializeDummy();
    // The building site in place of the finished picture, or the picture again.
    void ShowSite(bool show);
    void PlayEditSquash(bool entering);
    void ClearEditFlags();
    void RunCompletionTutorialChecks();
    void RunInstallTutorialChecks();
    bool FirstOf(std::int32_t section, std::int32_t building) const;
    void ReportInstallTime(float secondsLeft);
    Cell CellUnder(glm::vec2 screen) const;

    engine::Handle<engine::Camera> cam;
    engine::Sequence onClickSeq, editStartSeq;
    bool longPressRunning = false;
    glm::vec3 buildingDefaultScale{1.0f}, ucBuildingDefaultScale{1.0f}, buildPopupScale{1.0f},
        buildInProgressIconScale{1.0f}, particleScale{1.0f};
    glm::vec3 buildingRestPosition{0.0f}, ucBuildingRestPosition{0.0f};
};
