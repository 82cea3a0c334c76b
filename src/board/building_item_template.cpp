#include <string>

#include "board/board_templates.h"
#include "core/theme/countdown_text.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace {

// World art is drawn at 160 units to one world unit; a building stands on its foundation's top.
constexpr glm::vec3 kOnFoundation{0.0f, 0.1f, 0.0f};
// The popup is laid out in design pixels; this many world units to a pixel at the camera's base size.
constexpr float kPopupScale = 0.0085f;
constexpr float kPopupMinScale = 0.006f;
constexpr float kPopupMaxScale = 0.016f;
constexpr float kBaseZoom = 3.0f;
constexpr glm::vec2 kPopupSize{250.0f, 190.0f};
constexpr glm::vec2 kPanelLift{0.0f, 150.0f};  // design pixels above the footprint's middle, over the roofs
constexpr glm::vec2 kMarkerSize{64.0f, 64.0f};
constexpr glm::vec4 kGreenTile{0.42f, 0.86f, 0.3f, 0.75f};
constexpr glm::vec4 kRedTile{0.95f, 0.3f, 0.25f, 0.75f};
constexpr glm::vec4 kBlackTile{0.2f, 0.12f, 0.08f, 0.35f};
constexpr float kArrowSpread = 0.35f;
// A base tile is drawn a little larger than its cell, so that its colour shows round the foundation above it.
constexpr float kTileGrow = 1.14f;

BuildingItem::TileTemplate TintedTile(glm::vec4 tint, int order) {
    return [tint, order](engine::World& world, engine::Object& parent) -> engine::Object& {
        engine::Object& tile = world.CreateObject("Tile", &parent);
        engine::Object& face = world.CreateObject("Face", &tile);
        face.transform().SetLocalScale(glm::vec3(kTileGrow, kTileGrow, 1.0f));
        auto& rend = face.Add<engine::SpriteRenderer>();
        rend.sprite = "items/board/tile_light";
        rend.color = tint;
        rend.sortingLayer = BuildingItem::kItemsLayer;
        rend.sortingOrder = order;
        return tile;
    };
}

engine::Object& Part(engine::World& world, engine::Object& parent, const char* name) {
    return world.CreateObject(name, &parent);
}

// The sparks and leaves thrown up when a finished building is opened.
void SetUpInstallBurst(engine::ParticleSystem& burst, const char* sprite, int count) {
    burst.sprite = sprite;
    burst.sortingLayer = BuildingItem::kHoverLayer;
    engine::ParticleSettings& s = burst.Settings();
    s.duration = 1.0f;
    s.looping = false;
    s.playOnAwake = false;
    s.lifetime = {0.7f, 1.3f};
    s.speed = {1.5f, 3.2f};
    s.size = {0.14f, 0.3f};
    s.rotation = {0.0f, 180.0f};
    s.angularVelocity = {-200.0f, 200.0f};
    s.color = {{1.0f, 0.97f, 0.75f, 1.0f}, {1.0f, 0.82f, 0.3f, 1.0f}};
    s.gravity = {0.0f, -3.5f};
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.6f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.75f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
}

}  // namespace

