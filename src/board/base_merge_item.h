#pragma once
// Base of every board item object: the view of one ItemData on its cell. The board model makes each one from the
// item's template, links it to its record and calls Initialize; the kinds of item (chests, bubbles, producers,
// locked boxes, consumables) derive from it and add their drag, merge and tap handling.
//
// This header holds what the board model sets and reads. The parts a template leaves out stay empty, and the
// model skips what they would do.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/item_data.h"
#include "core/events/game_component.h"
#include "core/time/date_time.h"
#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "player/cell.h"

class UserData;

class BaseMergeItem : public GameComponent,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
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

    // The touch side: press, release, tap and double tap, the drag with its hover feedback and edge pan, and the
    // drop that moves the item, pushes another aside or merges. Parts a template leaves out are skipped.
    static constexpr const char* kItemsLayer = "Items";
    static constexpr const char* kHoverLayer = "ItemsHover";

    engine::Handle<engine::Object> sprite;               // the child that carries the picture; kept under the finger
    engine::Handle<engine::Animator> spawnAndHoverCtrl;  // "hover" (bool), "merge" (bool), "lockMerge" (trigger)
    engine::Handle<engine::Animator> spawnerSpawnedAnimator;
    engine::Handle<engine::TrailRenderer> trailRenderer;  // the trail of the flight that brought the item in
    engine::Handle<engine::SortingGroup> itemSortGroup;
    engine::Handle<engine::ParticleSystem> mergeSparkle;  // bursts when the item is made by a merge
    float popupOpenSpeed = 0.3f;                          // seconds
    float doubleTapDelta = 0.3f;                          // seconds between the clicks of a double tap

    std::vector<Cell> mergeList;                // the hovered matching cell and the item's own, or nothing
    std::vector<engine::Tween> mergeListTween;  // preview tweens of the pair, completed at the drop
    Cell prevDragPosition{0};                   // the cell under the finger at the last drag step
    glm::vec3 panDirection{0.0f};               // unit vector from the screen centre to the finger
    glm::vec2 lastDragPosition{0.0f};           // screen pixels
    glm::vec3 screenCenter{0.0f};               // whole pixels
    int width = 0;                              // screen pixels at creation
    int height = 0;
    int tapCount = 0;
    double lastTapTime = 0.0;   // click time of the last tap, seconds
    bool touchEnabled = false;  // this item took the press and has not been released
    bool clickEnabled = false;  // the next click counts as a tap
    bool isDragging = false;
    bool isCollected = false;     // the order mark should show
    glm::vec3 objScale{1.0f};     // rest scale of the picture
    glm::vec3 parentScale{1.0f};  // rest scale of the whole object
    engine::Sequence mergeableSequence;
    UserData* user = nullptr;

    // Set-up of a freshly made object, called by the board model right after it is linked to its record. Each
    // kind runs the base first.
    virtual void Initialize();
    // The looping hint pulse, when playMergeSequence is set; the pause puts the picture back to its rest scale.
    virtual void ShowMergeableAnim();
    virtual void PauseMergeableAnim();
    virtual void PlayIdleAnimations() {}
    // Shows or hides the order mark; nothing on an object without one.
    virtual void TriggerCompleteState(bool enable);
    // The sparkle that ends an XP item's fly-in; none on other kinds.
    virtual engine::ParticleSystem* GlitterOnSpawn() { return nullptr; }
    // Whether this object is a producer, which the search for a cell away from producers avoids.
    virtual bool IsProducer() const { return false; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Turns two equal items into the next of their chain on `cell`; see merge_rule.cpp.
    virtual void Merge(Cell cell);
    // Opens the boxes on the four cells beside `cell`.
    void CheckForUnlock(Cell cell);
    // A box turns into a locked item that joins merges; locked items override it, other kinds ignore it.
    virtual void Unlock() {}
    // Selection: the marker comes, the picture pulses, the item becomes the selected one.
    virtual void Tap();
    virtual void ShowSelectAnimation();
    virtual void DoubleTap() { Tap(); }

    // The board cell that the picture held at a screen point stands on, and the world point of a screen point on
    // the board's plane.
    Cell CellUnder(glm::vec2 screen) const;
    glm::vec3 WorldUnder(glm::vec2 screen) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static constexpr float kDropSeconds = 0.4f;     // a drop's slide to its cell
    static constexpr float kOwnCellSeconds = 0.2f;  // a drop back on the item's own cell
    static constexpr float kEdgePanStep = 0.03f;    // world units a frame

    // The drop resolved on the cell under the finger.
    void Drop(Cell d);
    void MoveBack();
    void PushAside(Cell d);
    void HoverOver(Cell c);
    void DropPair();
    void SetHover(bool on);
    void SetSortingLayer(const char* layer);
    void Slide(Cell to, float seconds, bool selectAtEnd);
    engine::Routine PanOnEdges();
    engine::Routine WaitAndSetCompleteState(float delay);
    engine::Routine SwitchOffTrail();

    engine::Handle<BaseMergeItem> hoverPartner_;  // the matching item the drag points at, which answers the hover
};
