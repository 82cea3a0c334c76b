#pragma once
// A producer on the board: tapped twice in a row it launches one item of its list onto the nearest free cell for
// one energy, and when the list runs out it swells, flashes and vanishes. While it waits it breathes, its energy
// symbol glows on and off and a tap hint shows; the idle watcher can make it bounce to catch an idle player's
// eye.
#include <memory>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "core/time/date_time.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

class BaseProducerSpawner : public BaseMergeItem {
public:
    engine::Handle<engine::Object> tapIcon;                  // hidden at the first launch
    engine::Handle<engine::SpriteRenderer> spawnEnergyIcon;  // its fade loops while idle
    engine::Handle<engine::SpriteRenderer> glow;             // the flash of the vanishing
    bool isSpawning = false;                                 // a launch shake runs; the idle loop waits for it
    DateTime lastSpawnTime = kMinDateTime;                   // device UTC of the last tap
    engine::Sequence idleAnim;
    engine::Sequence spawnerEnergySeq;
    engine::Sequence playerIdleSeq;

    void Initialize() override;
    bool IsProducer() const override { return true; }

    // The first tap selects; a second within 2 s shakes the producer and launches.
    void Tap() override;
    // While the first order batch leads and the board already holds its first item, or a pair that merges
    // towards it, the producer holds back.
    bool CheckTutorialPhase() const;
    // The launch shake; one at a time.
    void ShowSpawnAnimation();
    // Flies a launched item from the producer's cell to its own; `availableRewardCount` is what the producer has
    // left, and with nothing left it vanishes once the item lands.
    void SpawnAnimation(glm::vec3 startPos, glm::vec3 endPos, BaseMergeItem& item, std::size_t availableRewardCount);

    // The bounce that points an idle player at this producer, until stopped.
    virtual void PlayerIdleBounce();
    virtual void StopPlayerIdleBounce();

protected:
    void OnDisable() override;

private:
    static constexpr float kParticleDelay = 1.0f;  // seconds before the twinkle starts and the trail ends

    void Launch();
    engine::Routine AfterArrival();
    engine::Routine WaitInitIdleAnimation(float delay);
    engine::Routine VanishAfter(float seconds);
    void Vanish();

    engine::Tween spawnShake_;
};
