#include "board/board_templates.h"
#include "core/theme/countdown_text.h"
#include "core/theme/theme.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "town/crops/crop_field.h"
#include "town/town_templates.h"

namespace {

// A field is 2 × 2 cells of 1.2 × 0.6 world units: its diamond from the bottom corner.
constexpr glm::vec2 kFieldRight{1.2f, 0.6f};
constexpr glm::vec2 kFieldTop{0.0f, 1.2f};
constexpr glm::vec2 kFieldLeft{-1.2f, 0.6f};
constexpr float kCropLift = 0.1f;  // the field stands on its rim's top, as a building does
constexpr float kPopupScale = 0.0085f;
constexpr float kPopupMinScale = 0.006f;
constexpr float kPopupMaxScale = 0.016f;
constexpr float kBaseZoom = 3.0f;
constexpr glm::vec2 kPopupSize{250.0f, 150.0f};
constexpr glm::vec2 kPopupAt{0.0f, 1.35f};  // world units over the field's bottom corner
constexpr glm::vec2 kMarkerSize{64.0f, 64.0f};
constexpr glm::vec2 kMarkerAt{0.0f, 1.1f};
constexpr glm::vec2 kBubbleSize{96.0f, 96.0f};

engine::Object& WorldCanvas(engine::World& world, engine::Object& parent, const char* name, glm::vec2 at,
                            glm::vec2 size) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition({at.x, at.y, 0.0f});
    o.transform().SetLocalScale(glm::vec3(kPopupScale, kPopupScale, 1.0f));
    o.transform().SetSizeDelta(size);
    auto& canvas = o.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BuildingItem::kHoverLayer;
    return o;
}

}  // namespace

engine::Object& CropFieldTemplate(engine::World& world) {
    engine::Object& root = world.CreateObject("CropField");
    CropField& field = root.Add<CropField>();
    const BuildingParts parts = AddBuildingParts(world, root, field);
    field.buildingSprite = {};  // a field shows its crop, not one picture of the whole building

    // The picture's place holds the crop at its stage, on the stone rim of the field.
    engine::SpriteRenderer& crop = parts.picture;
    crop.object().transform().SetLocalPosition({0.0f, kCropLift, 0.0f});
    crop.object().SetActive(false);
    engine::Object& ground = world.CreateObject("Ground", &parts.body);
    auto& groundRend = ground.Add<engine::SpriteRenderer>();
    groundRend.sprite = "town/base/base_2x2";
    groundRend.sortingLayer = BuildingItem::kItemsLayer;
    groundRend.sortingOrder = 0;
    auto& collider = parts.body.Add<engine::PolygonCollider2D>();
    collider.points = {{0.0f, 0.0f}, kFieldRight, kFieldTop + glm::vec2(0.0f, 0.4f), kFieldLeft};

    // The dial of the growth, shown while the crop grows and its popup is closed.
    engine::Object& marker = WorldCanvas(world, root, "Growth", kMarkerAt, kMarkerSize);
    engine::Object& dialBack = theme::Place(marker, "Back", {kMarkerSize});
    dialBack.Add<engine::UiImage>().sprite = "ui/progress_frame";
    engine::Object& dial = theme::Place(marker, "Fill", {kMarkerSize - glm::vec2(10.0f)});
    auto& fill = dial.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    engine::Object& clock = theme::Place(marker, "Clock", {{30, 30}});
    clock.Add<engine::UiImage>().sprite = "ui/icons/clock";

    // The ripe marker: a bubble with the harvest's picture in it.
    engine::Object& ripe = WorldCanvas(world, root, "Ripe", kMarkerAt + glm::vec2(0.0f, 0.1f), kBubbleSize);
    engine::Object& bubble = theme::Place(ripe, "Bubble", {kBubbleSize});
    bubble.Add<engine::UiImage>().sprite = "ui/tooltip";
    engine::Object& itemObject = theme::Place(bubble, "Item", {kBubbleSize - glm::vec2(22.0f), {0, 4}});
    auto& item = itemObject.Add<engine::UiImage>();
    item.preserveAspect = true;
    item.raycastTarget = false;
    ripe.SetActive(false);

    // The skip popup: the name, the time left and the skip button with its price, or free.
    engine::Object& popupRoot = WorldCanvas(world, root, "CropSkipPopup", kPopupAt, kPopupSize);
    auto& scaler = popupRoot.Add<WorldUIScaler>();
    scaler.uiObj = popupRoot.transform();
    scaler.baseZoom = kBaseZoom;
    scaler.minScale = glm::vec3(kPopupMinScale);
    scaler.maxScale = glm::vec3(kPopupMaxScale);
    engine::Object& panel = theme::Place(popupRoot, "Panel", {kPopupSize});
    theme::Panel(panel);
    engine::Label& name = theme::Text(panel, "Name", theme::TextRole::Number, {{220, 34}, {0, -24}, {0.5f, 1.0f}});
    engine::Object& clockIcon = theme::Place(panel, "Clock", {{26, 26}, {-80, 16}});
    clockIcon.Add<engine::UiImage>().sprite = "ui/icons/clock";
    engine::Label& timer = theme::CountdownText(panel, "Timer", {{150, 30}, {16, 16}});
    theme::ThemedButton skip =
        theme::Button(panel, "Skip", theme::ButtonColor::Green, {{160, 50}, {0, 34}, {0.5f, 0.0f}});
    skip.label.SetText("");
    engine::Label& cost = theme::Text(skip.object, "Cost", theme::TextRole::Button, {{60, 34}, {16, 2}});
    engine::Object& gemIcon = theme::Place(cost.object(), "Gem", {{28, 28}, {-44, 0}});
    gemIcon.Add<engine::UiImage>().sprite = "ui/icons/gem";
    engine::Label& free =
        theme::LocalisedText(skip.object, "Free", theme::TextRole::Button, {{130, 34}, {0, 2}}, "free");
    popupRoot.SetActive(false);

    field.colliderObj = parts.body;
    field.cropInProgressIcon = fill;
    field.cropSkipPopup = scaler;
    field.cropCompletedIcon = ripe;
    field.spawnerItemImage = item;
    field.cropStageSprite = crop;
    field.cropBase = groundRend;
    field.cropSkipCost = cost;
    field.cropSkipFree = free;
    field.cropSkipTimerTxt = timer;
    field.buildingNameOnCropSkipTooltip = name;
    const engine::Handle<CropField> self = field;
    skip.press.onClick.push_back([self] {
        if (CropField* f = self.Get()) f->OnSkipCropTimer();
    });
    return root;
}
