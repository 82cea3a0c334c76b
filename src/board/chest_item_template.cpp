/*
 * Builds the chest object in code. ChestItemTemplate takes the shared item body, hangs the chest's
 * sprites, burst and popups on it, then adds BaseChestItem and hands it those parts through
 * handles. Picture, SetUpOpenBurst and TimeRow make pieces of that tree. Sprites sit under the
 * root in world units, while popups sit under a scaled canvas and are laid out in design pixels.
 * The component is added after its parts because the handles need them to exist, and the button
 * callbacks, wired last, lead back into it.
 */
#include "board/board_templates.h"
#include "board/chest_item.h"
#include "board/item_template_parts.h"
#include "core/theme/countdown_text.h"
#include "core/theme/theme.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"

namespace {

using item_parts::kPictureOffset;
constexpr glm::vec3 kAlertOffset{0.3f, 0.92f, 0.0f};
// The same spot as the alert: the alert belongs to a closed chest and the energy icon to a ready
// one, so they take turns there.
constexpr glm::vec3 kEnergyOffset{0.3f, 0.92f, 0.0f};
constexpr glm::vec3 kTapOffset{-0.3f, 0.36f, 0.0f};
constexpr float kRayScale = 1.15f;
// The popups are laid out in design pixels; this many world units to a pixel at the camera's base size.
constexpr float kCanvasScale = 0.0085f;
// At 0.0085 units to a pixel this canvas covers 2.21 by 3.4 world units, and an offset of 200
// pixels comes to 1.7 units.
constexpr glm::vec2 kCanvasSize{260.0f, 400.0f};
constexpr glm::vec2 kPopupSize{230.0f, 124.0f};
constexpr glm::vec2 kPopupAt{0.0f, 200.0f};  // above the chest's lid
constexpr glm::vec2 kDialSize{58.0f, 58.0f};
constexpr glm::vec2 kDialAt{0.0f, 140.0f};
// A reward's flight out of the chest: up over the neighbours and down onto its cell.
constexpr float kFlightHeight = 1.1f;
constexpr float kFlightSeconds = 0.5f;

// The order ranks the sprite within the items layer. The chest uses -1 for the ray and 3 to 5 for
// its icons, with the opening burst above them at 6. The scale leaves z at 1.
engine::SpriteRenderer& Picture(engine::World& world, engine::Object& parent, const char* name, const char* sprite,
                                glm::vec3 at, float scale, int order) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    auto& rend = o.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = BaseMergeItem::kItemsLayer;
    rend.sortingOrder = order;
    return rend;
}

