/*
 * Builds a world with a camera and one object a drift, then advances it a frame at a time. Each
 * object carries its own copy of its drift, which the Drifting component steps and writes to the
 * transform. View size, background and bounce box follow the same formulas and numbers as
 * BareQuads, so the two can be compared.
 */
#include "engine_sprites.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"

namespace bench {
namespace {

// Moves its object as the bare loop moves its quads.
class Drifting : public engine::Component {
public:
    Drift drift;
    glm::vec2 halfBox;

protected:
    void Update() override {
        // The step is the world's own deltaTime, not the dt given to Frame, which reaches the
        // world only through its clock.
        drift.Step(static_cast<float>(world().time().deltaTime), halfBox);
        transform().SetLocalPosition({drift.position, 0.0f});
    }
};

}  // namespace

EngineSprites::EngineSprites(std::shared_ptr<engine::SpriteAtlas> atlas, const std::vector<Drift>& drifts,
                             glm::ivec2 screen, float cameraSize) {
    world_.input().SetScreenSize(screen);
    auto& render = world_.GetSystem<engine::RenderSystem>();
    render.Layers().SetOrder({"Default", "Items"});
    render.Atlases().Register(std::move(atlas));
    engine::Object& cam = world_.CreateObject("camera");
    cam.SetTag(std::string(engine::Camera::kMainTag));
    cam.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cam.Add<engine::Camera>();
    // Half the view's height, as in the bare loop's projection, and so also the box's half height
    // below.
    camera.orthographicSize = cameraSize;
    camera.backgroundColor = {0.56f, 0.81f, 0.35f, 1.0f};
    glm::vec2 halfBox{cameraSize * static_cast<float>(screen.x) / static_cast<float>(screen.y), cameraSize};
    for (const Drift& d : drifts) {
        engine::Object& o = world_.CreateObject("sprite");
        o.transform().SetLocalPosition({d.position, 0.0f});
        auto& r = o.Add<engine::SpriteRenderer>();
        // The prefix is the name MakeBenchAtlas gives its atlas: drift.sprite 5 becomes "bench/5".
        r.sprite = "bench/" + std::to_string(d.sprite);
        r.sortingLayer = "Items";
        auto& m = o.Add<Drifting>();
        m.drift = d;
        m.halfBox = halfBox;
    }
    world_.SetDrawing(true);
}

void EngineSprites::Frame(float dt) {
    // Step takes the time since the start, not a difference, so dt is summed first: two frames of
    // 0.25 pass 0.25, then 0.5.
    now_ += dt;
    world_.Step(now_);
    glFinish();
}

int EngineSprites::DrawCalls() {
    return world_.GetSystem<engine::RenderSystem>().FrameStats().drawCalls;
}

}  // namespace bench
