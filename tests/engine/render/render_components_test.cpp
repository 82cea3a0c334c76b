// The drawing components in a running world, without drawing: what is gathered, in which order, and what the
// renderers' objects hear about being seen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/log_capture.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/sim_run.h"

namespace engine {
namespace {

// Hears the view notifications of its object.
class Watcher : public Component {
public:
    // Not owned. Watchers write to one shared list, so the order of notifications across objects
    // can be tested. It must be set before the first frame, since the callbacks use it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnBecameVisible() override { log->push_back(name + "+"); }
    void OnBecameInvisible() override { log->push_back(name + "-"); }
};

// A world with one camera and an atlas made from a blank image in memory, so no asset files or
// graphics output are needed. Tests place objects, run frames, then read the gathered draw list or
// the watchers' log.
class RenderWorld : public testing::Test {
protected:
    void SetUp() override {
        run_.world.input().SetScreenSize({400, 200});  // a camera of size 1 sees x -2..2, y -1..1
        auto atlas = std::make_shared<SpriteAtlas>("items", "2x", 1.0f);
        int page = atlas->AddPage(Texture::FromImage(Image(64, 64)));
        atlas->AddSprite("box", page, {0, 0, 32, 32}, {0.5f, 0.5f}, {}, {160, 160});  // 1 x 1 world units
        atlas->AddSprite("panel", page, {32, 0, 32, 32}, {0.0f, 0.0f}, {8, 8, 8, 8}, {64, 64});
        Render().Atlases().Register(atlas);
        // Listed from back to front: what is on ItemsHover is drawn after what is on Items.
        Render().Layers().SetOrder({"Default", "Items", "ItemsHover"});
        cam_ = &run_.world.CreateObject("cam");
        // A tag other than the main camera's, so Camera::Main finds none in this world.
        cam_->SetTag("MergeSceneCam");
        cam_->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        cam_->Add<Camera>().orthographicSize = 1.0f;
    }
    RenderSystem& Render() { return run_.world.GetSystem<RenderSystem>(); }
    // Creates an object with the 1 by 1 box sprite and a Watcher that logs under the object's
    // name. The position is relative to the parent, if one is given.
    Object& Sprite(const std::string& name, glm::vec2 at, Object* parent = nullptr) {
        Object& o = run_.world.CreateObject(name, parent);
        o.transform().SetLocalPosition({at, 0.0f});
        o.Add<SpriteRenderer>().sprite = "items/box";
        auto& w = o.Add<Watcher>();
        w.log = &log_;
        w.name = name;
        return o;
    }
    // Gives the draw order as a string of rounded centres. It sorts a copy, leaving the system's
    // own list as gathered. Because of the rounding, a shadow 0.2 below its picture reads as the
    // same cell: 1 - 0.2 = 0.8 becomes 1.
    std::string Order() {
        DrawList sorted = Render().Gathered();
        sorted.Sort();
        std::string out;
        for (const auto& e : sorted.Entries()) {
            glm::vec2 c = e.bounds.Center();
            out += "(" + std::to_string(static_cast<int>(std::round(c.x))) + "," +
                   std::to_string(static_cast<int>(std::round(c.y))) + ")";
        }
        return out;
    }