// Gold stars and sparks thrown out of the lid as the chest turns ready.
void SetUpOpenBurst(engine::ParticleSystem& burst) {
    burst.sprite = "fx/star";
    burst.sortingLayer = BaseMergeItem::kItemsLayer;
    burst.sortingOrder = 6;
    engine::ParticleSettings& s = burst.Settings();
    s.duration = 0.8f;
    s.looping = false;
    // The burst must wait for an explicit play, or a chest would throw stars as soon as its object
    // is made.
    s.playOnAwake = false;
    s.lifetime = {0.6f, 1.1f};
    s.speed = {1.2f, 2.4f};
    s.size = {0.1f, 0.24f};
    s.rotation = {0.0f, 180.0f};
    s.angularVelocity = {-220.0f, 220.0f};
    s.color = {{1.0f, 0.95f, 0.55f, 1.0f}, {1.0f, 0.7f, 0.2f, 1.0f}};
    s.gravity = {0.0f, -2.2f};
    s.rateOverTime = 0.0f;
    // With the steady rate at zero, stars come from these two bursts alone: 16 at the start and 8
    // more a quarter of a second later, both inside the 0.8 second duration.
    s.bursts = {{0.0f, 16, 1, 0.01f}, {0.25f, 8, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.2f;
    // Stars keep full alpha for the first 70 percent of their life and fade over the rest, so they
    // do not blink out.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 0.2f}};
}

// A clock and a time beside it, in a row of a popup.
engine::Label& TimeRow(engine::Object& parent, glm::vec2 at) {
    engine::Object& row = theme::Place(parent, "Time", {{200, 34}, at});
    engine::Object& clock = theme::Place(row, "Clock", {{28, 28}, {-70, 0}});
    clock.Add<engine::UiImage>().sprite = "ui/icons/clock";
    return theme::CountdownText(row, "Timer", {{150, 32}, {16, 0}});
}

}  // namespace

engine::Object& ChestItemTemplate(engine::World& world) {
    const item_parts::ItemBody parts = item_parts::MakeItemBody(world, "ChestItem");
    engine::Object& root = parts.root;

    // The light behind a ready chest; shown, and set turning, when it is ready.
    engine::Object& rays = world.CreateObject("Rays", &root);
    rays.transform().SetLocalPosition(kPictureOffset);
    engine::SpriteRenderer& ray = Picture(world, rays, "Ray", "items/chests/rays", glm::vec3(0.0f), kRayScale, -1);
    // The parent is switched rather than the ray itself. The chest keeps a handle to the ray and
    // reaches this object as its parent, so the nesting has to stay.
    rays.SetActive(false);

    engine::SpriteRenderer& alert = Picture(world, root, "Alert", "items/board/alert", kAlertOffset, 1.0f, 3);
    engine::SpriteRenderer& energy = Picture(world, root, "Energy", "items/board/energy", kEnergyOffset, 1.0f, 4);
    // Starts transparent but active, so raising its alpha is enough to show it.
    energy.color.a = 0.0f;
    engine::SpriteRenderer& finger = Picture(world, root, "TapIcon", "items/board/tap", kTapOffset, 1.0f, 5);

    engine::Object& burstAt = world.CreateObject("OpenBurst", &root);
    burstAt.transform().SetLocalPosition(kPictureOffset + glm::vec3(0.0f, 0.15f, 0.0f));
    auto& burst = burstAt.Add<engine::ParticleSystem>();
    SetUpOpenBurst(burst);

    // The popups, on a world canvas above the chest.
    engine::Object& popups = world.CreateObject("Popups", &root);
    popups.transform().SetLocalScale(glm::vec3(kCanvasScale, kCanvasScale, 1.0f));
    popups.transform().SetSizeDelta(kCanvasSize);
    auto& canvas = popups.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BaseMergeItem::kHoverLayer;

    // The countdown dial over an opening chest, and the free button that takes its place in the last seconds.
    engine::Object& timerPanel = theme::Place(popups, "TimerPanel", {kDialSize, kDialAt});
    // The chest finds the timer panel as the grandparent of the fill, so the chain must stay
    // panel, dial, fill. A level added or removed between them would make it switch the wrong
    // object.
    engine::Object& dial = theme::Place(timerPanel, "Dial", {kDialSize});
    dial.Add<engine::UiImage>().sprite = "ui/progress_frame";
    // 58 less 10 leaves a fill of 48 pixels, a rim of 5 on each side inside the frame.
    engine::Object& dialFill = theme::Place(dial, "Fill", {kDialSize - glm::vec2(10.0f)});
    auto& fill = dialFill.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    theme::ThemedButton freeSkip = theme::Button(popups, "FreeSkip", theme::ButtonColor::Green, {{112, 48}, kDialAt});
    theme::Localise(freeSkip.label, "free");

    // The speed-up popup: the time left and the button with its price, or "Free".
    engine::Object& skip = theme::Place(popups, "SkipPopup", {kPopupSize, kPopupAt});
    theme::Panel(skip);
    engine::Label& skipTimer = TimeRow(skip, {0, 32});
    theme::ThemedButton skipButton = theme::Button(skip, "Skip", theme::ButtonColor::Green, {{180, 54}, {0, -26}});
    // The button's own label is emptied because the price and the "Free" text are separate labels
    // on top of it, to be shown in turn.
    skipButton.label.SetText("");
    engine::Label& cost = theme::Text(skipButton.object, "Cost", theme::TextRole::Button, {{70, 36}, {18, 2}});
    // A child of the price label, so hiding the price hides the gem as well. Its -48 is measured
    // from the label, which itself sits at 18, so the gem lands at -30 on the button.
    engine::Object& gem = theme::Place(cost.object(), "Gem", {{30, 30}, {-48, 0}});
    gem.Add<engine::UiImage>().sprite = "ui/icons/gem";
    engine::Label& free =
        theme::LocalisedText(skipButton.object, "Free", theme::TextRole::Button, {{150, 36}, {0, 2}}, "free");

    // The open popup: how long the chest takes, the open button and the button that shows what it may hold.
    engine::Object& open = theme::Place(popups, "OpenPopup", {kPopupSize, kPopupAt});
    theme::Panel(open);
    engine::Label& wait = TimeRow(open, {0, 32});
    theme::ThemedButton openButton = theme::Button(open, "Open", theme::ButtonColor::Green, {{132, 54}, {-30, -26}});
    theme::Localise(openButton.label, "open");
    theme::ThemedButton infoButton = theme::Button(open, "Info", theme::ButtonColor::Gold, {{54, 54}, {74, -26}});
    infoButton.label.SetText("");
    engine::Object& infoIcon = theme::Fill(infoButton.object, "Icon", 10.0f);
    auto& infoImage = infoIcon.Add<engine::UiImage>();
    infoImage.sprite = "ui/icons/info";
    infoImage.preserveAspect = true;
    // The icon lies over the button; were it a raycast target, it could take the taps meant for
    // the button.
    infoImage.raycastTarget = false;

    auto& chest = root.Add<BaseChestItem>();
    item_parts::Link(chest, parts);
    // An arch from 0 up to 1 at half time and back to 0. End slopes of 4 and -4 with a flat top
    // give the shape 4t(1 - t), as of a thrown object: at a quarter of the flight it reads 0.75.
    // Height and duration are set apart from it, so either can change without reshaping the arch.
    chest.spawnAnimCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
    chest.spawnAnimCurveHeight = kFlightHeight;
    chest.spawnAnimCurveDuration = kFlightSeconds;
    chest.timerObj = fill;
    chest.tapIcon = finger.object();
    chest.spawnEnergyIcon = energy;
    chest.excIcon = alert.object();
    chest.skipPopup = skip;
    chest.skipPopupCost = cost;
    chest.speedupFree = free.object();
    chest.skipPopupTimer = skipTimer;
    chest.openChestPopup = open;
    chest.openChestPopupWaitTime = wait;
    chest.chestRay = ray;
    chest.freeSkipButton = freeSkip.object;
    chest.itemCanvas = popups;
    chest.openBurst = burst;
    // The callbacks hold a handle, not a reference, so a click that arrives after the chest has
    // gone finds null and does nothing.
    engine::Handle<BaseChestItem> self = chest;
    auto on = [self](void (BaseChestItem::*action)()) {
        // Both values are captured by copy, since the callback runs long after this function and
        // its locals have ended.
        return [self, action] {
            if (BaseChestItem* c = self.Get()) (c->*action)();
        };
    };
    openButton.press.onClick.push_back(on(&BaseChestItem::OnClickOpen));
    skipButton.press.onClick.push_back(on(&BaseChestItem::OnClickSkip));
    // The free button and the speed-up popup's button share one action; whether the skip costs
    // gems is for the chest to decide, not for the button pressed.
    freeSkip.press.onClick.push_back(on(&BaseChestItem::OnClickSkip));
    infoButton.press.onClick.push_back(on(&BaseChestItem::OnClickInfo));
    return root;
}
