/*
 * Handles the touches on one board item, from press and tap through drag to drop, and plays the
 * pulses and marks on its picture. The flags in TouchMonitor::State are shared by the items and
 * let one of them hold the touch at a time, so whoever sets a flag must clear it, even when
 * disabled. A drag moves only the transform; user->tileData and cellPosition stay as they were
 * until Drop decides between going home, merging, pushing the other item aside and moving to an
 * empty cell. While a drag runs, PanOnEdges scrolls the camera beside OnDrag, and both share
 * lastDragPosition, panDirection and prevDragPosition.
 */
#include "board/base_merge_item.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <glm/geometric.hpp>

#include "board/item_manager.h"
#include "board/seams/interface_calls.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/sound/audio_manager.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"

namespace {

constexpr float kTrailSeconds = 1.0f;  // the flight that brought the item in leaves its trail this long
constexpr float kMarkDelay = 0.2f;     // seconds before the order mark comes or goes
constexpr float kMarkShowSeconds = 0.3f;
constexpr float kMarkHideSeconds = 0.2f;
constexpr int kEdgeBandX = 8;  // the edge pan starts in the outer eighth of the width
constexpr int kEdgeBandY = 6;  // and in the outer sixth of the height

// Announces a selection at a place on the board. OnBeginDrag sends the same event without a place.
void Select(glm::vec3 at) {
    EventDataVector3 e;
    e.value = at;
    EventMonitor::Instance()->TriggerEvent(events::SelectObject, e);
}

// One step of a pulse on a picture: to `factor` times its rest scale.
engine::Tween PulseStep(engine::Tweens& tweens, engine::Transform& picture, glm::vec3 rest, float factor,
                        float seconds) {
    // The factor applies to the rest scale and not to the current one, so steps do not multiply
    // up: 0.85 followed by 1.1 ends at 1.1 times rest, not at 0.935.
    return tweens.Scale(picture, rest * factor, seconds).SetEase(engine::Ease::InOutQuad);
}

}  // namespace

void BaseMergeItem::Awake() {
    // This is the rest scale that the pulses start from and return to, so it must be read before
    // any tween touches the picture.
    if (engine::SpriteRenderer* picture = spriteRend.Get()) objScale = picture->transform().LocalScale();
    parentScale = transform().LocalScale();
    if (engine::Object* mark = completed.Get()) mark->SetActive(false);
    const glm::ivec2 screen = world().input().ScreenSize();
    width = screen.x;
    height = screen.y;
    // Whole-number halves: a 1140 by 640 screen has its centre at (570, 320). The pan direction is
    // measured from here.
    screenCenter = glm::vec3(width / 2, height / 2, 0);
    if (auto* users = UserMonitor::Instance()) user = users->GetUser();
}

void BaseMergeItem::OnDisable() {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    // A touch cut off with the object (a scene load, its removal) leaves no flag behind.
    if (isDragging) flags.draggingItem = false;
    if (touchEnabled) {
        spdlog::debug("* * * {} went while it held the touch", itemData ? itemData->itemID : object().Name());
        flags.isTouchPresent = false;
    }
    touchEnabled = false;
    isDragging = false;
    // The merge hint is created with auto-kill off, so it has to be ended by hand.
    mergeableSequence.Kill();
}

void BaseMergeItem::Initialize() {
    if (engine::SpriteRenderer* picture = spriteRend.Get())
        picture->sprite = Paths::Resources::AtlasSprite(picture->sprite.Path());
    // The shine's mask is cut to the same picture, named the same way.
    if (engine::SpriteMask* mask = spriteMask.Get()) mask->sprite = Paths::Resources::AtlasSprite(mask->sprite.Path());
    PlayIdleAnimations();
    // The trail is stopped later by a routine, so Initialize returns at once and the trail lasts
    // through the flight.
    StartRoutine(SwitchOffTrail());
}

