/*
 * Builds the object tree of a producer and links its parts to the BaseProducerSpawner on the root.
 * Glow, sparks, energy symbol and tap hint all start unseen, either inactive or at zero alpha, and
 * are brought up later by the component or the animator. Object names serve as paths: the tracks
 * address SparkA, SparkB and Canvas/Tap from Twinkle, and the component finds Twinkle/Canvas from
 * the root, so renaming an object means changing its paths too. The animator controller is shared,
 * while each producer gets its own animator and "landed" handler.
 */
#include "board/board_templates.h"
#include "board/item_template_parts.h"
#include "board/producer_item.h"
#include "engine/ui/canvas.h"

namespace {

constexpr glm::vec3 kEnergyIconAt{0.3f, 0.92f, 0.0f};
// Also the resting height in the Canvas/Tap track, so the hint and its bob move together when this
// changes.
constexpr glm::vec3 kTapIconAt{-0.3f, 0.36f, 0.0f};
constexpr glm::vec4 kGlowTint{1.0f, 0.93f, 0.6f, 0.0f};
constexpr float kGlowScale = 1.1f;
// The flight of what it launches: up and over in an arch.
constexpr float kFlightHeight = 1.1f;  // world units
constexpr float kFlightSeconds = 0.55f;

// Each point is a time in seconds and a value, so {0.3f, 1} means 1 at 0.3 s. Points are given in
// rising time, and all keys blend smoothly.
engine::AnimTrack Track(const char* path, engine::AnimProperty property,
                        std::initializer_list<std::pair<float, float>> points) {
    engine::AnimTrack track{path, property, {}};
    for (const auto& [t, v] : points) track.keys.push_back({t, v, engine::KeyInterp::Smooth});
    return track;
}

// Two sparks twinkle by turns over a producer that is ready ("spawnerParticle"); the tap hint bobs beside it.
std::shared_ptr<const engine::AnimatorController> TwinkleController() {
    // Built on the first call and then handed out as the same const object, so a change to a clip
    // here reaches every producer.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimProperty;
        auto c = std::make_shared<engine::AnimatorController>();
        c->initialState = "Quiet";
        c->parameters = {{"spawnerParticle", engine::ParamKind::Bool}, {"spawnerBottom", engine::ParamKind::Bool}};
        engine::AnimClip quiet;
        quiet.length = 0.1f;
        // A single key at zero holds each spark invisible for as long as this state lasts.
        quiet.tracks = {Track("SparkA", AnimProperty::Alpha, {{0, 0}}), Track("SparkB", AnimProperty::Alpha, {{0, 0}})};
        engine::AnimClip twinkle;
        twinkle.length = 2.4f;
        twinkle.loop = true;
        // SparkA peaks at 0.3 s and is gone by 0.7 s; SparkB starts at 1.2 s, peaks at 1.5 s and
        // is gone by 1.9 s. Each track ends on the value it began with, so the loop restarts at
        // 2.4 s without a jump.
        twinkle.tracks = {
            Track("SparkA", AnimProperty::Alpha, {{0, 0}, {0.3f, 1}, {0.7f, 0}, {2.4f, 0}}),
            Track("SparkA", AnimProperty::ScaleX, {{0, 0.3f}, {0.3f, 1}, {0.7f, 0.3f}, {2.4f, 0.3f}}),
            Track("SparkA", AnimProperty::ScaleY, {{0, 0.3f}, {0.3f, 1}, {0.7f, 0.3f}, {2.4f, 0.3f}}),
            Track("SparkB", AnimProperty::Alpha, {{0, 0}, {1.2f, 0}, {1.5f, 1}, {1.9f, 0}, {2.4f, 0}}),
            Track("SparkB", AnimProperty::ScaleX, {{0, 0.3f}, {1.2f, 0.3f}, {1.5f, 0.8f}, {1.9f, 0.3f}, {2.4f, 0.3f}}),
            Track("SparkB", AnimProperty::ScaleY, {{0, 0.3f}, {1.2f, 0.3f}, {1.5f, 0.8f}, {1.9f, 0.3f}, {2.4f, 0.3f}}),
            Track("Canvas/Tap", AnimProperty::PositionY,
                  {{0, kTapIconAt.y}, {0.6f, kTapIconAt.y + 0.05f}, {1.2f, kTapIconAt.y}, {2.4f, kTapIconAt.y}})};
        // Set down on the board from the reward queue: both sparks flash at once.
        engine::AnimClip landed;
        landed.length = 0.5f;
        landed.tracks = {Track("SparkA", AnimProperty::Alpha, {{0, 0}, {0.12f, 1}, {0.5f, 0}}),
                         Track("SparkA", AnimProperty::ScaleX, {{0, 0.4f}, {0.12f, 1.3f}, {0.5f, 0.3f}}),
                         Track("SparkA", AnimProperty::ScaleY, {{0, 0.4f}, {0.12f, 1.3f}, {0.5f, 0.3f}}),
                         Track("SparkB", AnimProperty::Alpha, {{0, 0}, {0.18f, 1}, {0.5f, 0}}),
                         Track("SparkB", AnimProperty::ScaleX, {{0, 0.4f}, {0.18f, 1.1f}, {0.5f, 0.3f}}),
                         Track("SparkB", AnimProperty::ScaleY, {{0, 0.4f}, {0.18f, 1.1f}, {0.5f, 0.3f}})};
        // Fires at the very end of the clip. The handler set in the template below then clears
        // "spawnerBottom"; if it stayed set, Quiet would lead straight back into Landed and the
        // flash would repeat.
        landed.events = {{0.5f, "landed"}};
        c->states = {{"Quiet", quiet}, {"Twinkle", twinkle}, {"Landed", landed}};
        using Test = engine::AnimCondition::Test;
        // Landed can be entered from either of the other states, but it leaves only to Quiet and
        // without a condition. From there a producer whose "spawnerParticle" is still set goes on
        // to Twinkle.
        c->transitions = {{"Quiet", "Landed", {{"spawnerBottom", Test::IsTrue}}, false},
                          {"Twinkle", "Landed", {{"spawnerBottom", Test::IsTrue}}, false},
                          {"Landed", "Quiet", {}, true},
                          {"Quiet", "Twinkle", {{"spawnerParticle", Test::IsTrue}}, false},
                          {"Twinkle", "Quiet", {{"spawnerParticle", Test::IsFalse}}, false}};
        return c;
    }();
    return controller;
}

