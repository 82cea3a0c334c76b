/*
 * Drives whole runs of the game through app::Harness: touches and time in the background, a
 * restart, and a drawn frame. Each test works in a temporary folder emptied beforehand, so nothing
 * saved by an earlier test run can affect its result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/harness.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/preferences.h"

namespace {

// Leaves the folder absent, not empty. Tests sharing a name would delete each other's data, so
// every call needs its own.
std::filesystem::path FreshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "vellamoor-tests" / name;
    std::filesystem::remove_all(dir);
    return dir;
}

// Counts its taps, and what the run went through.
class Counter : public engine::Component {
public:
    int pauses = 0;
    int resumes = 0;

protected:
    // The conditional yields the chosen counter itself, so the increment lands on that member.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

engine::Button& MakeButton(engine::World& world, glm::vec2 at) {
    auto& root = world.CreateObject("Canvas");
    root.Add<engine::Canvas>();
    auto& b = world.CreateObject("Button", &root);
    // Both anchors sit on one corner, so the size is exactly 100 by 60 and the position is
    // measured from that corner.
    b.transform().SetAnchors({0, 0}, {0, 0});
    b.transform().SetSizeDelta({100, 60});
    b.transform().SetAnchoredPosition(at);
    b.Add<engine::Graphic>();
    return b.Add<engine::Button>();
}

}  // namespace

TEST(Harness, TouchesReachTheRunAndTheBackgroundStopsGameTime) {
    app::Harness h({FreshFolder("touches")});
    auto& button = MakeButton(h.World(), {300, 200});
    auto& counter = h.World().CreateObject("counter").Add<Counter>();
    int taps = 0;
    button.AddListener(counter, [&] { ++taps; });
    h.Frames(2);
    h.Tap({300, 200});
    // Misses on purpose: a button 100 wide placed at 300 cannot reach 600, so the count must stay
    // at one.
    h.Tap({600, 200});
    EXPECT_EQ(taps, 1);
    const double game = h.World().time().time;
    h.Background(3600.0);
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_EQ(counter.resumes, 1);
    // The hour away must show in realtime but hardly at all in game time.
    EXPECT_LT(h.World().time().time - game, 0.1);
    EXPECT_GT(h.World().time().realtime, 3600.0);
}

TEST(Harness, RestartIsANewRunOnTheSameDataFolder) {
    struct Flag {
        int value = 0;
    };
    app::Harness h({FreshFolder("restart")});
    h.World().Local<Flag>().value = 5;
    h.World().GetHost().preferences->SetInt("kept", 9);
    h.Frames(1);
    h.Restart();
    // A new world makes a fresh Flag with 0, while the preference comes back from the folder; its
    // fallback of 0 would reveal a lost value.
    EXPECT_EQ(h.World().Local<Flag>().value, 0);
    EXPECT_EQ(h.World().GetHost().preferences->GetInt("kept", 0), 9);
}

TEST(Harness, DrawsAFrameToAPicture) {
    app::Harness h({FreshFolder("shot")});
    auto& root = h.World().CreateObject("Canvas");
    root.Add<engine::Canvas>();
    auto& panel = h.World().CreateObject("panel", &root);
    panel.transform().SetAnchors({0, 0}, {1, 1});
    panel.transform().SetSizeDelta({0, 0});
    panel.Add<engine::Graphic>();  // a plain graphic draws nothing
    h.Frames(1);
    const auto png = FreshFolder("shot-file") / "frame.png";
    // FreshFolder has just removed this folder, so it must be made before the picture is written.
    std::filesystem::create_directories(png.parent_path());
    if (!h.Screenshot(png)) GTEST_SKIP() << "no drawing context here";
    // Proves that a file with some content was written, not what the picture shows.
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}
