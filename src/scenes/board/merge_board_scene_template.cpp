#include "scenes/board/merge_board_scene_template.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/base_merge_item.h"
#include "board/board_templates.h"
#include "board/building_item.h"
#include "board/pan_lock.h"
#include "board/touch_monitor.h"
#include "core/theme/theme.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap_renderer.h"
#include "engine/ui/canvas.h"
#include "orders/orders_templates.h"
#include "orders/task_drawer_button.h"
#include "orders/task_list_drawer.h"
#include "scenes/board/merge_board_scene.h"
#include "scenes/board/town_scenery_template.h"
#include "town/town_templates.h"
#include "ui/hud/hud_template.h"
#include "ui/info_bar/info_bar.h"
#include "ui/info_bar/info_bar_fit.h"
#include "ui/info_bar/info_bar_templates.h"
#include "ui/info_bar/info_tab.h"
#include "ui/shop/shop_hud.h"
#include "ui/tutorial/tutorial_mask.h"
#include "ui/tutorial/tutorial_template.h"

namespace {

constexpr const char* kGroundLayer = "Ground";
constexpr const char* kBoardLayer = "Board";
constexpr const char* kBuildingsLayer = "Buildings";
constexpr const char* kCloudsLayer = "Clouds";
constexpr int kGrassKinds = 4;
constexpr float kPanLockSize = 72.0f;  // design pixels
constexpr float kPanelMargin = 16.0f;
// The reward queue stands at the board's right foot, above the pan lock, so its rewards hop onto the nearest cells.
constexpr glm::vec2 kRewardQueueAt{-64.0f, 260.0f};
constexpr glm::vec2 kShopAt{-172.0f, 64.0f};  // design pixels: beside the store button in the corner
constexpr float kShopClearance = 60.0f;       // from the shop button's middle to a little past its left side
constexpr float kPanLockAbove = 132.0f;       // design pixels: above the store button in the corner
constexpr float kRightColumn = 128.0f;        // design pixels from the right edge: the pan button and reward queue
constexpr float kEditButtonsAt = 140.0f;      // design pixels: the edit screen's buttons, clear of the info bar

// Back to front.
const std::vector<std::string> kSortingLayers{kGroundLayer,
                                              kBoardLayer,
                                              kBuildingsLayer,
                                              "Default",
                                              BaseMergeItem::kItemsLayer,
                                              "Particles",
                                              BaseMergeItem::kHoverLayer,
                                              kCloudsLayer};

engine::Tilemap& GridMap(engine::World& world, engine::Object& parent, std::string name, const BoardMap& map) {
    engine::Object& o = world.CreateObject(std::move(name), &parent);
    o.transform().SetLocalPosition({map.origin.x, map.origin.y, 0.0f});
    auto& tiles = o.Add<engine::Tilemap>();
    tiles.grid.cellSize = map.cellSize;
    return tiles;
}

// Grass over the whole ground, its four kinds scattered by a fixed hash so the meadow never looks tiled.
void Meadow(engine::Tilemap& ground, const BoardMap& map) {
    for (const Cell& c : map.GroundCells()) {
        const unsigned h = static_cast<unsigned>(c.x) * 73856093u ^ static_cast<unsigned>(c.y) * 19349663u;
        ground.SetTile(c, "town/ground/grass_" + std::to_string(1 + (h >> 4) % kGrassKinds));
    }
}

engine::Object& Point(engine::World& world, engine::Object& parent, std::string name, glm::vec2 at) {
    engine::Object& o = world.CreateObject(std::move(name), &parent);
    o.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return o;
}

}  // namespace

