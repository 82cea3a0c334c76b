/*
 * Builds the tutorial's object tree once and hands its pieces to the Tutorial controller. The
 * world finger and its sparkles are sprites under the tutorial's root, while the screen finger and
 * its dots live on a separate canvas. The masks and the top layer are children of the HUD instead,
 * because they must cover its buttons. The objects come first and the controller last, when there
 * is something for its handles to point at.
 */
#include "ui/tutorial/tutorial_template.h"

#include <string>

#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "ui/tutorial/finger_trail.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_mask.h"

namespace {

constexpr const char* kFingerLayer = "Clouds";  // the world's topmost layer
constexpr int kFingerOrder = 50;
constexpr int kFingerCanvasOrder = 150;  // above the dialogs, whose buttons it also points at
constexpr glm::vec2 kFingerSize{96.0f, 120.0f};
// On the 96 by 120 picture this is about 39 from the left and 116 from the bottom. Used as the
// pivot, it makes the finger's position the spot it points at, so a new picture or size needs the
// fraction checked.
constexpr glm::vec2 kFingertip{0.406f, 0.967f};  // of the picture, from its lower left
constexpr glm::vec2 kTrailDotSize{30.0f, 30.0f};
constexpr int kTrailDots = 8;
constexpr glm::vec4 kMaskColour{0.07f, 0.04f, 0.02f, 0.0f};  // faded in to TutorialMask::kAlpha

void SetUpTrail(engine::ParticleSystem& trail) {
    trail.sprite = "fx/sparkle";
    trail.sortingLayer = kFingerLayer;
    // One below the finger on the same layer, so the sparkles never cover it.
    trail.sortingOrder = kFingerOrder - 1;
    engine::ParticleSettings& s = trail.Settings();
    s.looping = true;
    // Looping but silent until something starts it; otherwise sparkles would appear as soon as the
    // object wakes.
    s.playOnAwake = false;
    s.lifetime = {0.25f, 0.45f};
    s.speed = {0.05f, 0.2f};
    s.size = {0.12f, 0.22f};
    s.rotation = {0.0f, 90.0f};
    s.color = {{1.0f, 1.0f, 1.0f, 0.9f}, {0.75f, 0.9f, 1.0f, 0.8f}};
    // With lifetimes of 0.25 to 0.45 seconds, this rate keeps roughly 10 to 18 sparkles alive at
    // once.
    s.rateOverTime = 40.0f;
    s.shape = engine::ParticleShape::Point;
    // The trail object is a child of the finger; in local space its sparkles would travel along
    // with it and leave no trail.
    s.space = engine::SimulationSpace::World;
    s.sizeOverLifetime = engine::LinearCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
}

}  // namespace

TutorialMask& TutorialMaskTemplate(engine::Object& parent, std::string name) {
    engine::Object& o = theme::Fill(parent, std::move(name));
    auto& dark = o.Add<engine::UiImage>();
    dark.color = kMaskColour;
    dark.raycastTarget = true;  // the veil takes the touches beside the control it singles out
    auto& mask = o.Add<TutorialMask>();
    mask.darkBg = dark;
    // Hidden from the start: an active veil takes touches even at zero alpha and would block the
    // HUD.
    o.SetActive(false);
    return mask;
}

Tutorial& TutorialTemplate(engine::World& world, engine::Object& sceneRoot, engine::Object& hud,
                           const TutorialParts& parts) {
    engine::Object& root = world.CreateObject("Tutorial", &sceneRoot);

    // The world finger, with sparkles that stay behind it as it slides.
    engine::Object& finger = world.CreateObject("FingerPointer", &root);
    auto& fingerRend = finger.Add<engine::SpriteRenderer>();
    fingerRend.sprite = "fx/finger";
    fingerRend.sortingLayer = kFingerLayer;
    fingerRend.sortingOrder = kFingerOrder;
    engine::Object& trail = world.CreateObject("FingerTrail", &finger);
    trail.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto& trailFx = trail.Add<engine::ParticleSystem>();
    SetUpTrail(trailFx);

    // The masks lie over the HUD; what is lifted onto the top layer shows above them.
    TutorialMask& storeMask = TutorialMaskTemplate(hud, "StoreButtonMask");
    TutorialMask& truckMask = TutorialMaskTemplate(hud, "TruckButtonMask");
    // Made after both masks so that it comes later among the HUD's children; made earlier, it
    // would lie beneath them together with any button lifted onto it.
    engine::Object& top = theme::Fill(hud, "TutorialTop");

    // The screen finger has a canvas of its own above the dialogs, and takes no touches.
    engine::Object& fingerCanvas = world.CreateObject("TutorialCanvas", &root);
    auto& canvas = fingerCanvas.Add<engine::Canvas>();
    canvas.sortingOrder = kFingerCanvasOrder;
    engine::Object& trailUI = theme::Fill(fingerCanvas, "FingerTrailUI");
    auto& trailDots = trailUI.Add<FingerTrail>();
    for (int i = 0; i < kTrailDots; ++i) {
        engine::Object& dot = theme::Place(trailUI, "Dot " + std::to_string(i), {kTrailDotSize, {0, 0}});
        auto& image = dot.Add<engine::UiImage>();
        image.sprite = "ui/finger_trail";
        // This canvas sorts above the dialogs, so a dot that took touches would swallow the tap
        // meant for the button under it.
        image.raycastTarget = false;
        dot.SetActive(false);
        trailDots.dots.emplace_back(image);
    }
    engine::Object& fingerUI = theme::Place(fingerCanvas, "FingerPointerUI", {kFingerSize, {0, 0}});
    fingerUI.transform().SetPivot(kFingertip);
    auto& fingerImage = fingerUI.Add<engine::UiImage>();
    fingerImage.sprite = "ui/finger";
    fingerImage.raycastTarget = false;
    // The transform's pivot is the fingertip, so the dots follow the tip and not the middle of the
    // picture.
    trailDots.tip = fingerUI.transform();

    // The handles are filled only after Add returns, so the controller cannot count on them while
    // it is being added.
    auto& tutorial = root.Add<Tutorial>();
    tutorial.fingerPointer = finger;
    tutorial.fingerPointerUI = fingerUI;
    tutorial.fingerTrailParticles = trailFx;
    tutorial.fingerTrailParticlesUI = trailDots;
    tutorial.storeButton = parts.storeButton;
    tutorial.storeButtonMask = storeMask;
    tutorial.truckButton = parts.truckButton;
    tutorial.truckButtonMask = truckMask;
    tutorial.topUILayer = top;
    tutorial.walkInStartPos = parts.walkInStartPos;
    tutorial.walkInEndPos = parts.walkInEndPos;
    tutorial.walkInParent = parts.walkInParent;
    return tutorial;
}