engine::Routine BaseMergeItem::SwitchOffTrail() {
    co_await engine::Seconds(kTrailSeconds);
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->SetEmitting(false);
    if (engine::ParticleSystem* particles = trailParticles.Get()) particles->Stop();
}

// Press and release. One item at a time holds the touch.

void BaseMergeItem::OnPointerDown(engine::PointerEventData& /*e*/) {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    if (flags.isTouchPresent || flags.isPanActive || flags.isZooming || flags.isEditing) {
        // A refused press also refuses its click. touchEnabled stays false, so the release of this
        // finger does not clear the flag held by another item.
        clickEnabled = false;
        return;
    }
    flags.isTouchPresent = true;
    touchEnabled = true;
    clickEnabled = true;
}

void BaseMergeItem::OnPointerUp(engine::PointerEventData& /*e*/) {
    // Only the item that took the touch may give it back.
    if (!touchEnabled) return;
    TouchMonitor::State().isTouchPresent = false;
    touchEnabled = false;
    if (itemData) later_parts::ShowInfoOnSelection(*itemData);
}

void BaseMergeItem::OnPointerClick(engine::PointerEventData& e) {
    // A click that comes while the drag still runs is not a tap. clickEnabled is used up below, so
    // one press gives at most one tap.
    if (isDragging || !clickEnabled) return;
    clickEnabled = false;
    const double t = e.clickTime;
    if (tapCount == 0) {
        tapCount = 1;
        lastTapTime = t;
        Tap();
    } else if (static_cast<float>(t - lastTapTime) < doubleTapDelta) {
        lastTapTime = t;
        DoubleTap();
        tapCount = 0;
    } else {
        lastTapTime = t;
        Tap();
    }
}

// Selection.

void BaseMergeItem::Tap() {
    if (engine::Animator* anim = spawnAndHoverCtrl.Get()) anim->SetBool("hover", false);
    Select(transform().LocalPosition());
    ShowSelectAnimation();
    TileMonitor::Instance()->selectedObjectID = object().InstanceId();
}

void BaseMergeItem::ShowSelectAnimation() {
    engine::SpriteRenderer* picture = spriteRend.Get();
    // A picture away from its rest scale is already in a pulse, and a second one would fight over
    // the same scale. The exact comparison works because the pulses end on 1.0 times objScale.
    if (!picture || picture->transform().LocalScale() != objScale) return;
    engine::Tweens tweens(*this);
    engine::Transform& t = picture->transform();
    // The steps add up to 0.95 s, the short wait at the start included.
    tweens.MakeSequence()
        .AppendInterval(0.03f)
        .Append(PulseStep(tweens, t, objScale, 0.85f, 0.1f))
        .Append(PulseStep(tweens, t, objScale, 1.1f, 0.2f))
        .Append(PulseStep(tweens, t, objScale, 0.9f, 0.26f))
        .Append(PulseStep(tweens, t, objScale, 1.0f, 0.36f));
}

// The merge hint and the order mark.

void BaseMergeItem::ShowMergeableAnim() {
    if (!playMergeSequence) return;
    // A paused hint still counts as active, so it is started over from its first step instead of
    // building a second sequence on the same picture.
    if (mergeableSequence.IsActive()) {
        mergeableSequence.Restart();
        return;
    }
    engine::SpriteRenderer* picture = spriteRend.Get();
    if (!picture) return;
    engine::Tweens tweens(*this);
    engine::Transform& t = picture->transform();
    // One round takes 1.77 s: 1.31 s of pulses and a rest of 0.46 s. Without SetAutoKill(false)
    // the sequence could not be relied on for a later Restart.
    mergeableSequence = tweens.MakeSequence()
                            .Append(PulseStep(tweens, t, objScale, 0.85f, 0.26f))
                            .Append(PulseStep(tweens, t, objScale, 1.1f, 0.26f))
                            .Append(PulseStep(tweens, t, objScale, 0.9f, 0.33f))
                            .Append(PulseStep(tweens, t, objScale, 1.0f, 0.46f))
                            .AppendInterval(0.46f)
                            .SetLoops(-1)
                            .SetAutoKill(false);
}