// All pictures share the items' sorting layer, so `order` ranks them: -1 for the glow, 4 for
// sparks and energy symbol, 5 for the tap hint. The renderer is returned so that the caller can
// adjust colour or activity.
engine::SpriteRenderer& Picture(engine::World& world, engine::Object& parent, const char* name, const char* sprite,
                                glm::vec3 at, int order) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    auto& rend = o.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = BaseMergeItem::kItemsLayer;
    rend.sortingOrder = order;
    return rend;
}

}  // namespace

engine::Object& ProducerSpawnerTemplate(engine::World& world) {
    const item_parts::ItemBody body = item_parts::MakeItemBody(world, "ProducerSpawner");

    engine::SpriteRenderer& glow = Picture(world, body.root, "Glow", "fx/glow", item_parts::kPictureOffset, -1);
    glow.color = kGlowTint;
    glow.transform().SetLocalScale(glm::vec3(kGlowScale));
    glow.object().SetActive(false);

    engine::Object& twinkle = world.CreateObject("Twinkle", &body.root);
    auto& twinkleAnim = twinkle.Add<engine::Animator>();
    // The sparks stay active and are hidden by alpha alone, since the animator's tracks drive that
    // alpha. The energy symbol has no track; it stays inactive until the idle animation starts.
    Picture(world, twinkle, "SparkA", "fx/sparkle", {-0.26f, 0.9f, 0.0f}, 4).color.a = 0.0f;
    Picture(world, twinkle, "SparkB", "fx/sparkle", {0.28f, 0.5f, 0.0f}, 4).color.a = 0.0f;
    engine::SpriteRenderer& energy = Picture(world, twinkle, "Energy", "items/board/energy", kEnergyIconAt, 4);
    energy.color.a = 0.0f;
    energy.object().SetActive(false);
    // The tap hint stands on the producer's world canvas, which shows once the producer has landed.
    engine::Object& overlay = world.CreateObject("Canvas", &twinkle);
    overlay.Add<engine::Canvas>().mode = engine::CanvasMode::World;
    overlay.Get<engine::Canvas>()->sortingLayer = BaseMergeItem::kItemsLayer;
    overlay.SetActive(false);
    engine::SpriteRenderer& tap = Picture(world, overlay, "Tap", "items/board/tap", kTapIconAt, 5);
    tap.object().SetActive(false);
    twinkleAnim.SetController(TwinkleController());
    // The handler captures a handle instead of a reference and tests it, so the event does nothing
    // once the handle is empty.
    engine::Handle<engine::Animator> landing = twinkleAnim;
    twinkleAnim.OnEvent("landed", [landing] {
        if (landing) landing->SetBool("spawnerBottom", false);
    });

    auto& item = body.root.Add<BaseProducerSpawner>();
    item_parts::Link(item, body);
    item.glow = glow;
    item.spawnEnergyIcon = energy;
    item.tapIcon = tap.object();
    // The animator on which the component sets "spawnerParticle" after its arrival delay.
    item.spawnerSpawnedAnimator = twinkleAnim;
    // Each key holds time, value, incoming slope and outgoing slope. The curve leaves 0 with slope
    // 4, is level at 1 halfway and returns to 0 with slope -4, which is the arch 4t(1 - t). With
    // the height and duration below, the peak is 1.1 units after 0.275 s.
    item.spawnAnimCurve =
        engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, 0.0f}});
    item.spawnAnimCurveHeight = kFlightHeight;
    item.spawnAnimCurveDuration = kFlightSeconds;
    return body.root;
}
