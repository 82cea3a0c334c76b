/*
 * Builds the widget as a tree: the root carries the queue component, the content under it carries
 * the animator, and under that stand the glow and the ring with the item picture. The queue sits
 * outside the content, so hiding the content leaves the queue itself active. The animator's tracks
 * name the glow by its object name, so "Glow" must read the same in both places. A tap on the ring
 * runs through its button to the queue's OnClickReward.
 */
#include "board/board_templates.h"
#include "board/reward_queue.h"
#include "core/theme/theme.h"
#include "core/ui/button_scale.h"

namespace {

constexpr glm::vec2 kRingSize{104.0f, 104.0f};
constexpr glm::vec2 kGlowSize{176.0f, 176.0f};
constexpr glm::vec2 kItemSize{68.0f, 68.0f};
// A reward's flight from the widget onto the board: a tall hop that lands softly.
constexpr float kFlightHeight = 1.6f;
constexpr float kFlightSeconds = 0.6f;

engine::AnimTrack Track(const char* path, engine::AnimProperty property,
                        std::initializer_list<std::pair<float, float>> points) {
    engine::AnimTrack track{path, property, {}};
    for (const auto& [t, v] : points) track.keys.push_back({t, v, engine::KeyInterp::Smooth});
    return track;
}

// The glow round a waiting reward ("circle"): its rays turn and breathe; without a reward it is dark.
std::shared_ptr<const engine::AnimatorController> GlowController() {
    // Built on the first call and shared by every widget after that; it is const, so no widget can
    // change it for the others.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimProperty;
        auto c = std::make_shared<engine::AnimatorController>();
        c->initialState = "Off";
        c->parameters = {{"circle", engine::ParamKind::Bool}};
        engine::AnimClip off;
        off.length = 0.1f;
        off.tracks = {Track("Glow", AnimProperty::Alpha, {{0, 0}})};
        engine::AnimClip on;
        // The loop closes without a jump: alpha and scale end at 6 as they began at 0, and -360
        // looks the same as 0. One turn holds two breaths, dimmest when largest.
        on.length = 6.0f;
        on.loop = true;
        on.tracks = {
            Track("Glow", AnimProperty::Alpha, {{0, 0.9f}, {1.5f, 0.6f}, {3.0f, 0.9f}, {4.5f, 0.6f}, {6, 0.9f}}),
            Track("Glow", AnimProperty::RotationZ, {{0, 0}, {6, -360}}),
            Track("Glow", AnimProperty::ScaleX, {{0, 1.0f}, {1.5f, 1.08f}, {3.0f, 1.0f}, {4.5f, 1.08f}, {6, 1}}),
            Track("Glow", AnimProperty::ScaleY, {{0, 1.0f}, {1.5f, 1.08f}, {3.0f, 1.0f}, {4.5f, 1.08f}, {6, 1}})};
        // The rotation runs straight through the loop, not eased at the keys.
        for (auto& key : on.tracks[1].keys) key.interp = engine::KeyInterp::Linear;
        c->states = {{"Off", off}, {"On", on}};
        using Test = engine::AnimCondition::Test;
        c->transitions = {{"Off", "On", {{"circle", Test::IsTrue}}, false},
                          {"On", "Off", {{"circle", Test::IsFalse}}, false}};
        return c;
    }();
    return controller;
}

}  // namespace

RewardQueue& RewardQueueTemplate(engine::World& /*world*/, engine::Object& parent, glm::vec2 at, glm::vec2 anchor) {
    engine::Object& root = theme::Place(parent, "RewardQueue", {kRingSize, at, anchor});
    engine::Object& content = theme::Place(root, "Content", {kRingSize});
    auto& animator = content.Add<engine::Animator>();
    animator.SetController(GlowController());
    engine::Object& glow = theme::Place(content, "Glow", {kGlowSize});
    auto& glowImage = glow.Add<engine::UiImage>();
    glowImage.sprite = "ui/rays";
    // The glow reaches (176 - 104) / 2 = 36 beyond the ring on each side at scale 1; as a target
    // it would take taps there.
    glowImage.raycastTarget = false;
    engine::Object& ring = theme::Place(content, "Ring", {kRingSize});
    ring.Add<engine::UiImage>().sprite = "ui/reward_ring";
    engine::Object& item = theme::Place(ring, "Item", {kItemSize});
    auto& picture = item.Add<engine::UiImage>();
    picture.preserveAspect = true;
    // The picture covers the middle of the ring, so it must let taps through to the ring's button.
    picture.raycastTarget = false;
    auto& press = ring.Add<ButtonScale>();

    auto& queue = root.Add<RewardQueue>();
    queue.content = content;
    queue.bubbleItemImage = picture;
    queue.glowCircle = animator;
    // A unit shape: zero at both ends, so the lift adds nothing at start and landing, and 1 at
    // time 0.45. Scaled by the height and duration below, the peak is 1.6 units at 0.27 seconds.
    queue.spawnAnimCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {0.45f, 1.0f}, {1.0f, 0.0f, -3.0f, 0.0f}});
    queue.spawnAnimCurveHeight = kFlightHeight;
    queue.spawnAnimCurveDuration = kFlightSeconds;
    // The button's callback keeps a handle, not a reference, so a tap after the queue has gone
    // finds null and does nothing.
    engine::Handle<RewardQueue> self = queue;
    press.onClick.push_back([self] {
        if (RewardQueue* q = self.Get()) q->OnClickReward();
    });
    return queue;
}