void BaseMergeItem::PauseMergeableAnim() {
    if (!mergeableSequence.IsActive()) return;
    mergeableSequence.Pause();
    // A pause can fall in the middle of a pulse, say at 0.9 of the rest scale; left there, the
    // picture would look wrong and ShowSelectAnimation would refuse to run.
    if (engine::SpriteRenderer* picture = spriteRend.Get()) picture->transform().SetLocalScale(objScale);
}

void BaseMergeItem::TriggerCompleteState(bool enable) {
    // For an inactive item the request is dropped whole: isCollected does not change either.
    if (!completed || !object().ActiveInHierarchy()) return;
    isCollected = enable;
    StartRoutine(WaitAndSetCompleteState(kMarkDelay));
}

engine::Routine BaseMergeItem::WaitAndSetCompleteState(float delay) {
    engine::Object* mark = completed.Get();
    // The mark's own active state tells what is shown now, so asking for the same state twice
    // neither replays the animation nor the sound.
    if (!mark || isCollected == mark->ActiveSelf()) co_return;
    engine::Tweens tweens(*this);
    if (isCollected) {
        // Shrunk to nothing before it is switched on, or the mark would show at its old size
        // during the delay.
        mark->transform().SetLocalScale(glm::vec3(0.0f));
        mark->SetActive(true);
        auto* items = ItemManager::Instance();
        // The sound plays only when this is the single item of its kind; with two or more on the
        // board the mark comes silently.
        if (itemData && items && items->GetItemCount(itemData->itemID) == 1)
            if (auto* audio = AudioManager::Instance())
                audio->PlayLocalisedClip(Paths::AudioPaths::ITEM_READY, 1.0f, mark->transform().Position());
        co_await engine::Seconds(delay);
        tweens.Scale(mark->transform(), 1.0f, kMarkShowSeconds).SetEase(engine::Ease::OutBack);
    } else {
        co_await engine::Seconds(delay);
        // The mark may be destroyed before the tween ends, so the callback keeps a handle and
        // tests it instead of trusting a raw pointer.
        engine::Handle<engine::Object> kept = mark;
        mark->transform().SetLocalScale(glm::vec3(1.0f));
        tweens.Scale(mark->transform(), 0.0f, kMarkHideSeconds).OnComplete([kept] {
            if (kept) kept->SetActive(false);
        });
    }
}

// The drag.

Cell BaseMergeItem::CellUnder(glm::vec2 screen) const {
    engine::Tilemap* board = TileMonitor::Instance()->tilemap.Get();
    if (!board) return Cell{0};
    // The finger holds the picture, which stands above the item's cell: the cell meant is the one under the
    // picture's foot, not the one under the fingertip.
    glm::vec3 foot = WorldUnder(screen);
    if (const engine::Object* picture = sprite.Get()) foot -= picture->transform().Position() - transform().Position();
    foot.y += board->grid.cellSize.y * 0.5f;
    foot.z = 0.0f;
    return board->WorldToCell(foot);
}

glm::vec3 BaseMergeItem::WorldUnder(glm::vec2 screen) const {
    engine::Camera* cam = TouchMonitor::State().cam.Get();
    // With no camera the answer is the world's origin, so callers need no check of their own.
    if (!cam) return glm::vec3(0.0f);
    glm::vec3 w = cam->ScreenToWorld(screen);
    w.z = 0.0f;
    return w;
}

void BaseMergeItem::SetSortingLayer(const char* layer) {
    if (engine::SpriteRenderer* picture = spriteRend.Get()) picture->sortingLayer = layer;
    if (engine::SortingGroup* group = itemSortGroup.Get()) group->sortingLayer = layer;
}

void BaseMergeItem::SetHover(bool on) {
    if (engine::Animator* anim = spawnAndHoverCtrl.Get()) anim->SetBool("hover", on);
}