    SimRun run_;
    Object* cam_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(RenderWorld, RenderersHearWhenTheyComeIntoAndLeaveEveryView) {
    Object& a = Sprite("a", {0.0f, 0.0f});
    Object& b = Sprite("b", {5.0f, 0.0f});
    // Two frames, but one entry: a notification marks a change and is not repeated while the
    // object stays in view.
    run_.Frames(2);
    EXPECT_EQ(log_, std::vector<std::string>{"a+"});
    EXPECT_TRUE(a.Get<SpriteRenderer>()->IsVisible());

    a.transform().SetLocalPosition({2.6f, 0.0f, 0.0f});  // its left edge 2.1, past the view's 2
    b.transform().SetLocalPosition({2.4f, 0.0f, 0.0f});  // half in
    run_.Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a+", "a-", "b+"}));

    // A second camera sees a again; switching b's renderer off leaves it unseen.
    Object& cam2 = run_.world.CreateObject("cam2");
    // This camera sees x from 1 to 5, which takes in a at 2.6. It would see b as well, so b's
    // leaving comes from its renderer being disabled.
    cam2.transform().SetLocalPosition({3.0f, 0.0f, -10.0f});
    cam2.Add<Camera>().orthographicSize = 1.0f;
    b.Get<SpriteRenderer>()->SetEnabled(false);
    run_.Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a+", "a-", "b+", "b-", "a+"}));  // leavers first
    // With its object inactive, a must be reported as unseen even though it was not moved.
    cam2.SetActive(false);
    a.SetActive(false);
    run_.Frames(2);
    EXPECT_EQ(log_.back(), "a-");
}

TEST_F(RenderWorld, TheSceneSortsByLayerGroupAndDepth) {
    // Two items on the board sorted by depth, each a group with its shadow below; one dragged to the hover layer.
    auto item = [&](glm::vec2 at) -> Object& {
        Object& o = run_.world.CreateObject("item");
        o.transform().SetLocalPosition({at, 0.0f});
        auto& g = o.Add<SortingGroup>();
        g.sortingLayer = "Items";
        g.depthByY = true;
        Object& shadow = Sprite("shadow", {0.0f, -0.2f}, &o);
        // The order of -1 counts inside the group and puts the shadow behind the picture, without
        // moving it behind other groups.
        shadow.Get<SpriteRenderer>()->sortingOrder = -1;
        Sprite("picture", {0.0f, 0.0f}, &o);
        return o;
    };
    Object& high = item({0.0f, 1.0f});
    item({1.0f, 0.0f});
    Object& ground = Sprite("ground", {0.0f, 0.0f});
    ground.Get<SpriteRenderer>()->sortingOrder = -100;
    run_.Frames(1);
    // The ground comes first, on the Default layer. With depthByY the item higher up at y = 1 is
    // drawn before the one at y = 0, and each group's two sprites stay next to each other.
    EXPECT_EQ(Order(), "(0,0)(0,1)(0,1)(1,0)(1,0)");

    // The layer is changed on the group alone, and both of its sprites move to the end together.
    high.Get<SortingGroup>()->sortingLayer = "ItemsHover";
    run_.Frames(1);
    EXPECT_EQ(Order(), "(0,0)(1,0)(1,0)(0,1)(0,1)");
}

TEST_F(RenderWorld, CameraFoundByTagMapsScreenPointsToTheWorld) {
    Camera* cam = Camera::WithTag(run_.world, "MergeSceneCam");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Camera::Main(run_.world), nullptr);
    // No frame is run after the move, so the conversions below must read the camera's current
    // transform.
    cam_->transform().SetLocalPosition({1.0f, 2.0f, -10.0f});
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    // The z of a screen point is the distance in front of the camera: -10 + 10 = 0. The corner
    // lies half a view from the centre, so x = 1 + 2 and y = 2 + 1.
    glm::vec3 w = cam->ScreenToWorldPoint({400.0f, 200.0f, 10.0f});  // the top-right corner
    EXPECT_FLOAT_EQ(w.x, 3.0f);
    EXPECT_FLOAT_EQ(w.y, 3.0f);
    EXPECT_FLOAT_EQ(w.z, 0.0f);
    glm::vec2 s = cam->WorldToScreen({1.0f, 2.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.x, 200.0f);
    EXPECT_FLOAT_EQ(s.y, 100.0f);
}

TEST_F(RenderWorld, SpriteBoundsFollowPivotScaleAndSlicing) {
    Object& o = Sprite("o", {1.0f, 1.0f});
    // The pivot is the centre, so doubling the width of the 1-unit box at x = 1 stretches it to
    // 0..2, while y stays 0.5..1.5.
    o.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& r = *o.Get<SpriteRenderer>();
    Bounds2D b = r.Bounds();
    EXPECT_FLOAT_EQ(b.min.x, 0.0f);
    EXPECT_FLOAT_EQ(b.max.x, 2.0f);
    EXPECT_FLOAT_EQ(b.min.y, 0.5f);
    r.sprite = "items/panel";  // pivot at the bottom-left
    r.drawMode = SpriteDrawMode::Sliced;
    // A sliced sprite takes its extent from this size, and the object's scale still applies: x
    // runs from 1 to 1 + 3 * 2 = 7, y from 1 to 1 + 1.5 = 2.5.
    r.size = {3.0f, 1.5f};
    b = r.Bounds();
    EXPECT_FLOAT_EQ(b.min.x, 1.0f);
    EXPECT_FLOAT_EQ(b.max.x, 7.0f);
    EXPECT_FLOAT_EQ(b.max.y, 2.5f);
}

TEST_F(RenderWorld, AMissingSpriteDrawsNothingAndIsReportedOnce) {
    // Must exist before the first frame, because it collects only what is logged during its life.
    testing_support::LogCapture capture;
    Object& o = Sprite("o", {0.0f, 0.0f});
    o.Get<SpriteRenderer>()->sprite = "items/nothing";
    run_.Frames(5);
    EXPECT_TRUE(Render().Gathered().Added().empty());
    // A renderer without a sprite does not count as visible either, so its watcher hears nothing.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(capture.Count("items/nothing"), 1);
    EXPECT_EQ(o.Get<SpriteRenderer>()->CurrentSprite(), nullptr);
}

TEST_F(RenderWorld, EffectsStepWithTheWorldAndStopWhenSwitchedOff) {
    Object& fx = run_.world.CreateObject("fx");
    auto& ps = fx.Add<ParticleSystem>();
    // 60 a second at frames of 1/60 s is about one particle per frame. With a lifetime of 10 s
    // none dies in the half second tested; the tolerance of 2 allows for rounding at the frame
    // edges.
    ps.Settings().rateOverTime = 60.0f;
    ps.Settings().lifetime = FloatRange::Constant(10.0f);
    ps.SetSeed(9);
    auto& trail = fx.Add<TrailRenderer>();
    trail.Settings().minVertexDistance = 0.01f;
    run_.Frames(1);
    for (int i = 1; i <= 30; ++i) {
        // Each move of 0.02 exceeds the minimum distance of 0.01, so nearly every frame drops a
        // trail point.
        fx.transform().SetLocalPosition({0.02f * i, 0.0f, 0.0f});
        run_.Frames(1);
    }
    EXPECT_TRUE(ps.IsPlaying()) << "plays on awake";
    EXPECT_NEAR(static_cast<float>(ps.ParticleCount()), 30.0f, 2.0f);
    EXPECT_GE(trail.Simulation().Points().size(), 25u);
    // One entry for the particle system and one for the trail, however many quads each holds.
    EXPECT_EQ(Render().Gathered().Added().size(), 2u);
    // Switching the object off discards the particles and points at once instead of letting them
    // run out.
    fx.SetActive(false);
    run_.Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_TRUE(trail.Simulation().Points().empty());
    EXPECT_TRUE(Render().Gathered().Added().empty());
}

}  // namespace
}  // namespace engine
