#pragma once
// Base of every board item object: the view of one ItemData on its cell. The board model makes each one from the
// item's template, links it to its record and calls Initialize; the kinds of item (chests, bubbles, producers,
// locked boxes, consumables) derive from it and add their drag, merge and tap handling.
//
// This header holds what the board model sets and reads. The parts a template leaves out stay empty, and the
// model skips what they would do.
#include <memory>

#include "board/item_data.h"
#include "core/events/game_component.h"
#include "core/time/date_time.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animation_curve.h"
#include "player/cell.h"

class BaseMergeItem : public GameComponent {
public:
    std::shared_ptr<ItemData> itemData;        // the record; it points back through its mergeItem
    Cell cellPosition{0};                      // the item's cell
    DateTime instantiatedTime = kMinDateTime;  // device UTC when the object was made; the hints prefer the newest
    bool playMergeSequence = false;            // the object may play its hint pulse

    engine::Handle<engine::SpriteRenderer> spriteRend;  // the item's picture
    engine::Handle<engine::SpriteMask> spriteMask;      // consumables: the shape the shine is cut to
    engine::Handle<engine::Object> shinyAnim;           // consumables: the shine passing over the picture
    engine::Handle<engine::Object> completed;           // the mark shown while an order needs the item
    engine::Handle<engine::ParticleSystem> trailParticles;
    engine::AnimationCurve spawnAnimCurve;          // height profile of the fly-in over time 0 to 1
    float spawnAnimCurveDuration = 0.0f;            // seconds
    float spawnAnimCurveHeight = 0.0f;              // world units
    engine::Handle<engine::Animator> fallAnimator;  // triggers "itemFall" and "itemFallXp"

    // Set-up of a freshly made object, called by the board model right after it is linked to its record. Each
    // kind runs the base first.
    virtual void Initialize() {}
    // The looping hint pulse, when playMergeSequence is set; the pause puts the picture back to its rest scale.
    virtual void ShowMergeableAnim() {}
    virtual void PauseMergeableAnim() {}
    // Shows or hides the order mark; nothing on an object without one.
    virtual void TriggerCompleteState(bool /*enable*/) {}
    // The sparkle that ends an XP item's fly-in; none on other kinds.
    virtual engine::ParticleSystem* GlitterOnSpawn() { return nullptr; }
    // Whether this object is a producer, which the search for a cell away from producers avoids.
    virtual bool IsProducer() const { return false; }
};