// Forgets the merge candidate and ends its hover. The partner is held by a handle, as it may have
// gone since it was found.
void BaseMergeItem::DropPair() {
    mergeList.clear();
    mergeListTween.clear();
    if (BaseMergeItem* partner = hoverPartner_.Get()) partner->SetHover(false);
    hoverPartner_.Reset();
}

void BaseMergeItem::OnBeginDrag(engine::PointerEventData& e) {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    // A drag needs a press that was accepted; a zoom or pan begun since then also keeps it from
    // starting.
    if (!touchEnabled || flags.isZooming || flags.isPanActive) return;
    EventMonitor::Instance()->TriggerEvent(events::SelectObject);
    if (itemData) later_parts::ShowInfoOnSelection(*itemData);
    StopRoutine("FlyIn");  // a flight caught by the finger ends under it
    isDragging = true;
    // Starting from the item's own cell means HoverOver is not called until the finger reaches
    // another one.
    prevDragPosition = cellPosition;
    flags.draggingItem = true;
    SetSortingLayer(kHoverLayer);
    DropPair();
    // The edge pan's first step runs at once: it must see where the finger is, not where the last drag ended.
    lastDragPosition = e.position;
    const glm::vec3 fromCentre = glm::vec3(e.position, 0.0f) - screenCenter;
    // Normalizing a zero vector would divide by zero, so a finger exactly on the centre gives no
    // direction. On a 1140 by 640 screen, a finger at (1100, 320) gives (1, 0).
    panDirection = glm::length(fromCentre) > 0.0f ? glm::normalize(fromCentre) : glm::vec3(0.0f);
    StartRoutine(PanOnEdges(), "PanOnEdges");
    if (std::find(mergeList.begin(), mergeList.end(), cellPosition) == mergeList.end())
        mergeList.push_back(cellPosition);
}

void BaseMergeItem::OnDrag(engine::PointerEventData& e) {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    if (isDragging && !flags.isZooming && !flags.isPanActive) {
        const glm::vec2 p = e.position;
        const Cell c = CellUnder(p);
        const glm::vec3 fromCentre = glm::vec3(p, 0.0f) - screenCenter;
        panDirection = glm::length(fromCentre) > 0.0f ? glm::normalize(fromCentre) : glm::vec3(0.0f);
        lastDragPosition = p;
        glm::vec3 at = WorldUnder(p);
        // The item is placed so that its picture, not its root, lies under the finger: with the
        // picture 0.3 above the root and the finger at height 2.0, the root goes to 1.7.
        if (engine::Object* picture = sprite.Get()) at += transform().Position() - picture->transform().Position();
        at.z = 0.0f;
        transform().SetPosition(at);
        // The board is searched only when the cell changes, not on every move of the finger.
        if (c != prevDragPosition) HoverOver(c);
    }
    // A zoom or pan during the touch also cancels its click, so lifting the finger afterwards
    // selects nothing.
    if (flags.isZooming || flags.isPanActive) clickEnabled = false;
}

// Updates the merge hint for the cell now under the item. A cell matches when it holds an unlocked
// item with the same ID, or a locked one whose lockedItemID is that ID. A match lights both items;
// anything else puts both out.
void BaseMergeItem::HoverOver(Cell c) {
    prevDragPosition = c;
    std::shared_ptr<ItemData> r;
    if (user) {
        auto it = user->tileData.find(c);
        if (it != user->tileData.end()) r = it->second;
    }
    const std::string& m = itemData->itemID;
    // The item's own cell is left out because tileData still holds the item there during the drag,
    // and it would match itself.
    const bool matches = r && c != cellPosition &&
                         ((r->lockedLevel == LockLevel::None && r->itemID == m) ||
                          (r->lockedLevel != LockLevel::None && r->lockedItemID && *r->lockedItemID == m));
    if (!matches) {
        if (!mergeList.empty()) DropPair();
        SetHover(false);
        return;
    }
    SetHover(true);
    if (std::find(mergeList.begin(), mergeList.end(), c) == mergeList.end()) {
        // The old partner must lose its hover before the new one is stored, or it would stay lit.
        DropPair();
        mergeList = {c, cellPosition};
        hoverPartner_ = r->mergeItem;
        if (BaseMergeItem* partner = hoverPartner_.Get()) partner->SetHover(true);
    }
    mergeListTween.clear();
}

