/*
 * Runs a board producer from its arrival to its vanishing. Initialize starts the delayed arrival
 * effects and the idle loops; Tap passes a second tap on to Launch, which draws an id from the
 * item's product list, charges one energy and sends the new item flying. The count of products
 * left travels on to SpawnAnimation, and a count of zero leads to Vanish, whose sequence ends by
 * destroying the object. Breath, launch shake and bounce all drive the same local scale, so each
 * puts it back to parentScale when it has run its course.
 */
#include "board/producer_item.h"

#include <vector>

#include "board/item_flight.h"
#include "board/item_launch.h"
#include "board/item_manager.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

// The batch ID that the first active task must carry before CheckTutorialPhase can hold a launch
// back.
constexpr std::int32_t kTutorialBatch = 1;
// The producer's world canvas, which its template puts among the sparks; hidden until the producer has landed.
constexpr const char* kCanvasPath = "Twinkle/Canvas";

// The launch shake.
constexpr glm::vec3 kShakePunch{0.2f, 0.2f, 0.2f};
constexpr float kShakeSeconds = 0.6f;
constexpr int kShakeVibrato = 8;
constexpr float kShakeElasticity = 1.0f;
// The picture's kick as an item leaves.
constexpr glm::vec3 kKick{0.0f, 0.0f, 15.0f};
constexpr float kKickSeconds = 0.3f;
constexpr int kKickVibrato = 14;
constexpr float kKickElasticity = 0.2f;
constexpr float kKickBackSeconds = 0.1f;
// The idle breath and the energy symbol's glow.
constexpr float kBreathSeconds = 4.0f;
constexpr float kBreathStrength = 0.06f;
constexpr int kBreathVibrato = 4;
// Shared by the breath and the idle player's bounce.
constexpr float kShakeRandomness = 90.0f;
// The idle player's bounce.
constexpr float kBounceSeconds = 2.0f;
constexpr float kBounceStrength = 0.5f;
constexpr int kBounceVibrato = 4;
constexpr float kBouncePause = 3.0f;
// The vanishing.
constexpr float kGatherSeconds = 0.13f;
constexpr float kGatherScale = 0.9f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSwellScale = 1.4f;
// A factor on the glow's own scale, not a scale in itself: the 1.1 set by the template grows to
// 1.65.
constexpr float kGlowScale = 1.5f;

glm::vec4 WithAlpha(glm::vec4 c, float a) {
    c.a = a;
    return c;
}

}  // namespace

void BaseProducerSpawner::Initialize() {
    BaseMergeItem::Initialize();
    StartRoutine(AfterArrival());
    StartRoutine(WaitInitIdleAnimation(0.0f), "WaitInitIdleAnimation");
}

engine::Routine BaseProducerSpawner::AfterArrival() {
    co_await engine::Seconds(kParticleDelay);
    if (engine::Animator* twinkle = spawnerSpawnedAnimator.Get()) twinkle->SetBool("spawnerParticle", true);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetEmitting(false);
    if (engine::ParticleSystem* particles = trailParticles.Get()) particles->Stop();
    // The tap hint lies under this canvas and shows only while both are active.
    // WaitInitIdleAnimation switches the hint on earlier, so this line is what reveals it.
    if (engine::Object* overlay = object().Find(kCanvasPath)) overlay->SetActive(true);
}

engine::Routine BaseProducerSpawner::WaitInitIdleAnimation(float delay) {
    co_await engine::Seconds(delay);
    engine::Tweens tweens(*this);
    engine::Transform& self = transform();
    // The loop below has no end and no auto-kill, so an earlier one must be killed or two would
    // write the scale at once.
    idleAnim.Kill();
    idleAnim = tweens.MakeSequence()
                   .AppendCallback([this] {
                       // Each round opens with this check. A round that begins during a launch
                       // shake pauses itself, and the shake's completion calls Play to go on.
                       if (isSpawning) idleAnim.Pause();
                   })
                   .Append(tweens
                               .ShakeScale(self, kBreathSeconds, glm::vec3(kBreathStrength), kBreathVibrato,
                                           kShakeRandomness, true, item_launch::ShakeSeed())
                               .SetEase(engine::Ease::Linear))
                   .AppendCallback([this] { transform().SetLocalScale(parentScale); })
                   .SetLoops(-1)
                   .SetAutoKill(false);
    if (engine::SpriteRenderer* icon = spawnEnergyIcon.Get()) {
        icon->object().SetActive(true);
        spawnerEnergySeq.Kill();
        // One round lasts 3.4 s: 1.5 s up to full, 1 s out, a rest of 0.2 s and 0.7 s up again.
        spawnerEnergySeq = tweens.MakeSequence()
                               .Append(tweens.Fade(*icon, 1.0f, 1.5f))
                               .Append(tweens.Fade(*icon, 0.0f, 1.0f))
                               .AppendInterval(0.2f)
                               .Append(tweens.Fade(*icon, 1.0f, 0.7f))
                               .SetLoops(-1);
    }
    if (engine::Object* hint = tapIcon.Get()) hint->SetActive(true);
}

