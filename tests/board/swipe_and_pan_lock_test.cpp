// Swipes over a screen element, and the button that locks the camera's pan.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/pan_lock.h"
#include "board/swipe_detector.h"
#include "support/board_run.h"

namespace {

// One case of the table below: the path of the finger, the two detector settings and the swipes
// expected. points must not be empty, because the test reads front() and back().
struct Stroke {
    const char* name;
    std::vector<glm::vec2> points;  // the finger's positions, one a frame; the last is where it lifts
    bool afterRelease;
    bool insideOnly;
    std::string swipes;  // "u", "d", "l", "r", one a swipe
};

class Swipes : public testing::TestWithParam<Stroke> {};

TEST_P(Swipes, GiveTheDirectionsOfTheStroke) {
    const Stroke& s = GetParam();
    app::HarnessOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "vellamoor-tests" / "swipes";
    app::Harness h(options);
    engine::Object& area = h.World().CreateObject("Area");
    area.Add<engine::Canvas>();
    engine::Object& element = h.World().CreateObject("Element", &area);
    element.transform().SetAnchors({0, 0}, {0, 0});
    element.transform().SetSizeDelta({200, 200});
    element.transform().SetAnchoredPosition({200, 200});
    auto& swipe = h.World().CreateObject("Swipe").Add<SwipeDetector>();
    swipe.detectOnlyAfterRelease = s.afterRelease;
    swipe.detectOnlyInsideObject = s.insideOnly;
    swipe.parentTransform = element;
    // One string collects all four callbacks, so a swipe in the wrong direction, order or number
    // fails the comparison at the end.
    std::string seen;
    swipe.onSwipeUp.push_back([&] { seen += "u"; });
    swipe.onSwipeDown.push_back([&] { seen += "d"; });
    swipe.onSwipeLeft.push_back([&] { seen += "l"; });
    swipe.onSwipeRight.push_back([&] { seen += "r"; });
    h.Frames(1);
    h.Press(s.points.front());
    // The first point is the press and the last is the release, so just those between become
    // moves. With two points, as in LeftAtRelease, the loop does nothing and the detector has the
    // release position alone to judge by.
    for (size_t i = 1; i + 1 < s.points.size(); ++i) h.MoveTo(s.points[i]);
    h.Release(s.points.back());
    EXPECT_EQ(seen, s.swipes);
}

const glm::vec2 kStart{200.0f, 200.0f};

// The name becomes part of the test's name, so it must be unique and made of letters and digits. A
// stroke of (0, 15) gives no swipe and (10, 25) gives one, so the threshold lies between them. The
// inside-only strokes end at y 50 and y 140, one on each side of the element's edge.
INSTANTIATE_TEST_SUITE_P(
    Strokes, Swipes,
    testing::Values(
        Stroke{"MostlyUp", {kStart, kStart + glm::vec2(10, 25), kStart + glm::vec2(10, 25)}, true, false, "u"},
        Stroke{"TooShort", {kStart, kStart + glm::vec2(0, 15), kStart + glm::vec2(0, 15)}, true, false, ""},
        Stroke{"Diagonal", {kStart, kStart + glm::vec2(30, 30), kStart + glm::vec2(30, 30)}, true, false, ""},
        Stroke{"LeftAtRelease", {kStart, kStart + glm::vec2(-40, 5)}, true, false, "l"},
        Stroke{"LongStrokeWhileMoving",
               {kStart, kStart + glm::vec2(0, 25), kStart + glm::vec2(0, 50), kStart + glm::vec2(0, 70)},
               false,
               false,
               "uu"},
        Stroke{"EndsOutsideTheElement", {kStart, kStart + glm::vec2(0, -150)}, true, true, ""},
        Stroke{"EndsInside", {kStart, kStart + glm::vec2(0, -60)}, true, true, "d"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanLock, EachTapFlipsTheLockAndItsIcon) {
    BoardRun run("pan-lock");
    run.Open();
    engine::Object* button = run.World().FindByName("PanLock");
    ASSERT_NE(button, nullptr);
    PanLock& lock = *button->Get<PanLock>();
    EXPECT_EQ(lock.panIconButton->sprite.Path(), lock.spritePanUnlocked);
    lock.OnClick();
    EXPECT_TRUE(TouchMonitor::State().panLock);
    EXPECT_EQ(lock.panIconButton->sprite.Path(), lock.spritePanLocked);
    lock.OnClick();
    EXPECT_FALSE(TouchMonitor::State().panLock);
    EXPECT_EQ(lock.panIconButton->sprite.Path(), lock.spritePanUnlocked);
}

TEST(PanLock, TheButtonOnScreenTakesTheTap) {
    BoardRun run("pan-lock-tap");
    run.Open();
    // The point works out to (1088, 168). The tap goes in as screen input and not straight to
    // OnClick, so the test also fails when the button is laid out somewhere else.
    run.H().Tap({1140.0f - 16.0f - 36.0f, 132.0f + 36.0f});  // above the store button in the corner
    EXPECT_TRUE(TouchMonitor::State().panLock);
}

}  // namespace