BuildingParts AddBuildingParts(engine::World& world, engine::Object& root, BuildingItem& building) {
    auto& group = root.Add<engine::SortingGroup>();
    group.sortingLayer = BuildingItem::kItemsLayer;
    group.depthByY = true;

    // The tiles under the building in move mode: the outline of its footprint, green where it may stand, red where
    // it may not.
    engine::Object& blackParent = Part(world, root, "BlackTiles");
    engine::Object& greenParent = Part(world, root, "GreenTiles");
    engine::Object& redParent = Part(world, root, "RedTiles");

    // The finished look: the foundation and the building on it.
    engine::Object& body = Part(world, root, "Building");
    body.SetTag(BuildingItem::kBuildingsTag);
    body.Add<engine::SortingGroup>().sortingLayer = BuildingItem::kItemsLayer;
    engine::Object& foundation = Part(world, body, "Foundation");
    auto& foundationRend = foundation.Add<engine::SpriteRenderer>();
    foundationRend.sortingLayer = BuildingItem::kItemsLayer;
    engine::Object& picture = Part(world, body, "Sprite");
    picture.transform().SetLocalPosition(kOnFoundation);
    auto& pictureRend = picture.Add<engine::SpriteRenderer>();
    pictureRend.sortingLayer = BuildingItem::kItemsLayer;
    pictureRend.sortingOrder = 1;

    // The building site, shown while it is being built.
    engine::Object& site = Part(world, root, "UnderConstruction");
    site.Add<engine::SortingGroup>().sortingLayer = BuildingItem::kItemsLayer;
    engine::Object& sitePicture = Part(world, site, "Sprite");
    auto& siteRend = sitePicture.Add<engine::SpriteRenderer>();
    siteRend.sortingLayer = BuildingItem::kItemsLayer;
    siteRend.sortingOrder = 2;

    // The gold check over a finished building that waits for its opening tap.
    engine::Object& ready = Part(world, root, "Ready");
    auto& readyRend = ready.Add<engine::SpriteRenderer>();
    readyRend.sprite = "items/board/check";
    readyRend.sortingLayer = BuildingItem::kHoverLayer;

    // The four arrows of a long press, round the far corner.
    engine::Object& arrowGroup = Part(world, root, "Arrows");
    std::array<engine::Handle<engine::SpriteRenderer>, 4> arrows;
    const glm::vec3 arrowAt[4] = {
        {kArrowSpread, 0, 0}, {0, kArrowSpread, 0}, {-kArrowSpread, 0, 0}, {0, -kArrowSpread, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::Object& arrow = Part(world, arrowGroup, "Arrow");
        arrow.transform().SetLocalPosition(arrowAt[i]);
        arrow.transform().SetLocalEuler({0.0f, 0.0f, 90.0f * static_cast<float>(i)});
        arrow.transform().SetLocalScale(glm::vec3(0.004f));
        auto& rend = arrow.Add<engine::SpriteRenderer>();
        rend.sprite = "ui/icons/arrow";
        rend.sortingLayer = BuildingItem::kHoverLayer;
        arrows[static_cast<std::size_t>(i)] = rend;
    }

    engine::Object& left = Part(world, root, "EdgeLeft");
    engine::Object& right = Part(world, root, "EdgeRight");
    engine::Object& top = Part(world, root, "EdgeTop");
    engine::Object& bottom = Part(world, root, "EdgeBottom");

    // The build popup: a small world panel with the name, what the building adds and, while it is being built, the
    // time left and the skip button.
    engine::Object& popupRoot = Part(world, root, "BuildPopup");
    popupRoot.transform().SetLocalScale(glm::vec3(kPopupScale, kPopupScale, 1.0f));
    popupRoot.transform().SetSizeDelta(kPopupSize);
    auto& canvas = popupRoot.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BuildingItem::kHoverLayer;
    auto& scaler = popupRoot.Add<WorldUIScaler>();
    scaler.uiObj = popupRoot.transform();
    scaler.baseZoom = kBaseZoom;
    scaler.minScale = glm::vec3(kPopupMinScale);
    scaler.maxScale = glm::vec3(kPopupMaxScale);

    engine::Object& panel = theme::Place(popupRoot, "Panel", {kPopupSize, kPanelLift});
    theme::Panel(panel);
    engine::Label& name = theme::Text(panel, "Name", theme::TextRole::Number, {{220, 36}, {0, -28}, {0.5f, 1.0f}});
    engine::Object& gainRow = theme::Place(panel, "Gain", {{160, 34}, {0, 28}, {0.5f, 0.0f}});
    engine::Object& capIcon = theme::Place(gainRow, "CapIcon", {{30, 30}, {-40, 0}});
    auto& capImage = capIcon.Add<engine::UiImage>();
    capImage.sprite = "ui/icons/people";
    engine::Label& gain = theme::Text(gainRow, "Count", theme::TextRole::Number, {{80, 30}, {20, 0}});

    engine::Object& middle = theme::Place(panel, "Middle", {{230, 90}, {0, 4}});
    engine::Object& clock = theme::Place(middle, "Clock", {{28, 28}, {-88, 22}});
    clock.Add<engine::UiImage>().sprite = "ui/icons/clock";
    engine::Label& timer = theme::CountdownText(middle, "Timer", {{150, 30}, {16, 22}});
    theme::ThemedButton skip = theme::Button(middle, "Skip", theme::ButtonColor::Green, {{150, 48}, {0, -22}});
    skip.label.SetText("");
    engine::Label& cost = theme::Text(skip.object, "Cost", theme::TextRole::Button, {{60, 34}, {16, 2}});
    // The gem goes with the price, so that a free skip shows none.
    engine::Object& gemIcon = theme::Place(cost.object(), "Gem", {{28, 28}, {-44, 0}});
    gemIcon.Add<engine::UiImage>().sprite = "ui/icons/gem";
    engine::Label& free =
        theme::LocalisedText(skip.object, "Free", theme::TextRole::Button, {{130, 34}, {0, 2}}, "free");

    // The small dial shown over a building site while the popup is closed.
    engine::Object& marker = Part(world, root, "Progress");
    marker.transform().SetLocalScale(glm::vec3(kPopupScale, kPopupScale, 1.0f));
    marker.transform().SetSizeDelta(kMarkerSize);
    auto& markerCanvas = marker.Add<engine::Canvas>();
    markerCanvas.mode = engine::CanvasMode::World;
    markerCanvas.sortingLayer = BuildingItem::kHoverLayer;
    engine::Object& dialBack = theme::Place(marker, "Back", {kMarkerSize});
    dialBack.Add<engine::UiImage>().sprite = "ui/progress_frame";
    engine::Object& dial = theme::Place(marker, "Fill", {kMarkerSize - glm::vec2(10.0f)});
    auto& fill = dial.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.0f;

    engine::Object& sparks = Part(world, root, "InstallSparks");
    auto& sparksFx = sparks.Add<engine::ParticleSystem>();
    SetUpInstallBurst(sparksFx, "fx/star", 18);
    engine::Object& leaves = Part(world, root, "InstallLeaves");
    auto& leavesFx = leaves.Add<engine::ParticleSystem>();
    SetUpInstallBurst(leavesFx, "fx/leaf", 12);

    building.containerGroup = group;
    building.buildingParent = body;
    building.buildingSprite = pictureRend;
    building.foundationSprite = foundationRend;
    building.ucBuildingParent = site;
    building.ucBuildingSprite = siteRend;
    building.buildCompleteNotif = readyRend;
    building.buildInProgressIcon = fill;
    building.arrows = arrows;
    building.greenTile = TintedTile(kGreenTile, -1);
    building.redTile = TintedTile(kRedTile, -1);
    building.blackTile = TintedTile(kBlackTile, -2);
    building.greenTileParent = greenParent;
    building.redTileParent = redParent;
    building.blackTileParent = blackParent;
    building.direction_left = left;
    building.direction_right = right;
    building.direction_top = top;
    building.direction_bottom = bottom;
    building.buildTimerText = timer;
    building.buildSkipCost = cost;
    building.buildSkipFree = free;
    building.buildPopup = scaler;
    building.buildPopupRect = panel;
    building.buttonObject = skip.object;
    building.middleSection1 = middle;
    building.buildingName = name;
    building.popCapIcon = capIcon;
    building.popCount = gain;
    building.buildCompleteEffect1 = sparksFx;
    building.buildCompleteEffect2 = leavesFx;
    engine::Handle<BuildingItem> self = building;
    skip.press.onClick.push_back([self] {
        if (BuildingItem* b = self.Get()) b->SkipBuildTimer();
    });
    return {body, pictureRend};
}

engine::Object& BuildingItemTemplate(engine::World& world) {
    engine::Object& root = world.CreateObject("BuildingItem");
    AddBuildingParts(world, root, root.Add<BuildingItem>());
    return root;
}

engine::Object& BuildingTemplate(engine::World& world, const std::string& name, const BuildingComponent& addComponent) {
    engine::Object& root = world.CreateObject(name);
    AddBuildingParts(world, root, addComponent(root));
    return root;
}