void BaseProducerSpawner::OnDisable() {
    BaseMergeItem::OnDisable();
    // These sequences loop without end, so they never finish by themselves and have to be killed
    // here.
    idleAnim.Kill();
    spawnerEnergySeq.Kill();
    playerIdleSeq.Kill();
}

void BaseProducerSpawner::Tap() {
    // The callback only chooses the animation, while the returned flag decides about the launch.
    // Launch makes its own checks afterwards, so the producer can shake without giving an item.
    const bool second = item_launch::TakeTap(*this, lastSpawnTime, [this](bool secondTap) {
        if (secondTap)
            ShowSpawnAnimation();
        else
            ShowSelectAnimation();
    });
    if (second) Launch();
}

void BaseProducerSpawner::Launch() {
    UserData& player = TileMonitor::Instance()->User();
    // Every check that can refuse comes before AddEnergy, so a refused tap costs nothing: no
    // energy opens the purchase modal, while an empty list, a tutorial hold or a failed LaunchOne
    // simply returns.
    if (player.energy <= 0) {
        ModalMonitor::Instance()->OpenBuyEnergyModal();
        return;
    }
    // Unset and empty differ. An unset list is fetched here by family and order in chain; an empty
    // one has been used up, is not fetched again and stops the launch below.
    if (!itemData->producerProductIDs)
        itemData->producerProductIDs =
            UserMonitor::Instance()->GetProducerProductIDs(itemData->family, itemData->orderInChain);
    // A reference, so the erase in the picker below shortens the item's own list and `left` counts
    // what really remains.
    std::vector<std::string>& products = *itemData->producerProductIDs;
    if (products.empty() || CheckTutorialPhase()) return;
    if (engine::Object* hint = tapIcon.Get()) hint->SetActive(false);

    const auto made = item_launch::LaunchOne(cellPosition, products.size(), [&products](std::size_t i) {
        // The id is moved out before the erase, which shifts the later entries down over its slot.
        // With three products and i = 1, the second is returned and the first and third stay in
        // order.
        std::string id = std::move(products[i]);
        products.erase(products.begin() + static_cast<std::ptrdiff_t>(i));
        return id;
    });
    if (!made) return;
    TileMonitor& board = *TileMonitor::Instance();
    const glm::vec3 from = board.CellToWorld(cellPosition);
    const std::size_t left = products.size();
    UserMonitor::Instance()->AddEnergy(-1, true);
    // The last launch takes the producer off the board at once; its picture stays until the item has landed.
    if (left == 0) item_launch::LeaveBoard(*this);
    // With an object in flight, SpawnAnimation schedules the vanishing for the landing. Without
    // one there is nothing to wait for, so an emptied producer vanishes at once.
    if (BaseMergeItem* flown = made->mergeItem.Get()) {
        SpawnAnimation(from, board.CellToWorld(flown->cellPosition), *flown, left);
    } else if (left == 0) {
        Vanish();
    }
    if (auto* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::SPAWN_TAP, item_launch::kSpawnVolume);
}

// Returning true makes Launch stop. Only the first active task and its first required item are
// looked at. If that item has order 4 and none is on the board, orders 1 to 3 of its family are
// searched: two of the same order are enough for true, and a single one is enough if the locked
// list for its id is not empty. For order 1 the loop has nothing to search and the answer is
// false.
bool BaseProducerSpawner::CheckTutorialPhase() const {
    const UserData& player = TileMonitor::Instance()->User();
    if (player.activeTasks.empty() || player.activeTasks.front().batchID != kTutorialBatch) return false;
    const auto required = board_later_parts::GetRequiredItemsForTaskID(player, player.activeTasks.front());
    if (required.empty()) return false;
    const std::string& wanted = required.front();
    const ItemManager& items = *ItemManager::Instance();
    if (items.GetItemCount(wanted) > 0) return true;
    const ItemFamily family = ItemManager::GetFamily(wanted);
    const std::int32_t level = ItemManager::GetOrderInChain(wanted);
    for (std::int32_t j = 1; j < level; ++j) {
        const std::string id = ItemManager::GetItemID(family, j);
        const std::int32_t count = items.GetItemCount(id);
        if (count > 1) return true;
        if (count == 1 && !items.GetLockedItemList(id, LockLevel::Locked).empty()) return true;
    }
    return false;
}

void BaseProducerSpawner::ShowSpawnAnimation() {
    if (spawnShake_.IsActive()) return;
    engine::Transform& self = transform();
    // A breath caught halfway has left the scale off its base, so it is paused and the scale
    // reset; the punch then starts from parentScale.
    if (idleAnim.IsActive() && idleAnim.IsPlaying()) {
        idleAnim.Pause();
        self.SetLocalScale(parentScale);
    }
    isSpawning = true;
    if (self.LocalScale() != parentScale) return;
    spawnShake_ = engine::Tweens(*this)
                      .PunchScale(self, kShakePunch, kShakeSeconds, kShakeVibrato, kShakeElasticity)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] {
                          transform().SetLocalScale(parentScale);
                          // Cleared before Play, because the idle loop's opening callback pauses
                          // it again while this flag is set.
                          isSpawning = false;
                          idleAnim.Play();
                      });
}

