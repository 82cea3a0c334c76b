/*
 * Builds the root object of a factory on the board: the common building template with a Factory
 * component, then the extras a factory needs around it. These are the footprint tiles, ready glow,
 * lock, product tooltip, progress badge, skip popup and collect sparks. The tooltip, badge and
 * popup are world-space canvases laid out in pixels, while the other extras use world units.
 * Handles to the parts are stored on the Factory at the end, which then drives them, and the
 * popup's two buttons call back into it.
 */
#include "board/board_templates.h"
#include "core/theme/countdown_text.h"
#include "core/theme/theme.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "town/factory/factory.h"
#include "town/town_templates.h"

namespace {

// World panels are laid out in design pixels, this many world units to a pixel at the camera's base size.
constexpr float kPixel = 0.0085f;
// The popup's limits are scales of the same kind as kPixel, which lies between them. The 300 pixel
// wide popup measures 300 * 0.0085 = 2.55 world units at the base scale, 1.8 at the smallest and
// 4.8 at the largest.
constexpr float kPopupMinScale = 0.006f;
constexpr float kPopupMaxScale = 0.016f;
constexpr float kBaseZoom = 3.0f;
constexpr glm::vec2 kPopupSize{300.0f, 150.0f};
constexpr glm::vec2 kPopupLift{0.0f, 170.0f};  // over the roof
constexpr glm::vec2 kTooltipSize{120.0f, 110.0f};
constexpr glm::vec3 kTooltipAt{0.0f, 2.3f, 0.0f};  // world units above the footprint's bottom corner
constexpr glm::vec3 kBadgeAt{0.0f, 2.0f, 0.0f};
constexpr glm::vec2 kBadgeSize{104.0f, 104.0f};
constexpr glm::vec3 kLockAt{0.0f, 1.2f, 0.0f};
constexpr float kLockScale = 1.6f;
constexpr glm::vec3 kGlowAt{0.0f, 1.0f, 0.0f};
constexpr float kGlowScale = 2.2f;

constexpr glm::vec4 kWhiteTile{1.0f, 1.0f, 1.0f, 0.55f};
constexpr float kTileGrow = 1.14f;  // as the move mode's tiles: a rim shows round the foundation

// The white tiles that mark the footprint while the recipe modal shows this factory.
BuildingItem::TileTemplate WhiteTile() {
    // Nothing is created yet: the building calls this function with its own parent when it wants a
    // tile. The tile itself is returned, not the face with the sprite.
    return [](engine::World& world, engine::Object& parent) -> engine::Object& {
        engine::Object& tile = world.CreateObject("Tile", &parent);
        engine::Object& face = world.CreateObject("Face", &tile);
        // The growth sits on the face, so the tile keeps a scale of 1 for whoever places it. At
        // 1.14 the face sticks out by 7% of a tile on each side.
        face.transform().SetLocalScale(glm::vec3(kTileGrow, kTileGrow, 1.0f));
        auto& rend = face.Add<engine::SpriteRenderer>();
        rend.sprite = "items/board/tile_light";
        rend.color = kWhiteTile;
        rend.sortingLayer = BuildingItem::kItemsLayer;
        // Below zero, so the tiles stay under sprites of order 0 and up in the same layer.
        rend.sortingOrder = -1;
        return tile;
    };
}

// Turns an object into a canvas whose children are sized in pixels. Call it once for each object,
// since it adds a Canvas, and set positions on the object itself in world units: the pixel scale
// applies to what is inside it.
engine::Canvas& WorldCanvas(engine::Object& at, glm::vec2 size) {
    at.transform().SetLocalScale(glm::vec3(kPixel, kPixel, 1.0f));
    at.transform().SetSizeDelta(size);
    auto& canvas = at.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BuildingItem::kHoverLayer;
    return canvas;
}

engine::UiImage& Picture(engine::Object& parent, const char* name, const char* sprite, const theme::Box& box) {
    engine::Object& at = theme::Place(parent, name, box);
    auto& image = at.Add<engine::UiImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The sparks and leaves thrown out of the building as it drops its product.
void SetUpCollectBurst(engine::ParticleSystem& burst) {
    burst.sprite = "fx/sparkle";
    burst.sortingLayer = BuildingItem::kHoverLayer;
    engine::ParticleSettings& s = burst.Settings();
    s.duration = 0.6f;
    s.looping = false;
    // The system stays silent until it is played by code, and then runs once without looping.
    s.playOnAwake = false;
    s.lifetime = {0.4f, 0.8f};
    s.speed = {1.2f, 2.6f};
    s.size = {0.1f, 0.22f};
    s.rotation = {0.0f, 180.0f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.color = {{1.0f, 0.98f, 0.8f, 1.0f}, {1.0f, 0.85f, 0.35f, 1.0f}};
    s.gravity = {0.0f, -2.5f};
    // No steady stream: the sparks come from the burst entry below, so a rate above zero would add
    // a trickle to the pop.
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 14, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.5f;
    // Opaque for the first 70% of a spark's life, then fading out. A spark that lives 0.8 seconds
    // starts to fade after 0.56.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
}

}  // namespace

engine::Object& FactoryTemplate(engine::World& world) {
    // The base template takes the component through this callback, so it can set up the common
    // parts on a Factory while seeing just a BuildingItem. The callback adding the Factory is also
    // what makes the unchecked Get below valid.
    engine::Object& root =
        BuildingTemplate(world, "BaseFactory", [](engine::Object& r) -> BuildingItem& { return r.Add<Factory>(); });
    Factory& factory = *root.Get<Factory>();

    engine::Object& whiteTiles = world.CreateObject("WhiteTiles", &root);
    // First among the children and inactive: the parent can be switched on and off as a whole,
    // whatever tiles have been put under it.
    whiteTiles.SetSiblingIndex(0);
    whiteTiles.SetActive(false);
    factory.whiteTile = WhiteTile();
    factory.whiteTileParent = whiteTiles;

    // The glow flashed behind the building when its product is ready.
    engine::Object& glowAt = world.CreateObject("ReadyGlow", &root);
    glowAt.transform().SetLocalPosition(kGlowAt);
    glowAt.transform().SetLocalScale(glm::vec3(kGlowScale, kGlowScale, 1.0f));
    auto& glow = glowAt.Add<engine::SpriteRenderer>();
    glow.sprite = "fx/glow";
    glow.color = {1.0f, 0.95f, 0.6f, 0.3f};
    glow.sortingLayer = BuildingItem::kItemsLayer;
    glow.sortingOrder = 5;
    glowAt.SetActive(false);

    // The lock over the sheep pen while its time has not come.
    engine::Object& lockAt = world.CreateObject("Lock", &root);
    lockAt.transform().SetLocalPosition(kLockAt);
    lockAt.transform().SetLocalScale(glm::vec3(kLockScale, kLockScale, 1.0f));
    auto& lock = lockAt.Add<engine::SpriteRenderer>();
    lock.sprite = "items/board/lock";
    lock.sortingLayer = BuildingItem::kHoverLayer;
    lockAt.SetActive(false);

    // The ready tooltip: the product's picture in a bubble over the roof.
    engine::Object& tip = world.CreateObject("ReadyTooltip", &root);
    tip.transform().SetLocalPosition(kTooltipAt);
    WorldCanvas(tip, kTooltipSize);
    engine::Object& bubble = theme::Place(tip, "Bubble", {kTooltipSize});
    auto& bubbleImage = bubble.Add<engine::UiImage>();
    bubbleImage.sprite = "ui/tooltip";
    bubbleImage.type = engine::ImageType::Sliced;
    bubbleImage.raycastTarget = false;
    // Hangs on the bubble's bottom edge, raised 4 pixels so that it overlaps the border and leaves
    // no gap.
    Picture(bubble, "Tail", "ui/tooltip_tail", {{34, 20}, {0, 4}, {0.5f, 0.0f}});
    engine::UiImage& product = Picture(bubble, "Product", "", {{92, 92}, {0, 4}});

    // The progress badge: a small dial while the product is being made.
    engine::Object& badge = world.CreateObject("Progress", &root);
    badge.transform().SetLocalPosition(kBadgeAt);
    WorldCanvas(badge, kBadgeSize);
    Picture(badge, "Back", "ui/progress_frame", {kBadgeSize});
    // 12 pixels smaller than the badge, which leaves a rim of 6 pixels of the back showing round
    // the dial.
    engine::Object& dial = theme::Place(badge, "Fill", {kBadgeSize - glm::vec2(12.0f)});
    auto& fill = dial.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    Picture(badge, "Clock", "ui/icons/clock", {{52, 52}});

    // The skip popup: the building's name, the time left, the skip button and the recipe button.
    engine::Object& popupRoot = world.CreateObject("SkipPopup", &root);
    popupRoot.transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    WorldCanvas(popupRoot, kPopupSize);
    auto& scaler = popupRoot.Add<WorldUIScaler>();
    // The scaler works on the very object that carries the canvas, so it acts on the scale
    // WorldCanvas has just set. Keep it after that call.
    scaler.uiObj = popupRoot.transform();
    scaler.baseZoom = kBaseZoom;
    scaler.minScale = glm::vec3(kPopupMinScale);
    scaler.maxScale = glm::vec3(kPopupMaxScale);
    // The lift is in pixels inside the scaled canvas, so it grows with the popup: 170 pixels are
    // about 1.45 world units at the base scale, 1.02 at the smallest and 2.72 at the largest.
    engine::Object& panel = theme::Place(popupRoot, "Panel", {kPopupSize, kPopupLift});
    theme::Panel(panel);
    engine::Label& name = theme::Text(panel, "Name", theme::TextRole::Number, {{200, 34}, {-30, -26}, {0.5f, 1.0f}});
    Picture(panel, "Clock", "ui/icons/clock", {{28, 28}, {-110, 20}});
    engine::Label& timer = theme::CountdownText(panel, "Timer", {{110, 30}, {-40, 20}});
    // The left column holds name, time and skip. This button is centred at x -50 and ends at 25,
    // while the recipe button, centred 56 pixels in from the right edge, begins at 150 - 56 - 40 =
    // 54.
    theme::ThemedButton skip =
        theme::Button(panel, "Skip", theme::ButtonColor::Green, {{150, 50}, {-50, 36}, {0.5f, 0.0f}});
    skip.label.SetText("");
    engine::Label& cost = theme::Text(skip.object, "Cost", theme::TextRole::Button, {{60, 34}, {16, 2}});
    // A child of the price, so the gem disappears with it when the free text is shown instead. Its
    // centre lies at 16 - 44 = -28, which puts its right edge against the label's left edge at
    // -14.
    Picture(cost.object(), "Gem", "ui/icons/gem", {{28, 28}, {-44, 0}});
    engine::Label& free =
        theme::LocalisedText(skip.object, "Free", theme::TextRole::Button, {{130, 34}, {0, 2}}, "free");
    theme::ThemedButton recipe =
        theme::Button(panel, "Recipe", theme::ButtonColor::Gold, {{80, 80}, {-56, 0}, {1.0f, 0.5f}});
    recipe.label.SetText("");
    Picture(recipe.object, "Icon", "ui/icons/recipe", {{52, 52}, {0, 3}});

    engine::Object& burstAt = world.CreateObject("CollectSparks", &root);
    burstAt.transform().SetLocalPosition(kBadgeAt * 0.5f);
    auto& burst = burstAt.Add<engine::ParticleSystem>();
    SetUpCollectBurst(burst);

    factory.completedItemTooltip = tip;
    factory.completedItemImg = product;
    factory.lockImage = lock;
    // The closed and the open picture for the lock. The first must match the sprite given to the
    // renderer above, which is what shows until the factory changes it.
    factory.lockImage1 = "items/board/lock";
    factory.lockImage2 = "items/board/lock_open";
    // This is the dial inside the badge, not the badge: its fillAmount is the progress, from 0 to
    // 1.
    factory.itemInProgressIcon = fill;
    factory.itemSkipPopup = scaler;
    factory.itemSkipCost = cost;
    factory.itemSkipFree = free;
    factory.itemSkipTimerTxt = timer;
    factory.buildingNameOnItemSkipTooltip = name;
    factory.glowOnReady = glow;
    factory.particlesOnCollect = burst;
    // The presses hold a handle, so one that arrives after the factory has been destroyed is
    // ignored.
    const engine::Handle<Factory> self = factory;
    skip.press.onClick.push_back([self] {
        if (Factory* f = self.Get()) f->OnSkipCropTimer();
    });
    recipe.press.onClick.push_back([self] {
        if (Factory* f = self.Get()) f->OnClickRecipe();
    });
    return root;
}
