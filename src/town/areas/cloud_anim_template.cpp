#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "core/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "town/areas/cloud_anim.h"
#include "town/town_templates.h"

namespace {

constexpr int kGroups = 3;
constexpr float kCloudScale = 0.56f;       // of a cloud picture's own size: a puff a little wider than its cell
constexpr float kCloudScaleSpread = 0.1f;  // puffs differ in size by up to this share
constexpr float kCloudJitter = 0.08f;      // world units a puff may sit off its cell's middle
constexpr float kHitShare = 0.9f;          // of a cell's size: a puff's touch box, within its own cell
constexpr float kPuffCentre = 0.275f;      // the picture's middle above its pivot
constexpr float kBlowDistance = 6.0f;      // in the puff's units, out to its side
constexpr float kBlowSeconds = 1.2f;
constexpr float kDriftSeconds = 4.0f;
constexpr float kDrift = 0.08f;
constexpr float kBobSeconds = 1.2f;
constexpr float kBob = 1.07f;
constexpr float kSignScale = 0.0055f;  // world units to a design pixel of the sign's level
constexpr glm::vec3 kSignAt{0.0f, 0.35f, 0.0f};
constexpr float kSignSize = 0.7f;  // of the sign picture's own size, so that neighbouring areas' signs stay apart

engine::AnimClip Drift() {
    engine::AnimClip clip;
    clip.length = kDriftSeconds;
    clip.loop = true;
    using K = engine::Keyframe;
    clip.tracks.push_back({"Sprite",
                           engine::AnimProperty::PositionY,
                           {K{0.0f, 0.0f, engine::KeyInterp::Smooth},
                            K{kDriftSeconds * 0.5f, kDrift, engine::KeyInterp::Smooth}, K{kDriftSeconds, 0.0f}}});
    return clip;
}

engine::AnimClip Bob() {
    engine::AnimClip clip;
    clip.length = kBobSeconds;
    clip.loop = true;
    using K = engine::Keyframe;
    for (const auto axis : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
        clip.tracks.push_back({"Sprite",
                               axis,
                               {K{0.0f, 1.0f, engine::KeyInterp::Smooth},
                                K{kBobSeconds * 0.5f, kBob, engine::KeyInterp::Smooth}, K{kBobSeconds, 1.0f}}});
    return clip;
}

engine::AnimClip Blow(float side) {
    engine::AnimClip clip;
    clip.length = kBlowSeconds;
    using K = engine::Keyframe;
    clip.tracks.push_back({"Sprite",
                           engine::AnimProperty::PositionX,
                           {K{0.0f, 0.0f, engine::KeyInterp::Smooth}, K{kBlowSeconds, side * kBlowDistance}}});
    clip.tracks.push_back(
        {"Sprite", engine::AnimProperty::Alpha, {K{0.0f, 1.0f}, K{kBlowSeconds * 0.3f, 1.0f}, K{kBlowSeconds, 0.0f}}});
    return clip;
}

// Drifting, bobbing while the area is ready, and blown out to one side when it opens. One per side, shared.
std::shared_ptr<const engine::AnimatorController> CloudController(bool toTheRight) {
    const auto make = [](float side) {
        auto c = std::make_shared<engine::AnimatorController>();
        c->initialState = "Idle";
        c->states["Idle"] = Drift();
        c->states["Indicate"] = Bob();
        c->states["Blow"] = Blow(side);
        c->parameters[CloudAnim::kIndication] = engine::ParamKind::Bool;
        c->parameters[CloudAnim::kBlow] = engine::ParamKind::Bool;
        using T = engine::AnimCondition::Test;
        c->transitions.push_back({"Idle", "Blow", {{CloudAnim::kBlow, T::IsTrue}}});
        c->transitions.push_back({"Indicate", "Blow", {{CloudAnim::kBlow, T::IsTrue}}});
        c->transitions.push_back({"Idle", "Indicate", {{CloudAnim::kIndication, T::IsTrue}}});
        c->transitions.push_back({"Indicate", "Idle", {{CloudAnim::kIndication, T::IsFalse}}});
        return std::shared_ptr<const engine::AnimatorController>(c);
    };
    static const auto right = make(1.0f);
    static const auto left = make(-1.0f);
    return toTheRight ? right : left;
}

engine::Object& Sign(engine::World& world, engine::Object& parent, const char* name, const char* sprite) {
    engine::Object& sign = world.CreateObject(name, &parent);
    sign.transform().SetLocalPosition(kSignAt);
    sign.transform().SetLocalScale(glm::vec3(kSignSize));
    auto& rend = sign.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = CloudAnim::kCloudsLayer;
    rend.sortingOrder = 10;
    return sign;
}

// A fixed number from 0 to 1 for a cell and a salt, so that the puffs look scattered yet the same every run.
float Scatter(Cell c, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(c.x) * 73856093u ^ static_cast<std::uint32_t>(c.y) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace

engine::Object& CloudAnimTemplate(engine::World& world, engine::Object& parent, const MapArea& area,
                                  const BoardMap& map) {
    engine::Object& cover = world.CreateObject("Clouds " + std::to_string(area.area), &parent);
    cover.transform().SetLocalPosition({area.cloud.x, area.cloud.y, 0.0f});
    glm::vec2 middle{0.0f};
    for (const Cell& c : area.cells) middle += map.CellCentre(c);
    if (!area.cells.empty()) middle /= static_cast<float>(area.cells.size());

    auto& clouds = cover.Add<CloudAnim>();
    std::vector<engine::Handle<engine::Animator>>* groups[kGroups] = {&clouds.clouds1, &clouds.clouds2,
                                                                      &clouds.clouds3};
    // One puff over every cell of the area, so that nothing of a closed area shows through. The cells come row by
    // row; each third of them is one group, so that the area opens in a wave from its first row to its last.
    const std::size_t count = area.cells.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Cell cell = area.cells[i];
        const float scale = kCloudScale * (1.0f + kCloudScaleSpread * Scatter(cell, 1));
        const glm::vec2 jitter =
            glm::vec2(Scatter(cell, 2) - 0.5f, (Scatter(cell, 3) - 0.5f) * 0.5f) * (2.0f * kCloudJitter);
        const glm::vec2 at = map.CellCentre(cell) - area.cloud + jitter - glm::vec2(0.0f, kPuffCentre * scale);
        engine::Object& puff = world.CreateObject("Puff", &cover);
        puff.SetTag("NoTouch");  // the camera pans from the clouds as from the open board
        puff.transform().SetLocalPosition({at.x, at.y, 0.0f});
        puff.transform().SetLocalScale(glm::vec3(scale));
        engine::Object& picture = world.CreateObject("Sprite", &puff);
        auto& rend = picture.Add<engine::SpriteRenderer>();
        rend.sprite = "town/clouds/cloud_" + std::to_string(1 + (cell.x * 3 + cell.y) % 4);
        rend.depthByY = true;  // behind the items beside the area; the opening lifts them above everything
        // A tap counts for the area of the cell under it, whichever neighbour's puff is drawn over the spot.
        auto& box = puff.Add<engine::BoxCollider2D>();
        box.size = map.cellSize * kHitShare / scale;
        box.offset = {0.0f, kPuffCentre};
        auto& animator = puff.Add<engine::Animator>();
        const glm::vec2 fromMiddle = map.CellCentre(cell) - middle;
        animator.SetController(CloudController(fromMiddle.x >= 0.0f));
        groups[std::min<std::size_t>(i * kGroups / count, kGroups - 1)]->emplace_back(animator);
    }

    // The signs: the level that opens the area on a locked one, a glowing arrow on a ready one.
    engine::Object& locked = Sign(world, cover, "Locked", "town/clouds/sign_locked");
    engine::Object& level = world.CreateObject("Level", &locked);
    level.transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    level.transform().SetLocalScale(glm::vec3(kSignScale, kSignScale, 1.0f));
    level.transform().SetSizeDelta({90.0f, 60.0f});
    auto& canvas = level.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = CloudAnim::kCloudsLayer;
    canvas.sortingOrder = 11;
    engine::Label& levelText = theme::Text(level, "Text", theme::TextRole::Title, {{90.0f, 60.0f}}, "0");
    engine::Object& ready = Sign(world, cover, "Ready", "town/clouds/sign_ready");

    clouds.areaIndex = area.area;
    clouds.locked = locked;
    clouds.unlocked = ready;
    clouds.levelText = levelText;
    return cover;
}