void BaseProducerSpawner::SpawnAnimation(glm::vec3 startPos, glm::vec3 endPos, BaseMergeItem& item,
                                         std::size_t availableRewardCount) {
    if (engine::Object* picture = sprite.Get()) {
        engine::Tweens tweens(*this);
        engine::Transform& t = picture->transform();
        // The kick turns the picture's transform about z while the shake scales the root, so the
        // two can run together. The closing turn of 0.1 s brings the rotation back to zero.
        tweens.MakeSequence()
            .Append(tweens.PunchRotation(t, kKick, kKickSeconds, kKickVibrato, kKickElasticity))
            .Append(tweens.Rotate(t, glm::vec3(0.0f), kKickBackSeconds));
    }
    FlyToCell(item, startPos, endPos, *this, Landing::Fall);
    // The wait equals the flight time, 0.55 s as the template sets it, so the swelling starts as
    // the last item lands.
    if (availableRewardCount == 0) StartRoutine(VanishAfter(spawnAnimCurveDuration), "Vanish");
}

engine::Routine BaseProducerSpawner::VanishAfter(float seconds) {
    co_await engine::Seconds(seconds);
    Vanish();
}

void BaseProducerSpawner::Vanish() {
    idleAnim.Kill();
    playerIdleSeq.Kill();
    engine::Tweens tweens(*this);
    engine::Transform& self = transform();
    // The steps below multiply the scale found here. A shake caught at 1.2 would swell to 1.68
    // instead of 1.4, so it is stopped and a base of 1 is restored first.
    if (spawnShake_.IsActive()) {
        spawnShake_.Kill();
        self.SetLocalScale(parentScale);
    }
    const glm::vec3 now = self.LocalScale();
    auto swell = tweens.MakeSequence()
                     .Append(tweens.Scale(self, now * kGatherScale, kGatherSeconds).SetEase(engine::Ease::InOutQuad))
                     .Append(tweens.Scale(self, now * kSwellScale, kSwellSeconds).SetEase(engine::Ease::InOutQuad));
    // Join runs beside the step appended last, so it must follow the swell directly: the picture
    // fades during those 0.5 s and not during the gathering.
    if (engine::SpriteRenderer* picture = spriteRend.Get())
        swell.Join(tweens.Fade(*picture, 0.0f, kSwellSeconds).SetEase(engine::Ease::InOutQuad));
    // Appended last, so it runs after 0.13 + 0.5 = 0.63 s, when the picture has faded out. Nothing
    // may be appended behind it that still needs this object.
    swell.AppendCallback([this] {
        // The record left the board with the last launch; only the object remains to go.
        TileMonitor::Instance()->DestroyMergeObject(*this);
    });
    if (engine::SpriteRenderer* icon = spawnEnergyIcon.Get()) {
        spawnerEnergySeq.Kill();
        tweens.Fade(*icon, 0.0f, kGatherSeconds).SetEase(engine::Ease::InOutQuad);
    }
    if (engine::SpriteRenderer* flash = glow.Get()) {
        // The alpha goes to zero before the object is activated, so the flash rises from nothing.
        // It peaks as the gathering ends and fades along with the swell.
        flash->color = WithAlpha(flash->color, 0.0f);
        flash->object().SetActive(true);
        engine::Transform& g = flash->transform();
        tweens.MakeSequence()
            .Append(tweens.Scale(g, g.LocalScale() * kGlowScale, kGatherSeconds).SetEase(engine::Ease::InOutQuad))
            .Join(tweens.Fade(*flash, 1.0f, kGatherSeconds).SetEase(engine::Ease::InOutQuad))
            .Append(tweens.Fade(*flash, 0.0f, kSwellSeconds).SetEase(engine::Ease::InOutQuad));
    }
}

void BaseProducerSpawner::PlayerIdleBounce() {
    engine::Tweens tweens(*this);
    // A repeated call replaces the running bounce instead of stacking a second one on the same
    // scale. One round is 2 s of shaking and 3 s of rest.
    playerIdleSeq.Kill();
    playerIdleSeq = tweens.MakeSequence()
                        .Append(tweens
                                    .ShakeScale(transform(), kBounceSeconds, glm::vec3(kBounceStrength), kBounceVibrato,
                                                kShakeRandomness, true, item_launch::ShakeSeed())
                                    .SetEase(engine::Ease::Linear))
                        .AppendCallback([this] { transform().SetLocalScale(parentScale); })
                        .AppendInterval(kBouncePause)
                        .SetLoops(-1);
}

void BaseProducerSpawner::StopPlayerIdleBounce() {
    playerIdleSeq.Kill();
    // A kill leaves the scale wherever the bounce had brought it, so it is set back by hand.
    transform().SetLocalScale(parentScale);
}
