/*
 * Runs small UI components in a simulated world and checks the scale, position, text or colour
 * they leave on their objects. The tests build objects, add a component, then let frames pass
 * through the fixture or call the component's handlers directly. Where a component reads its
 * fields as it wakes, the object or component is switched off first, the fields are set, and then
 * it is switched on. The last test needs no fixture, since it checks plain functions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/core_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/ui/button_scale.h"
#include "core/ui/dots_loading.h"
#include "core/ui/extension_method.h"
#include "core/ui/fps_display.h"
#include "core/ui/int_to_roman_string.h"
#include "core/ui/jumping_anim.h"
#include "core/ui/notif_anim.h"
#include "core/ui/scale_adjuster.h"
#include "core/ui/spinner.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

// The reference to the world is bound once, from run, so run has to be declared before it. One
// frame has already passed when a test body starts.
struct SmallComponents : ::testing::Test {
    CoreRun run;
    engine::World& world = run.world();
    SmallComponents() { run.Frames(1); }
    // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so a
    // product that lands just under a whole number does not lose one: 0.2 s is 12 frames.
    void Seconds(double seconds) { run.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(SmallComponents, ABadgePulsesOnlyWhileItsCountIsAboveZero) {
    engine::Object& badge = world.CreateObject("Badge");
    badge.transform().SetLocalScale(glm::vec3(2.0f));
    auto& count = badge.Add<engine::Label>();
    count.text = "0";
    // The badge is off while NotifAnim is added, so taskCount is already set when SetActive(true)
    // wakes it. That first waking reads the 0 and switches the badge off again.
    badge.SetActive(false);
    auto& notif = badge.Add<NotifAnim>();
    notif.taskCount = &count;
    badge.SetActive(true);
    EXPECT_FALSE(badge.ActiveSelf()) << "a count of 0 hides the badge at once";

    count.text = "3";
    notif.Activate();
    EXPECT_TRUE(badge.ActiveSelf());
    Seconds(0.2);
    EXPECT_LT(badge.transform().LocalScale().x, 2.0f) << "it pulses";
    // Switching off in the middle of a pulse must put back the scale of 2 the badge started with,
    // not 1 and not the size the pulse had reached. Otherwise each interruption would leave the
    // badge a little smaller.
    badge.SetActive(false);
    EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(2.0f));
    Seconds(0.5);
    EXPECT_EQ(badge.transform().LocalScale(), glm::vec3(2.0f)) << "the pulse waits while the badge is away";
}

TEST_F(SmallComponents, AHopDipsLeapsAndComesBackToRest) {
    engine::Object& hint = world.CreateObject("Hint");
    hint.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& hop = hint.Add<JumpingAnim>();
    hop.jumpHeight = 0.5f;
    run.Frames(1);
    float low = 1.0f, high = 1.0f;
    // The moves end after 0.76 s and the rest lasts until 1.12 s, so the 60 frames, one second,
    // stop inside the pause and the last check finds the hint at its start height.
    for (int frame = 0; frame < 60; ++frame) {  // one round: 0.2 + 0.36 + 0.2 s of moves and 0.36 s of rest
        run.Frames(1);
        low = std::min(low, hint.transform().LocalPosition().y);
        high = std::max(high, hint.transform().LocalPosition().y);
    }
    // Both bounds follow from the start height 1 and jumpHeight 0.5: the dip goes one jumpHeight
    // down to 0.5, the leap two jumpHeights up to 2.
    EXPECT_NEAR(low, 0.5f, 1e-3f);
    EXPECT_NEAR(high, 2.0f, 0.07f) << "the top falls between two frames";
    EXPECT_NEAR(hint.transform().LocalPosition().y, 1.0f, 1e-3f) << "at rest in the pause";
}

// The scale is the screen's shape divided by the design's 1140 x 640, and at most 1. For 1600 x
// 1200 that is 1.3333 / 1.78125 = 0.7485, while 2400 x 1080 is wider than the design and stays at
// 1.
TEST_F(SmallComponents, APanelShrinksOnScreensNarrowerThanTheDesign) {
    struct Case {
        glm::vec2 canvas;
        float scale;
    };
    // 16:9 is a shade narrower than the design shape, so it shrinks by a fifth of a percent.
    for (const Case& c : {Case{{1600, 1200}, 0.7485f}, Case{{1920, 1080}, 0.99805f}, Case{{1140, 640}, 1.0f},
                          Case{{2400, 1080}, 1.0f}}) {
        // Each case starts over and then asks run for its world instead of using the fixture's
        // reference, which was bound before the restart.
        run.Restart();
        engine::Object& canvas = run.world().CreateObject("Canvas");
        canvas.SetTag(ScaleAdjuster::kCanvasTag);
        canvas.transform().SetRootSize(c.canvas);
        engine::Object& panel = run.world().CreateObject("Panel", &canvas);
        // The tagged and sized canvas has to exist by now: the scale is checked right after Add,
        // with no frame in between.
        panel.Add<ScaleAdjuster>();
        EXPECT_NEAR(panel.transform().LocalScale().x, c.scale, 1e-4f) << c.canvas.x << " x " << c.canvas.y;
        EXPECT_NEAR(panel.transform().LocalScale().y, c.scale, 1e-4f);
    }
}

TEST_F(SmallComponents, AHeldButtonShrinksAndADisabledOneStillDoesButDoesNotAnswer) {
    engine::Object& object = world.CreateObject("Button");
    auto& button = object.Add<ButtonScale>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    engine::PointerEventData e;

    // The same press runs twice, enabled and then disabled. Both rounds must reach 0.9 and return
    // to 1, but only the first may count a click, hence the total of 1.
    for (bool enabled : {true, false}) {
        button.ToggleEnable(enabled);
        button.OnPointerDown(e);
        Seconds(0.3);
        EXPECT_NEAR(object.transform().LocalScale().x, 0.9f, 1e-5f);
        button.OnPointerUp(e);
        button.OnPointerClick(e);
        Seconds(0.3);
        EXPECT_NEAR(object.transform().LocalScale().x, 1.0f, 1e-5f);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallComponents, LoadingDotsStepEveryHalfSecondWithOneRoutineAfterARestart) {
    engine::Object& object = world.CreateObject("Dots");
    auto& label = object.Add<engine::Label>();
    label.text = "Loading";
    auto& dots = object.Add<DotsLoading>();
    dots.SetEnabled(false);
    dots.dots = &label;
    dots.SetEnabled(true);
    EXPECT_EQ(label.text, "");
    // Switching off and on again must end the first routine. If it lived on, two would step the
    // same label and the dots would advance twice as fast.
    dots.SetEnabled(false);
    dots.SetEnabled(true);
    EXPECT_EQ(world.routines().Count(), 1u);
    std::vector<std::string> seen;
    // A quarter second of offset puts the samples at 0.75 s, 1.25 s and so on, midway between the
    // steps at 0.5 s and 1 s, so a frame of drift cannot change what is seen.
    Seconds(0.25);
    for (int i = 0; i < 5; ++i) {
        Seconds(0.5);
        seen.push_back(label.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "", "."}));
}

TEST_F(SmallComponents, TheFrameRateIsMeasuredUnseen) {
    engine::Object& object = world.CreateObject("FPS");
    engine::Object& text = world.CreateObject("Text", &object);
    auto& label = text.Add<engine::Label>();
    auto& fps = object.Add<FPSDisplay>();
    fps.fpsText = &label;
    run.Frames(1);
    // The component hides the text object but goes on writing the label's text and colour, which
    // is why both can still be checked below.
    EXPECT_FALSE(text.ActiveSelf());
    EXPECT_TRUE(fps.sFPS.find("nan") != std::string::npos) << "the first measure comes before any frame";
    EXPECT_EQ(label.style.color.r, 1.0f);
    EXPECT_GT(label.style.color.g, 0.9f) << "not a number shows in yellow";
    Seconds(0.6);
    EXPECT_EQ(fps.sFPS, "60.0");
    EXPECT_EQ(label.text, "FPS: 60.0");
    EXPECT_EQ(label.style.color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(SmallComponents, ASpinnerTurnsClockwise) {
    engine::Object& object = world.CreateObject("Spinner");
    object.Add<Spinner>();
    run.Frames(1);
    Seconds(1.0);
    // Clockwise is a negative angle about z. At 60 degrees a second one frame turns one degree, so
    // the tolerance is a single frame's turn.
    EXPECT_NEAR(object.transform().LocalEuler().z, -60.0f, 1.0f);
}

// The scale is the camera's orthographic size divided by baseZoom, held between minScale and
// maxScale: 10 / 5 gives 2, and 20 / 5 gives 4, which is cut to 3. The label is rescaled when
// ZoomChange is triggered, so the test sends that event after setting the lens.
TEST_F(SmallComponents, AWorldLabelFollowsTheZoomWithinItsBounds) {
    engine::Object& camera = world.CreateObject("Camera");
    camera.SetTag(WorldUIScaler::kCameraTag);
    auto& lens = camera.Add<engine::Camera>();
    lens.orthographicSize = 10.0f;
    engine::Object& label = world.CreateObject("Label");
    label.SetActive(false);  // as a template builds it: its parts are set before its creation step
    auto& scaler = label.Add<WorldUIScaler>();
    scaler.uiObj = &label.transform();
    scaler.baseZoom = 5.0f;
    scaler.minScale = glm::vec3(0.5f);
    scaler.maxScale = glm::vec3(3.0f);
    label.SetActive(true);
    EXPECT_EQ(scaler.defaultScale, glm::vec3(1.0f)) << "taken from the object";

    // The label keeps a depth scale of 1, so that a touch can still be mapped into it.
    EventMonitor::Instance()->TriggerEvent(events::ZoomChange);
    EXPECT_EQ(label.transform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    lens.orthographicSize = 20.0f;
    EventMonitor::Instance()->TriggerEvent(events::ZoomChange);
    EXPECT_EQ(label.transform().LocalScale(), glm::vec3(3.0f, 3.0f, 1.0f)) << "held at its largest";
    // The zoom comes from the argument, not from the lens, which still stands at 20: 1 / 5 = 0.2
    // is raised to 0.5. The returned depth is 0, and the depth of 1 seen above is set when the
    // scale is applied.
    EXPECT_EQ(scaler.GetScaleForCurrentZoom(1.0f), glm::vec3(0.5f, 0.5f, 0.0f));
}

// Zero and negative numbers have no Roman form and give an empty text. The rectangles are both 10
// x 10, so a shift of 5 on both axes leaves a 5 x 5 overlap, and a shift of 10 leaves only a
// shared edge.
TEST(SmallFunctions, RomanNumeralsAndOverlappingRectangles) {
    const std::pair<int, const char*> numerals[] = {{0, ""},   {-3, ""},    {1, "I"},      {4, "IV"},
                                                    {9, "IX"}, {14, "XIV"}, {39, "XXXIX"}, {49, "XLIX"}};
    for (auto [number, text] : numerals) EXPECT_EQ(IntToRomanString::GetRomanString(number), text) << number;

    engine::World world;
    engine::Transform& a = world.CreateObject("A").transform();
    engine::Transform& b = world.CreateObject("B").transform();
    a.SetSize({10, 10});
    b.SetSize({10, 10});
    b.SetLocalPosition({5, 5, 0});
    EXPECT_TRUE(ExtensionMethod::rectOverlaps(a, b));
    b.SetLocalPosition({10, 0, 0});
    EXPECT_FALSE(ExtensionMethod::rectOverlaps(a, b)) << "touching edges do not overlap";
}

}  // namespace
