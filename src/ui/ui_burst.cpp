/*
 * Throws a ring of short-lived image objects, each with its own tween sequence that ends by
 * destroying it. Play draws every piece's path from the seeded generator behind Unit, and Stop and
 * PiecesAlive find the pieces again by their name among the object's children.
 */
#include "ui/ui_burst.h"

#include <cmath>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr const char* kPieceName = "Piece";
constexpr float kFadeShare = 0.45f;  // of its flight, the end part over which a piece fades
}  // namespace

// Seeds itself on the first draw only. A second Play therefore continues the sequence and flies
// differently, and changing seed after that has no effect.
std::uint64_t UiBurst::Next() {
    if (!seeded_) {
        state_ = seed ^ 0x9e3779b97f4a7c15ULL;
        seeded_ = true;
    }
    // Unsigned arithmetic wraps modulo 2^64, which this generator relies on. Its low bits are the
    // least random, and Unit uses just the top 24.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return state_;
}

void UiBurst::Play() {
    if (sprites.empty() || count <= 0) return;
    engine::Tweens tweens(*this);
    for (std::int32_t i = 0; i < count; ++i) {
        engine::Object& piece = world().CreateObject(kPieceName, &object());
        piece.transform().MakeRect();
        piece.transform().SetSizeDelta(glm::vec2(pieceSize));
        piece.transform().SetLocalPosition(glm::vec3(0.0f));
        piece.transform().SetLocalScale(glm::vec3(0.0f));
        auto& image = piece.Add<engine::UiImage>();
        image.sprite = engine::SpriteRef(sprites[static_cast<std::size_t>(i) % sprites.size()]);
        image.color = tints[static_cast<std::size_t>(i) % tints.size()];
        image.preserveAspect = true;
        image.raycastTarget = false;

        // Gives each piece its own slice of the circle, so no side stays empty: with 16 pieces,
        // piece 4 flies between 90 and 112.5 degrees. The order of the Unit calls matters, since a
        // draw added or moved changes all later values for the same seed.
        const float angle = kTwoPi * (static_cast<float>(i) + Unit()) / static_cast<float>(count);
        const float distance = reach.x + (reach.y - reach.x) * Unit();
        const glm::vec3 to{std::cos(angle) * distance, std::sin(angle) * distance - fall, 0.0f};
        const float delay = spread * Unit();
        const float spin = (Unit() * 2.0f - 1.0f) * 360.0f * turns;
        const float size = 0.7f + 0.5f * Unit();

        engine::Transform& t = piece.transform();
        engine::Sequence flight = tweens.MakeSequence();
        flight.AppendInterval(delay);
        flight.Append(tweens.Scale(t, size, seconds * 0.25f).SetEase(engine::Ease::OutBack));
        flight.Insert(delay, tweens.MoveLocal(t, to, seconds).SetEase(engine::Ease::OutCubic));
        flight.Insert(delay, tweens.RotateZ(t, spin, seconds).SetEase(engine::Ease::OutQuad));
        // With the default 0.9 seconds the fade starts 0.495 after the delay and lasts 0.405,
        // ending together with the move.
        flight.Insert(delay + seconds * (1.0f - kFadeShare), tweens.Fade(image, 0.0f, seconds * kFadeShare));
        // Stop may have destroyed the piece before its flight ends, so the callback goes through a
        // handle and not a reference.
        const engine::Handle<engine::Object> owned = &piece;
        flight.AppendCallback([owned] {
            if (engine::Object* live = owned.Get()) live->Destroy();
        });
    }
}

void UiBurst::Stop() {
    for (std::size_t i = 0; i < object().ChildCount(); ++i)
        if (engine::Object& child = object().Child(i); child.Name() == kPieceName) child.Destroy();
}

std::int32_t UiBurst::PiecesAlive() const {
    std::int32_t alive = 0;
    // A destroyed piece can still be listed as a child for a while, so those pending are left out.
    for (std::size_t i = 0; i < object().ChildCount(); ++i)
        if (const engine::Object& child = object().Child(i); child.Name() == kPieceName && !child.DestroyPending())
            ++alive;
    return alive;
}