engine::Routine BaseMergeItem::PanOnEdges() {
    // Held by reference, so each pass sees a zoom or pan that began after the routine started.
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    // Whole-number division: a 1140 by 640 screen gives left 142, right 997, bottom 106 and top
    // 533. Inside these bounds, edges included, the camera stands still.
    const float left = static_cast<float>(width / kEdgeBandX);
    const float right = static_cast<float>(width * (kEdgeBandX - 1) / kEdgeBandX);
    const float bottom = static_cast<float>(height / kEdgeBandY);
    const float top = static_cast<float>(height * (kEdgeBandY - 1) / kEdgeBandY);
    for (;;) {
        if (flags.isZooming || flags.isPanActive) co_return;
        const glm::vec2 p = lastDragPosition;
        // In the middle of the screen the loop only waits; it goes on running, as the finger may
        // return to the edge.
        if (p.x >= left && p.x <= right && p.y >= bottom && p.y <= top) {
            co_await engine::NextFrame();
            continue;
        }
        if (engine::Camera* cam = flags.cam.Get()) {
            engine::Transform& view = cam->transform();
            // The step is the same on each frame whatever the finger's distance from the edge, and
            // ClampCam limits where the camera may go.
            view.SetPosition(TouchMonitor::ClampCam(view.Position() + panDirection * kEdgePanStep));
        }
        const engine::Input& in = world().input();
        if (in.TouchCount() == 0) co_return;
        const glm::vec2 finger = in.GetTouch(0).position;
        const glm::vec3 fromCentre = glm::vec3(finger, 0.0f) - screenCenter;
        panDirection = glm::length(fromCentre) > 0.0f ? glm::normalize(fromCentre) : glm::vec3(0.0f);
        lastDragPosition = finger;
        // The picture stays under the finger, as in the drag itself.
        glm::vec3 at = WorldUnder(finger);
        if (engine::Object* picture = sprite.Get()) at += transform().Position() - picture->transform().Position();
        at.z = 0.0f;
        transform().SetPosition(at);
        // The camera's step slides the board under a finger that may not have moved, so the cell
        // is worked out again here and not left to OnDrag.
        const Cell c = CellUnder(finger);
        if (c != prevDragPosition) HoverOver(c);
        co_await engine::NextFrame();
    }
}

// The drop.

void BaseMergeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!isDragging) return;
    // Stopped before the drop, or the routine would go on placing the item under the finger while
    // it slides to its cell.
    StopRoutine("PanOnEdges");
    SetHover(false);
    isDragging = false;
    TouchMonitor::State().draggingItem = false;
    SetSortingLayer(kItemsLayer);
    for (const engine::Tween& t : mergeListTween) t.Complete(false);
    if (e.canceled) {
        // A touch cut off (the background, a cancel) is no drop: the item goes home and nothing changes.
        DropPair();
        MoveBack();
        return;
    }
    // The partner's hover is ended only after the drop, and through the handle, since the drop may
    // have changed what it refers to.
    Drop(CellUnder(e.position));
    if (BaseMergeItem* partner = hoverPartner_.Get()) partner->SetHover(false);
    hoverPartner_.Reset();
}

void BaseMergeItem::Slide(Cell to, float seconds, bool selectAtEnd) {
    const glm::vec3 w = TileMonitor::Instance()->CellToWorld(to);
    engine::Tween move = engine::Tweens(*this).MoveLocal(transform(), w, seconds);
    // The place is captured by value, as the callback runs after this call has returned.
    if (selectAtEnd) move.OnComplete([w] { Select(w); });
}

