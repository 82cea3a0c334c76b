/*
 * Builds the loading screen in code and hands the parts that change later to the LoadingScene
 * component on its canvas. LoadingSceneTemplate makes the canvas and the component first, because
 * the Build helpers read bar measures from the component and write pointers to the finished parts
 * into it. Children are added from back to front: the village, the name and the bar, the marker,
 * then the splash and the error panel. The splash, the marker and the error panel start inactive.
 */
#include "scenes/loading/loading_scene_template.h"

#include <memory>

#include "core/atlas/atlas_while_shown.h"
#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/dots_loading.h"
#include "core/ui/scale_adjuster.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "scenes/loading/loading_scene.h"

namespace {

constexpr const char* kGameName = "Merge Vellamoor";
constexpr const char* kLoadingText = "Loading";

namespace art {
constexpr const char* kSplashAtlas = "splash";
constexpr const char* kLoadingBackground = "splash/loading/background";
constexpr const char* kNoInternet = "splash/loading/no_internet";
constexpr const char* kSplashBackground = "splash/splash/background";
constexpr const char* kEmblem = "splash/splash/emblem";
constexpr const char* kBarFrame = "ui/progress_frame";
constexpr const char* kBarFill = "ui/progress_fill";
}  // namespace art

// The game's name over the village, and under the emblem on the splash.
constexpr float kNameSize = 64.0f;
constexpr float kNameOutline = 4.5f;
// A box is a size, an offset and the point of the parent the offset counts from. Here that is the
// top middle, so the name's centre lies 96 below the top edge and its 110 of height spans from 41
// to 151 below it.
constexpr theme::Box kNameOnVillage{{820.0f, 110.0f}, {0.0f, -96.0f}, {0.5f, 1.0f}};
constexpr theme::Box kNameOnSplash{{820.0f, 110.0f}, {0.0f, -168.0f}};
constexpr theme::Box kEmblem{{320.0f, 320.0f}, {0.0f, 44.0f}};

// The bar: a frame around the fill, which grows from the frame's left edge.
constexpr float kBarInset = 8.0f;  // between the frame's edge and the fill
constexpr float kBarFrameHeight = 44.0f;
constexpr float kBarUp = 84.0f;  // the bar's centre above the screen's bottom edge
constexpr float kLoadingUp = 136.0f;
constexpr glm::vec2 kLoadingSize{220.0f, 40.0f};
constexpr float kLoadingTextSize = 30.0f;
constexpr float kDotsApart = 62.0f;  // the dots' left edge from the word's centre
constexpr theme::Box kGameCode{{300.0f, 34.0f}, {-170.0f, 30.0f}, {1.0f, 0.0f}};
constexpr theme::Box kNoInternetSpot{{64.0f, 64.0f}, {-54.0f, -54.0f}, {1.0f, 1.0f}};
constexpr float kErrorDim = 0.5f;

// The image takes no pointer hits, so a full-screen picture cannot catch a tap meant for something
// else. The reference is returned for callers that go on to change the image type.
engine::UiImage& Picture(engine::Object& at, const char* sprite) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.raycastTarget = false;
    return image;
}

// The object has to be called "Name" on the splash, since the alpha tracks in SplashController
// find it by that name.
engine::Label& GameName(engine::Object& parent, const theme::Box& box) {
    engine::Label& name = theme::Text(parent, "Name", theme::TextRole::Title, box, kGameName);
    name.style.size = kNameSize;
    name.style.outlineWidth = kNameOutline;
    return name;
}

// The emblem grows in with a little overshoot, and the name fades in under it, once "splash" is set.
std::shared_ptr<const engine::AnimatorController> SplashController() {
    using engine::AnimProperty;
    using engine::KeyInterp;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->initialState = "Hidden";
    controller->parameters["splash"] = engine::ParamKind::Bool;
    engine::AnimClip hidden;
    hidden.length = 0.1f;
    // One key at time 0 holds each value still, so the emblem has no size and the name is
    // invisible while this state lasts.
    hidden.tracks = {{"Emblem", AnimProperty::ScaleX, {{0.0f, 0.0f}}},
                     {"Emblem", AnimProperty::ScaleY, {{0.0f, 0.0f}}},
                     {"Name", AnimProperty::Alpha, {{0.0f, 0.0f}}}};
    // The emblem goes from nothing to 1.12 of its size at 0.45 seconds and settles at 1 by 0.7.
    // The name starts to fade in at 0.5, while the emblem is settling, and is full at 1.1, inside
    // the clip's 1.2 seconds.
    const std::vector<engine::Keyframe> grow{
        {0.0f, 0.0f, KeyInterp::Smooth}, {0.45f, 1.12f, KeyInterp::Smooth}, {0.7f, 1.0f}};
    engine::AnimClip shown;
    shown.length = 1.2f;
    shown.tracks = {{"Emblem", AnimProperty::ScaleX, grow},
                    {"Emblem", AnimProperty::ScaleY, grow},
                    {"Name", AnimProperty::Alpha, {{0.0f, 0.0f}, {0.5f, 0.0f, KeyInterp::Smooth}, {1.1f, 1.0f}}}};
    controller->states["Hidden"] = std::move(hidden);
    controller->states["Shown"] = std::move(shown);
    // This is the only transition, so clearing "splash" after the change does not lead back to
    // Hidden.
    controller->transitions.push_back({"Hidden", "Shown", {{"splash"}}, false});
    return controller;
}

