/*
 * Plays a reward as icon copies that spread out and fly to a HUD counter, whose number moves on as
 * they land. ShowRewardAnim works back from the player's current total to the value before the
 * reward, so the reward must already be booked when the event fires. Fly then gives each copy its
 * own sequence, and the callback at its end writes that copy's share; for xp it also moves the
 * level meter.
 */
#include "town/restoration/show_reard_anim.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

void ShowReardAnim::Awake() {
    user = UserMonitor::Instance()->userData.get();
    for (const auto& copy : images) {
        if (!copy) continue;
        copy->object().SetActive(false);
        if (auto* image = copy->object().Get<engine::UiImage>()) image->sprite = rewardSprite;
    }
}

void ShowReardAnim::OnEnable() {
    Listen(events::ShowRewardAnim, &ShowReardAnim::ShowRewardAnim);
}

// Multiplies before dividing, so the fractions lost do not add up: 23 from 100 over five copies
// gives 104, 109, 113, 118, 123. k must not be zero; Fly calls it only inside its loop over the
// copies.
std::int64_t ShowReardAnim::StepValue(std::int64_t start, std::int64_t v, std::int32_t i, std::int32_t k) {
    return start + (v * (i + 1)) / k;
}

void ShowReardAnim::ShowRewardAnim(const EventDataRewardAnim& e) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::COLLECT_CLIP, kCollectVolume);
    if (e.type != type || !user) return;
    user = UserMonitor::Instance()->userData.get();
    switch (type) {
        case RewardAnimType::Coins:
        case RewardAnimType::Gems: {
            const std::int64_t c = type == RewardAnimType::Coins ? user->coins : user->gems;
            // With 150 coins after a gain of 30, the count runs from 120 to 150.
            Fly(c - e.value, e.value, c, true);
            break;
        }
        case RewardAnimType::Xp: Fly(user->xp - e.value, e.value, user->xp, false); break;
        case RewardAnimType::None: break;
    }
}

void ShowReardAnim::Fly(std::int64_t start, std::int64_t v, std::int64_t total, bool punch) {
    if (!startPosition || !target) return;
    const std::int32_t k = static_cast<std::int32_t>(images.size());
    engine::Tweens tweens(*this);
    for (std::int32_t i = 0; i < k; ++i) {
        engine::Transform* copy = images[static_cast<std::size_t>(i)].Get();
        // A copy without a spread point stays hidden, and its step of the count is skipped.
        if (!copy || static_cast<std::size_t>(i) >= movePositions.size() || !movePositions[i]) continue;
        const std::int64_t shown = i == k - 1 ? total : StepValue(start, v, i, k);
        copy->SetPosition(startPosition->Position());
        copy->object().SetActive(true);
        const float fi = static_cast<float>(i);
        engine::Sequence flight = tweens.MakeSequence();
        // The first leg uses anchored positions, as copies and spread points share a parent; the
        // second uses world positions, as the target sits elsewhere in the HUD.
        flight
            .Append(
                tweens.MoveAnchored(*copy, movePositions[i]->AnchoredPosition(), kSpreadSeconds + kSpreadPerCopy * fi)
                    .SetEase(engine::Ease::OutQuad))
            .Append(
                tweens.Move(*copy, target->Position(), kHomeSeconds + kHomePerCopy * fi).SetEase(engine::Ease::InBack))
            .AppendCallback([this, copy, shown, total, punch] {
                copy->object().SetActive(false);
                if (!hudText) return;
                if (punch) {
                    if (total != 0) hudText->SetText(std::to_string(shown));
                } else {
                    hudText->SetText(GetAndSetXpMeterInfo(shown));
                }
            });
    }
    if (punch && k > 0) {
        // The punch scales the target's parent, so the whole icon base beats and not just the
        // icon.
        engine::Transform* frame = target->Parent();
        if (!frame) return;
        const float seconds = static_cast<float>(k) * kPunchPerCopy + kPunchSeconds;
        engine::Sequence beat = tweens.MakeSequence();
        beat.AppendInterval(kPunchAfter)
            .Append(tweens.PunchScale(*frame, frame->LocalScale() * kPunchShare, seconds, 1, kPunchElasticity));
    }
}

std::string ShowReardAnim::GetAndSetXpMeterInfo(std::int64_t xp) {
    const UserMonitor& users = *UserMonitor::Instance();
    const auto [L, record] = users.GetLevelForXp(xp);
    std::int64_t m = record.maxXp;
    // Turns total xp into progress within the level. If level 1 ends at 100 and level 2 at 250,
    // 160 xp reads "60/150", a share of 0.4. Level 1 has no level below it to subtract.
    if (L != 1) {
        const std::int64_t below = users.GetMaxXpForLevel(L - 1);
        xp -= below;
        m -= below;
    }
    if (level) level->SetText(std::to_string(L));
    const float share = m > 0 ? static_cast<float>(xp) / static_cast<float>(m) : 0.0f;
    engine::Tweens tweens(*this);
    engine::Sequence meter = tweens.MakeSequence();
    // Maps the share to a place around the meter's middle: 0 is the left end, 0.5 the middle, 1
    // the right end.
    if (ringMarker)
        meter.Append(tweens.MoveLocalX(*ringMarker, (share * 2.0f - 1.0f) * kRingHalfWidth, kMeterSeconds)
                         .SetEase(engine::Ease::OutBack));
    // Joined so that the fill and its marker move together.
    if (outerRing) meter.Join(tweens.Fill(*outerRing, share, kMeterSeconds).SetEase(engine::Ease::OutBack));
    return std::to_string(xp) + "/" + std::to_string(m);
}
