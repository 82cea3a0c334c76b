/*
 * Builds the object tree of a board item and the animation it plays. MakeItemBody creates a root
 * with sorting and touch, a Body child with the animator, the picture under Body, and the mark,
 * sparkle and trail beside it. Link then copies the resulting parts into the fields of the item
 * component, which has to be on the root already; BasicItemTemplate runs both steps for the plain
 * kind. ItemController supplies a single state machine that the animators share. The animator sits
 * on Body, so a flight that sets the root's position can run together with a clip.
 */
#include <memory>

#include "board/base_merge_item.h"
#include "board/board_templates.h"
#include "board/item_template_parts.h"
#include "board/spawn_hover_anim.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/collider2d.h"

namespace item_parts {

namespace {

constexpr glm::vec3 kMarkOffset{0.34f, 0.32f, 0.0f};
// The part of the cell and its picture that a finger takes for the item.
constexpr glm::vec2 kTouchSize{1.0f, 0.95f};
// Taken as the box's centre, this puts the touch area from 0.025 to 0.975 above the root and half
// a unit to either side.
constexpr glm::vec2 kTouchOffset{0.0f, 0.5f};

engine::AnimTrack Track(const char* path, engine::AnimProperty property, std::vector<engine::Keyframe> keys) {
    return {path, property, std::move(keys)};
}

// Each pair is a time in seconds and a value; the lists below are written in rising time. All keys
// get the same smooth interpolation.
std::vector<engine::Keyframe> Keys(std::initializer_list<std::pair<float, float>> points) {
    std::vector<engine::Keyframe> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, engine::KeyInterp::Smooth});
    return keys;
}

}  // namespace