void BuildSplash(engine::Object& canvas, LoadingScene& scene) {
    engine::Object& splash = theme::Fill(canvas, "Splash");
    Picture(theme::Fill(splash, "Background"), art::kSplashBackground);
    Picture(theme::Place(splash, "Emblem", kEmblem), art::kEmblem);
    GameName(splash, kNameOnSplash);
    // The animator sits on the parent of "Emblem" and "Name", whose names its tracks use.
    engine::Animator& animator = splash.Add<engine::Animator>();
    animator.SetController(SplashController());
    splash.SetActive(false);
    scene.splash = &splash;
    scene.splashAnimator = &animator;
}

void BuildBar(engine::Object& canvas, LoadingScene& scene) {
    // The component gives widths in its own units, turned into pixels here. An inner width of 600
    // pixels makes a frame of 616, with 8 on each side.
    const float innerWidth = scene.sliderMaxWidth * scene.barUnitPixels;
    engine::Object& frame = theme::Place(
        canvas, "LoadingBar", {{innerWidth + 2.0f * kBarInset, kBarFrameHeight}, {0.0f, kBarUp}, {0.5f, 0.0f}});
    engine::UiImage& frameImage = Picture(frame, art::kBarFrame);
    frameImage.type = engine::ImageType::Sliced;

    engine::Object& fill = canvas.world().CreateObject("Fill", &frame);
    engine::Transform& t = fill.transform();
    // Anchor and pivot both lie at the left middle, so a change of width moves only the right end.
    // With an inner width of 600, a full fill runs from 8 to 608 in the 616 frame.
    t.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    t.SetPivot({0.0f, 0.5f});
    t.SetAnchoredPosition({kBarInset, 0.0f});
    // The fill starts at its least width; the transform is kept in loadingBar so that the
    // component can widen it.
    t.SetSizeDelta(glm::vec2(scene.sliderMinWidth, scene.sliderHeight) * scene.barUnitPixels);
    engine::UiImage& fillImage = Picture(fill, art::kBarFill);
    fillImage.type = engine::ImageType::Sliced;
    scene.loadingBar = &t;

    engine::Label& loading = theme::Text(canvas, "Loading", theme::TextRole::Button,
                                         {kLoadingSize, {0.0f, kLoadingUp}, {0.5f, 0.0f}}, kLoadingText);
    loading.style.size = kLoadingTextSize;
    // The dots are a left-aligned label of their own, so a change in their number does not shift
    // the word. The offset is to the box's centre: 62 + 220 / 2 = 172 puts its left edge 62 from
    // the word's centre.
    engine::Label& dots = theme::Text(loading.object(), "Dots", theme::TextRole::Button,
                                      {kLoadingSize, {kDotsApart + kLoadingSize.x / 2.0f, 0.0f}});
    dots.style.size = kLoadingTextSize;
    dots.style.horizontal = engine::HorizontalAlign::Left;
    loading.object().Add<DotsLoading>().dots = &dots;
}

void BuildErrorPanel(engine::World& world, engine::Object& canvas, LoadingScene& scene) {
    const DialogFrame frame = BuildDialogFrame(world, "ErrorPanel");
    frame.root.SetParent(&canvas, false);
    frame.dim.color.a = kErrorDim;
    const theme::ThemedButton button = theme::Button(frame.panel, "Button", theme::ButtonColor::Green, ButtonSpot(0));
    // The callback holds a handle and looks the scene up at each press, so a press after the
    // component is gone does nothing.
    const engine::Handle<LoadingScene> answering = &scene;
    button.press.onClick.push_back([answering] {
        if (LoadingScene* s = answering.Get()) s->OnErrorButton();
    });
    frame.root.SetActive(false);
    scene.errorPanel = &frame.root;
    scene.errorTitle = &frame.title;
    scene.errorMessage = &frame.message;
    scene.errorButtonText = &button.label;
}

}  // namespace

engine::Object& LoadingSceneTemplate(engine::World& world) {
    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.SetTag(ScaleAdjuster::kCanvasTag);
    canvas.Add<engine::Canvas>();
    LoadingScene& scene = canvas.Add<LoadingScene>();
    // The splash's pictures are shown only here: they leave texture memory with the loading screen.
    canvas.Add<AtlasWhileShown>().tag = art::kSplashAtlas;

    Picture(theme::Fill(canvas, "Background"), art::kLoadingBackground);
    GameName(canvas, kNameOnVillage);
    BuildBar(canvas, scene);
    scene.gameCodeText = &theme::Text(canvas, "GameCode", theme::TextRole::Number, kGameCode);
    engine::Object& noInternet = theme::Place(canvas, "NoInternet", kNoInternetSpot);
    Picture(noInternet, art::kNoInternet);
    noInternet.SetActive(false);
    scene.noInternet = &noInternet;
    BuildSplash(canvas, scene);
    BuildErrorPanel(world, canvas, scene);
    return canvas;
}