engine::Object& MergeBoardSceneTemplate(engine::World& world, const BoardMap& map) {
    world.GetSystem<engine::RenderSystem>().Layers().SetOrder(kSortingLayers);
    BoardCameraTemplate(world, map);

    engine::Object& root = world.CreateObject("MergeBoardScene");
    engine::Object& mapRoot = world.CreateObject("Map", &root);

    engine::Tilemap& ground = GridMap(world, mapRoot, "Ground", map);
    Meadow(ground, map);
    TownSceneryTemplate(world, mapRoot, ground, map);
    auto& groundRend = ground.object().Add<engine::TilemapRenderer>();
    groundRend.sortingLayer = kGroundLayer;

    engine::Tilemap& board = GridMap(world, mapRoot, "Board", map);
    auto& boardRend = board.object().Add<engine::TilemapRenderer>();
    boardRend.sortingLayer = kBoardLayer;

    std::array<engine::Handle<engine::Tilemap>, 4> frame;
    const std::array<const char*, 4> frameNames{"FrameFrontLeft", "FrameFrontRight", "FrameBackRight", "FrameBackLeft"};
    for (size_t side = 0; side < frame.size(); ++side) {
        engine::Tilemap& edge = GridMap(world, mapRoot, frameNames[side], map);
        auto& rend = edge.object().Add<engine::TilemapRenderer>();
        rend.sortingLayer = kBoardLayer;
        rend.sortingOrder = -1;
        frame[side] = edge;
    }

    engine::Tilemap& land = GridMap(world, mapRoot, "Land", map);
    for (const Cell& c : map.land) land.SetTile(c, "town/ground/grass_1");

    std::vector<engine::Handle<engine::Tilemap>> areas;
    engine::Object& areaRoot = world.CreateObject("Areas", &mapRoot);
    for (const MapArea& area : map.areas) {
        engine::Tilemap& cells = GridMap(world, areaRoot, "Area " + std::to_string(area.area), map);
        for (const Cell& c : area.cells) cells.SetTile(c, "items/board/tile_light");
        areas.emplace_back(cells);
    }

    engine::Object& buildings = world.CreateObject("Buildings", &mapRoot);
    buildings.SetTag("Buildings");
    // The houses of the old town that stand for good: each sets itself up from its kind when the scene starts.
    for (const MapDummyHouse& h : map.dummyHouses) {
        engine::Object& house = BuildingItemTemplate(world);
        house.SetName("OldHouse");
        house.SetParent(&buildings, false);
        BuildingItem& item = *house.Get<BuildingItem>();
        item.houseType = HouseType::Dummy;
        item.dummySectionID = h.sectionID;
        item.dummyBuildingID = h.buildingID;
        item.buildingCellPosition = h.cell;
    }
    engine::Object& items = world.CreateObject("Items", &mapRoot);

    engine::Object& marker = world.CreateObject("Selection", &items);
    auto& markerRend = marker.Add<engine::SpriteRenderer>();
    markerRend.sprite = "items/board/select";
    markerRend.sortingLayer = kBoardLayer;
    markerRend.sortingOrder = 1;
    marker.SetActive(false);

    DuplicateBubbleVisual bubble = DuplicateBubbleVisualTemplate(world, items);

    std::vector<engine::Handle<engine::Object>> clouds;
    engine::Object& cloudRoot = world.CreateObject("Clouds", &mapRoot);
    for (const MapArea& area : map.areas) clouds.emplace_back(CloudAnimTemplate(world, cloudRoot, area, map));

    TruckTemplate(world, mapRoot, map);

    engine::Object& walkIn = world.CreateObject("WalkIn", &mapRoot);
    std::vector<engine::Handle<engine::Object>> starts, ends, parents;
    for (size_t i = 0; i < map.walkIn.size(); ++i) {
        const std::string n = std::to_string(i);
        starts.emplace_back(Point(world, walkIn, "Start " + n, map.walkIn[i].start));
        ends.emplace_back(Point(world, walkIn, "End " + n, map.walkIn[i].end));
        parents.emplace_back(Point(world, walkIn, "Customer " + n, map.walkIn[i].end));
    }

    // The interface: panels along the top, right and left edges.
    engine::Object& ui = world.CreateObject("Canvas", &root);
    ui.SetTag("Canvas");
    ui.Add<engine::Canvas>();
    engine::Object& top = theme::Fill(ui, "TopUI");
    engine::Object& right = theme::Fill(ui, "RightUI");
    engine::Object& left = theme::Fill(ui, "LeftUI");
    for (engine::Object* panel : {&top, &right, &left}) panel->SetTag("NoTouch");
    engine::Object& hud = BuildHud(world, top);

    theme::ThemedButton lock = theme::Button(
        right, "PanLock", theme::ButtonColor::Gold,
        {glm::vec2(kPanLockSize), {-kPanelMargin - kPanLockSize * 0.5f, kPanLockAbove + kPanLockSize * 0.5f}, {1, 0}});
    lock.label.text = "";
    engine::Object& icon = theme::Fill(lock.object, "Icon", 12.0f);
    auto& iconImage = icon.Add<engine::UiImage>();
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    auto& panLock = lock.object.Add<PanLock>();
    panLock.panIconButton = iconImage;
    lock.press.onClick.push_back([&panLock] { panLock.OnClick(); });

    ShopHUD& shopButton = BuildShopButton(right, kShopAt, {1, 0});
    InfoTab& infoTab = BuildInfoTab(world, right);
    // The info bar stands under the left panel, which it keeps clear of (below).
    InfoBar& infoBar = BuildInfoBar(world, ui);
    infoBar.object().SetSiblingIndex(left.SiblingIndex());
    RewardQueueTemplate(world, right, kRewardQueueAt, {1, 0});

    engine::Object& population = PopulationInfoTemplate(world, top);
    OrdersDrawer orders = BuildOrdersDrawer(world, left);
    // The bar keeps clear of the shop's corner, and of the drawer while it is open.
    if (InfoBarFit* fit = infoBar.object().Get<InfoBarFit>()) {
        fit->clearRight = -kShopAt.x + kShopClearance;
        fit->panel = orders.drawer.object().Find("Shown");
        // Where the bottom row beside the drawer is too short, the bar rises over the open truck button and the pan
        // button, and stops short of the right column.
        const float truckTop = orders.button.openPos.y + orders.button.object().transform().Rect().size.y * 0.5f;
        fit->riseTo = std::max(kPanLockAbove + kPanLockSize, truckTop) + kPanelMargin * 0.5f;
        fit->clearRightRisen = kRightColumn;
    }
    // The XP meter slides aside with the truck button while the drawer is open: it stands in a holder whose x is the
    // button's, so that what moves the button moves the meter alike.
    if (engine::Object* xp = hud.Find("XpHUD"); xp && xp->Parent()) {
        const float closedX = orders.button.closePos.x;
        engine::Object& slide = theme::Place(*xp->Parent(), "XpSlide", {{0.0f, 0.0f}, {closedX, 0.0f}, {0.0f, 1.0f}});
        xp->SetParent(&slide, false);
        xp->transform().SetAnchoredPosition(xp->transform().AnchoredPosition() - glm::vec2(closedX, 0.0f));
        orders.button.xpHudRect = slide;
        // Beside an open panel the meter keeps clear of the counters' row, the population bar and the sound button.
        MeterAside& aside = orders.button.meterAside;
        aside.holder = slide;
        for (const char* part : {"EnergyHUD", "EnergyHUD/IconBase", "EnergyHUD/Refill", "CoinsHUD", "CoinsHUD/IconBase",
                                 "GemsHUD", "GemsHUD/IconBase"})
            if (engine::Object* o = hud.Find(part)) aside.row.emplace_back(o);
        aside.population = &population;
        if (const engine::Transform* holder = population.transform().Parent())
            aside.populationHome = holder->AnchoredPosition();
        if (engine::Object* sound = hud.Find("Sound")) aside.keepClear.emplace_back(sound);
    }
    TownTemplate(world, mapRoot, ui, map);
    RewardFlightsTemplate(world, ui, hud);

    // The frame of a building's edit mode, with its confirm and cancel buttons.
    // While an install step waits, the mask darkens the screen and the building under it, and takes every touch
    // but the confirm button's, which lies above it.
    engine::Object& edit = theme::Fill(ui, "EditMode");
    theme::ThemedButton cancel =
        theme::Button(edit, "Cancel", theme::ButtonColor::Gold, {{140, 64}, {-90, kEditButtonsAt}, {0.5f, 0}});
    theme::Localise(cancel.label, "close");
    engine::Object& mask = TutorialMaskTemplate(edit, "Mask").object();
    theme::ThemedButton confirm =
        theme::Button(edit, "Confirm", theme::ButtonColor::Green, {{140, 64}, {90, kEditButtonsAt}, {0.5f, 0}});
    theme::Localise(confirm.label, "ok");
    edit.SetActive(false);

    auto& scene = root.Add<MergeBoardScene>();
    scene.tilemap = board;
    scene.landTilemap = land;
    scene.boardFrame = frame;
    scene.unlockedTilemaps = areas;
    scene.lockedTilemaps = clouds;
    scene.mergeItemsLayer = items;
    scene.buildingsLayer = buildings;
    scene.selectObject = marker;
    scene.duplicateBubble = bubble.object;
    scene.duplicateBubbleAnimator = bubble.animator;
    scene.topUI = {top};
    scene.coinsHUD = hud.Find("CoinsHUD");
    scene.storeButton = hud.Find("StoreHUD");
    scene.rightUI = {right};
    scene.leftUI = {left};
    scene.panLock = lock.object;
    scene.shop = &shopButton.object();
    scene.infoTab = &infoTab.object();
    scene.populationInfo = population;
    scene.truckButton = orders.button.object();
    scene.editModeScreen = edit;
    scene.editModeMask = mask;
    scene.editModeConfirmBtn = confirm.object;
    scene.walkInStartPos = starts;
    scene.walkInEndPos = ends;
    scene.walkInParent = parents;
    cancel.press.onClick.push_back([&scene] { scene.CloseEditMode(); });
    confirm.press.onClick.push_back([&scene] { scene.ConfirmEdit(); });
    TutorialTemplate(world, root, ui, {scene.storeButton, scene.truckButton, starts, ends, parents});
    return root;
}