// Built on the first call and handed out as const afterwards, so a clip edited here changes for
// every item that uses this controller.
std::shared_ptr<const engine::AnimatorController> ItemController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimProperty;
        auto c = std::make_shared<engine::AnimatorController>();
        c->initialState = "Idle";
        // A Bool holds its value until it is cleared, while a Trigger is used up by the transition
        // it fires. So `merge` must be off again by the time Merge falls back to Idle, or the Idle
        // to Merge transition would fire once more.
        c->parameters = {{"hover", engine::ParamKind::Bool},
                         {"merge", engine::ParamKind::Bool},
                         {"lockMerge", engine::ParamKind::Trigger},
                         {"itemFall", engine::ParamKind::Trigger},
                         {"itemFallXp", engine::ParamKind::Trigger}};
        engine::AnimClip idle;
        idle.length = 0.1f;
        // Single keys at the rest pose: they bring back scale, height and tilt after a clip that
        // ended or was left midway. Rotation is included because LockMerge and FallXp turn the
        // body.
        idle.tracks = {Track("", AnimProperty::ScaleX, Keys({{0, 1}})), Track("", AnimProperty::ScaleY, Keys({{0, 1}})),
                       Track("", AnimProperty::PositionY, Keys({{0, 0}})),
                       Track("", AnimProperty::RotationZ, Keys({{0, 0}}))};
        engine::AnimClip hover;
        hover.length = 0.7f;
        hover.loop = true;
        // Width and height swing against each other: 1.06 by 1.1 at the top of the bob, 1.14 by
        // 1.02 at the bottom, 0.35 s in. First and last keys are equal, so the loop closes without
        // a jump.
        hover.tracks = {Track("", AnimProperty::ScaleX, Keys({{0, 1.06f}, {0.35f, 1.14f}, {0.7f, 1.06f}})),
                        Track("", AnimProperty::ScaleY, Keys({{0, 1.1f}, {0.35f, 1.02f}, {0.7f, 1.1f}})),
                        Track("", AnimProperty::PositionY, Keys({{0, 0.06f}, {0.35f, 0.0f}, {0.7f, 0.06f}}))};
        engine::AnimClip merge;
        merge.length = 0.5f;
        merge.tracks = {Track("", AnimProperty::ScaleX, Keys({{0, 0.3f}, {0.16f, 1.3f}, {0.32f, 0.9f}, {0.5f, 1}})),
                        Track("", AnimProperty::ScaleY, Keys({{0, 0.3f}, {0.16f, 1.22f}, {0.32f, 0.94f}, {0.5f, 1}})),
                        Track("", AnimProperty::PositionY, Keys({{0, 0}, {0.16f, 0.18f}, {0.5f, 0}}))};
        // The event sits exactly at the clip's length; whoever changes one has to change the
        // other, since an event past the end would not be reached.
        merge.events = {{0.5f, "merged"}};
        // Starts as a copy of Merge, whose scale and height tracks settle at 0.5 s; the added
        // wobble runs on to 0.7 s. The events are replaced, not appended, or "merged" would also
        // fire at 0.5 s, in mid wobble.
        engine::AnimClip lockMerge = merge;
        lockMerge.length = 0.7f;
        lockMerge.tracks.push_back(
            Track("", AnimProperty::RotationZ, Keys({{0, 0}, {0.2f, 12}, {0.35f, -10}, {0.5f, 6}, {0.7f, 0}})));
        lockMerge.events = {{0.7f, "merged"}};
        // Landing: squashed flat as it touches down, then a little hop that settles.
        engine::AnimClip fall;
        fall.length = 0.45f;
        fall.tracks = {
            Track("", AnimProperty::ScaleX,
                  Keys({{0, 1.0f}, {0.06f, 1.22f}, {0.18f, 0.9f}, {0.32f, 1.05f}, {0.45f, 1}})),
            Track("", AnimProperty::ScaleY,
                  Keys({{0, 1.0f}, {0.06f, 0.74f}, {0.18f, 1.14f}, {0.32f, 0.96f}, {0.45f, 1}})),
            Track("", AnimProperty::PositionY, Keys({{0, 0}, {0.06f, 0}, {0.18f, 0.1f}, {0.32f, 0}, {0.45f, 0}}))};
        // The same landing with a tilt on top: the squash is over at 0.45 s and the body rocks
        // from -20 to 8 and back upright by 0.6 s.
        engine::AnimClip fallXp = fall;
        fallXp.length = 0.6f;
        fallXp.tracks.push_back(Track("", AnimProperty::RotationZ, Keys({{0, 0}, {0.18f, -20}, {0.4f, 8}, {0.6f, 0}})));
        c->states = {{"Idle", idle},           {"Hover", hover}, {"Merge", merge},
                     {"LockMerge", lockMerge}, {"Fall", fall},   {"FallXp", fallXp}};
        using Test = engine::AnimCondition::Test;
        // Entries with no condition and a final `true` return to Idle when their clip has run out;
        // the others act as soon as the condition holds. Merges can start from Idle or Hover, but
        // both falls start from Idle alone.
        c->transitions = {
            {"Idle", "LockMerge", {{"lockMerge", Test::IsTrue}}, false},
            {"Hover", "LockMerge", {{"lockMerge", Test::IsTrue}}, false},
            {"Idle", "Merge", {{"merge", Test::IsTrue}}, false},
            {"Hover", "Merge", {{"merge", Test::IsTrue}}, false},
            {"Merge", "Idle", {}, true},
            {"LockMerge", "Idle", {}, true},
            {"Idle", "Fall", {{"itemFall", Test::IsTrue}}, false},
            {"Idle", "FallXp", {{"itemFallXp", Test::IsTrue}}, false},
            {"Fall", "Idle", {}, true},
            {"FallXp", "Idle", {}, true},
            {"Idle", "Hover", {{"hover", Test::IsTrue}}, false},
            {"Hover", "Idle", {{"hover", Test::IsFalse}}, false},
        };
        return c;
    }();
    return controller;
}

// A one-shot effect: the steady rate is zero, so the burst is the sole source of particles, and it
// waits for a Play call. Lifetimes reach 0.8 s, so sparks can outlast the 0.6 s duration.
void SetUpSparkle(engine::ParticleSystem& sparkle) {
    sparkle.sprite = "fx/sparkle";
    sparkle.sortingLayer = BaseMergeItem::kItemsLayer;
    sparkle.sortingOrder = 5;
    engine::ParticleSettings& s = sparkle.Settings();
    s.duration = 0.6f;
    s.looping = false;
    s.playOnAwake = false;
    s.lifetime = {0.45f, 0.8f};
    s.speed = {1.4f, 2.6f};
    s.size = {0.12f, 0.28f};
    s.rotation = {0.0f, 90.0f};
    s.angularVelocity = {-180.0f, 180.0f};
    s.color = {{1.0f, 0.98f, 0.8f, 1.0f}, {1.0f, 0.86f, 0.35f, 1.0f}};
    s.gravity = {0.0f, -3.0f};
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 14, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.25f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.3f}};
}