// Only the picture has to travel: a drag leaves cellPosition and tileData alone, so there is no
// board state to undo. The selection goes to the home cell at once, ahead of the slide.
void BaseMergeItem::MoveBack() {
    Slide(cellPosition, kDropSeconds, false);
    Select(TileMonitor::Instance()->CellToWorld(cellPosition));
}

void BaseMergeItem::Drop(Cell d) {
    const glm::vec3 w = TileMonitor::Instance()->CellToWorld(d);
    // This case must come first: the item's own cell still holds the item, and the test for equal
    // IDs further down would merge it with itself.
    if (d == cellPosition) {
        Slide(d, kOwnCellSeconds, false);
        Select(w);
        return;
    }
    auto it = user ? user->tileData.find(d) : decltype(user->tileData.end()){};
    // A cell that is no key of tileData is not part of the board, while an empty board cell is a
    // key with a null value. Only the second can take the item.
    if (!user || it == user->tileData.end()) {
        MoveBack();
        return;
    }
    const std::shared_ptr<ItemData> r = it->second;
    if (r && r->family == ItemFamily::LockedItem) {
        // A locked item merges only when it is past the Box level and names this item's ID;
        // otherwise the dragged item goes home.
        if (r->lockedLevel == LockLevel::Box || !r->lockedItemID || *r->lockedItemID != itemData->itemID) {
            MoveBack();
            if (itemData) later_parts::ShowInfoOnSelection(*itemData);
            return;
        }
        Merge(d);
        return;
    }
    if (r && r->itemID == itemData->itemID) {
        Merge(d);
        return;
    }
    if (r) {
        PushAside(d);
        return;
    }
    // The target is empty: the data moves first and the picture follows, so the board is already
    // right while the slide runs. The old cell keeps its key with a null value, which marks it as
    // free.
    user->tileData[cellPosition] = nullptr;
    user->tileData[d] = itemData;
    cellPosition = d;
    Slide(d, kDropSeconds, false);
    Select(w);
    later_parts::ShowInfoOnSelection(*itemData);
}

// Puts the dragged item on d and moves the one standing there to the nearest free cell. Drop has
// already checked that user is set and that d holds an item. If A from cell 1 lands on B in cell 5
// and cell 4 is the nearest free one, B goes to 4, A to 5, and 1 is left empty; on a full board B
// goes to 1 and the two trade places.
void BaseMergeItem::PushAside(Cell d) {
    TileMonitor& board = *TileMonitor::Instance();
    const std::shared_ptr<ItemData> other = user->tileData[d];
    const std::shared_ptr<ItemData> self = itemData;
    // Both cells are emptied before the search so that the item's old cell counts as free. The two
    // shared pointers above keep the data alive meanwhile.
    user->tileData[d] = nullptr;
    user->tileData[cellPosition] = nullptr;
    std::vector<Cell> free;
    board.GetNearestEmptyTiles(d, free, 2);
    // The target itself is empty at this moment and may be among the results, but the dragged item
    // needs it, so it is skipped.
    auto e = std::find_if(free.begin(), free.end(), [d](Cell c) { return c != d; });
    if (e == free.end()) {
        // Cannot happen while the item's own cell is empty; put both back rather than lose one.
        user->tileData[d] = other;
        user->tileData[cellPosition] = self;
        MoveBack();
        return;
    }
    const Cell to = *e;
    user->tileData[to] = other;
    // The data has moved already; an item with no live object on the board simply has nothing to
    // slide.
    if (BaseMergeItem* pushed = other->mergeItem.Get()) {
        pushed->cellPosition = to;
        engine::Tweens(*pushed).MoveLocal(pushed->transform(), board.CellToWorld(to), kDropSeconds);
    }
    user->tileData[d] = self;
    cellPosition = d;
    // Here the selection waits for the end of the slide, unlike the move to an empty cell, which
    // selects at once.
    Slide(d, kDropSeconds, true);
    later_parts::ShowInfoOnSelection(*itemData);
}
