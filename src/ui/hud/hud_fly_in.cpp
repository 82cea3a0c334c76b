/*
 * Flies icons from the point of a gain to a counter and reports their landings. Launch sizes the
 * flight, adds it to inFlight_ and starts Fly, which sends the icons off through LaunchIcon. An
 * icon's tween sequence ends in a callback that lowers inFlight_, calls arrived and, at zero,
 * settled. That count is shared by overlapping flights.
 */
#include "ui/hud/hud_fly_in.h"

#include <algorithm>
#include <cmath>

#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

std::int32_t HudFlyIn::IconCount(std::int32_t level) const {
    const auto byLevel = static_cast<std::int32_t>(static_cast<float>(level) * kLevelToIcons);
    // The product is cut to a whole number: level 1 gives 1 icon, level 2 gives 3, and level 7
    // gives 10. The cap also keeps LaunchIcon's index within scatterPositions.
    return std::max(0, std::min(static_cast<std::int32_t>(scatterPositions.size()), byLevel));
}

std::int64_t HudFlyIn::StepValue(std::int64_t start, std::int64_t amount, std::int32_t i, std::int32_t count) {
    // Multiplies before dividing, so the last step is exactly start + amount: from 100 with a gain
    // of 50 over 4 icons the steps are 112, 125, 137 and 150. Launch rules out a count of 0.
    return start + amount * (i + 1) / count;
}

std::int32_t HudFlyIn::Launch(Flight flight) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::COLLECT_CLIP, kCollectVolume);
    const std::int32_t count = IconCount(flight.level);
    if (count == 0 || !container) {
        // Without icons no landing would restore the text, so it settles at once, unless an
        // earlier flight is still up and will settle itself.
        if (flight.settled && inFlight_ == 0) flight.settled();
        return 0;
    }
    // The interface canvas lays out in screen pixels, so the gain's point is already a point of its world.
    const engine::Canvas* canvas = engine::CanvasOf(object());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    container->SetPosition({flight.screenPosition.x, flight.screenPosition.y + kStartLift * scale, 0.0f});
    // Counts the whole flight before its first icon leaves, so an early landing cannot reach zero
    // while later icons still wait.
    inFlight_ += count;
    StartRoutine(Fly(std::move(flight), count));
    return count;
}

engine::Routine HudFlyIn::Fly(Flight flight, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const std::int64_t step =
            last && flight.wallet ? flight.wallet() : StepValue(flight.start, flight.amount, i, count);
        LaunchIcon(flight, i, count, step);
        co_await engine::NextFrame();
    }
}

glm::vec3 HudFlyIn::TargetPoint() const {
    if (!target) return container ? container->Position() : glm::vec3(0.0f);
    const engine::Canvas* canvas = engine::CanvasOf(object());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    glm::vec3 at = target->Position();
    at.x += targetOffsetX * scale;
    at.z = 0.0f;
    return at;
}

void HudFlyIn::LaunchIcon(const Flight& flight, std::int32_t i, std::int32_t count, std::int64_t step) {
    engine::Object& icon = world().CreateObject("FlyingIcon", &object());
    icon.transform().MakeRect();
    icon.transform().SetSizeDelta(glm::vec2(kIconSize));
    engine::UiImage& image = icon.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(iconSprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.transform().SetPosition(container->Position());

    const float fi = static_cast<float>(i);
    const std::size_t scatter = count == 1 ? 2 : static_cast<std::size_t>(i);
    const glm::vec3 spread = scatterPositions[scatter] ? scatterPositions[scatter]->Position() : container->Position();
    // Icon 4 takes 0.55 s; icon 5 would take 0.58 s and is held to 0.57 s.
    const float homeSeconds = std::min(kHomeSeconds + kPerIconSeconds * fi, kHomeSecondsMost);

    engine::Tweens tweens(*this);
    engine::Sequence flightPath = tweens.MakeSequence();
    if (i == 0) {
        flightPath.AppendCallback([this] {
            if (UiBurst* sparkle = reveal.Get()) sparkle->Play();
        });
    }
    flightPath.Append(
        tweens.Move(icon.transform(), spread, kScatterSeconds + kPerIconSeconds * fi).SetEase(engine::Ease::InOutQuad));
    flightPath.Append(tweens.Move(icon.transform(), TargetPoint(), homeSeconds).SetEase(engine::Ease::InQuad));
    if (i == 0 && iconBase) {
        // A sequence of its own, so the punch runs beside the flight and does not delay the
        // landing.
        engine::Sequence punch = tweens.MakeSequence();
        punch.AppendInterval(kPunchAfter);
        punch.Append(tweens.PunchScale(*iconBase, iconBase->LocalScale() * kPunchShare,
                                       kPunchSeconds + kPunchPerIcon * static_cast<float>(count), 1, kPunchElasticity));
    }
    const engine::Handle<engine::Object> flying = &icon;
    if (i == 0) {
        flightPath.AppendCallback([this] {
            if (UiBurst* sparkle = landing.Get()) sparkle->Play();
        });
    }
    // Copies the step and both callbacks, because the Flight belongs to Fly, which ends a frame
    // after the last launch. settled comes after arrived so that the true value replaces the step.
    flightPath.AppendCallback([this, flying, step, arrived = flight.arrived, settled = flight.settled] {
        if (engine::Object* o = flying.Get()) {
            o->SetActive(false);
            o->Destroy();
        }
        --inFlight_;
        if (arrived) arrived(step);
        if (inFlight_ == 0 && settled) settled();
    });
}