// Emits from Play until it is stopped. At 40 stars a second living 0.3 to 0.5 s, some 12 to 20 are
// alive at a time.
void SetUpTrail(engine::ParticleSystem& trail) {
    trail.sprite = "fx/star";
    trail.sortingLayer = BaseMergeItem::kHoverLayer;
    trail.sortingOrder = -1;
    engine::ParticleSettings& s = trail.Settings();
    s.duration = 1.0f;
    s.looping = true;
    s.playOnAwake = false;
    s.lifetime = {0.3f, 0.5f};
    s.speed = {0.1f, 0.4f};
    s.size = {0.06f, 0.14f};
    s.rotation = {0.0f, 360.0f};
    s.angularVelocity = {-90.0f, 90.0f};
    s.color = {{1.0f, 0.97f, 0.75f, 0.9f}, {1.0f, 0.85f, 0.4f, 0.9f}};
    s.rateOverTime = 40.0f;
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.12f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 1.0f}, {1.0f, 0.2f}};
    // Stars stay where they were emitted while the item moves on, which draws the trail; in local
    // space they would travel along with it.
    s.space = engine::SimulationSpace::World;
}

ItemBody MakeItemBody(engine::World& world, const char* name) {
    engine::Object& root = world.CreateObject(name);
    auto& group = root.Add<engine::SortingGroup>();
    group.sortingLayer = BaseMergeItem::kItemsLayer;
    group.depthByY = true;
    auto& touch = root.Add<engine::BoxCollider2D>();
    touch.size = kTouchSize;
    touch.offset = kTouchOffset;
    // An item takes the touch over whatever of the town stands in front of its cell: once the board's left-most rows
    // are open the waiting customers stand there, and answer on the rest of their bodies.
    touch.priority = 1;

    engine::Object& body = world.CreateObject("Body", &root);
    auto& animator = body.Add<engine::Animator>();
    animator.SetController(ItemController());
    auto& popEnd = body.Add<SpawnHoverAnim>();
    popEnd.animCtrl = animator;
    // The callback keeps a handle, not a reference, so an event that arrives after the component
    // is gone does nothing. Both merge clips raise "merged", so both end through here.
    engine::Handle<SpawnHoverAnim> ender = popEnd;
    animator.OnEvent("merged", [ender] {
        if (ender) ender->StopSpawnAnim();
    });

    engine::Object& picture = world.CreateObject("Sprite", &body);
    picture.transform().SetLocalPosition(kPictureOffset);
    auto& rend = picture.Add<engine::SpriteRenderer>();
    rend.sortingLayer = BaseMergeItem::kItemsLayer;

    // The mark, the sparkle and the trail hang from the root, outside Body, so they are not
    // stretched or tilted by the clips.
    engine::Object& mark = world.CreateObject("Completed", &root);
    mark.transform().SetLocalPosition(kMarkOffset);
    auto& markRend = mark.Add<engine::SpriteRenderer>();
    markRend.sprite = "items/board/check";
    markRend.sortingLayer = BaseMergeItem::kItemsLayer;
    markRend.sortingOrder = 3;

    engine::Object& burst = world.CreateObject("Sparkle", &root);
    burst.transform().SetLocalPosition(kPictureOffset);
    auto& sparkle = burst.Add<engine::ParticleSystem>();
    SetUpSparkle(sparkle);

    engine::Object& trailObject = world.CreateObject("Trail", &root);
    trailObject.transform().SetLocalPosition(kPictureOffset);
    auto& trail = trailObject.Add<engine::ParticleSystem>();
    SetUpTrail(trail);
    return {root, group, animator, picture, rend, mark, sparkle, trail};
}

// The hover and fall controls are one and the same animator, so "hover", "merge" and "itemFall"
// all drive one state machine. Fields not set here, such as spriteMask, shinyAnim and
// trailRenderer, stay empty unless a template fills them itself.
void Link(BaseMergeItem& item, const ItemBody& body) {
    item.sprite = body.picture;
    item.spriteRend = body.rend;
    item.completed = body.mark;
    item.spawnAndHoverCtrl = body.animator;
    item.fallAnimator = body.animator;
    item.itemSortGroup = body.group;
    item.mergeSparkle = body.sparkle;
    item.trailParticles = body.trail;
}

}  // namespace item_parts

engine::Object& BasicItemTemplate(engine::World& world) {
    const item_parts::ItemBody body = item_parts::MakeItemBody(world, "BasicItem");
    item_parts::Link(body.root.Add<BaseMergeItem>(), body);
    return body.root;
}
