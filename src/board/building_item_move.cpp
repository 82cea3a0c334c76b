// A building's move mode: how a bought building gets onto the land, and, while the move switch is on, how a
// placed one is moved by a long press and a drag, with the camera following the finger at the screen's edges.
#include <glm/geometric.hpp>

#include "board/building_item.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"

namespace {

constexpr float kSquashStep = 0.1f;
constexpr float kLiftSeconds = 0.15f;
constexpr float kSquashWide = 1.05f;
constexpr float kSquashNarrow = 0.95f;
constexpr int kEdgeBandX = 8;  // the edge pan starts in the outer eighth of the width
constexpr int kEdgeBandY = 6;  // and in the outer sixth of the height

// The arrows' common parent, found through the first arrow; null when that arrow is missing or has
// no parent.
engine::Object* ArrowGroup(const std::array<engine::Handle<engine::SpriteRenderer>, 4>& arrows) {
    engine::SpriteRenderer* first = arrows[0].Get();
    return first && first->transform().Parent() ? &first->transform().Parent()->object() : nullptr;
}

// Dividing a zero vector by its length would give NaN, which would then spread to the camera's
// position. A finger exactly on the screen's centre gives no direction instead.
glm::vec3 UnitOr0(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

// The old sequence is killed and the scales reset so that a squash cut short does not become the
// start of the next. The position needs no reset: the move ends at a fixed target, so repeated
// lifts do not add up.
void BuildingItem::PlayEditSquash(bool entering) {
    editStartSeq.Kill();
    engine::Object* body = buildingParent.Get();
    engine::Object* site = ucBuildingParent.Get();
    if (body) body->transform().SetLocalScale(buildingDefaultScale);
    if (site) site->transform().SetLocalScale(ucBuildingDefaultScale);
    engine::Tweens tweens(*this);
    editStartSeq = tweens.MakeSequence();
    // Three steps of 0.1 seconds. From a resting scale of 1 the look goes to 1.05 by 0.95, then to
    // 0.95 by 1.05, and is back at 1 after 0.3 seconds; the lift runs alongside and is over after
    // 0.15.
    const auto squash = [&](engine::Transform& t, glm::vec3 rest) {
        const auto step = [&](float at, glm::vec3 to) {
            editStartSeq.Insert(at, tweens.Scale(t, to, kSquashStep).SetEase(engine::Ease::InOutQuad));
        };
        step(0.0f, {rest.x * kSquashWide, rest.y * kSquashNarrow, rest.z});
        step(kSquashStep, {rest.x * kSquashNarrow, rest.y * kSquashWide, rest.z});
        step(2 * kSquashStep, rest);
    };
    // Entering lifts the building by its lift and brings it forward; leaving sets it down on its rest again.
    if (body) {
        squash(body->transform(), buildingDefaultScale);
        const glm::vec3 to = entering ? buildingRestPosition + glm::vec3(0.0f, hDelta.y, -1.0f) : buildingRestPosition;
        editStartSeq.Insert(0.0f,
                            tweens.MoveLocal(body->transform(), to, kLiftSeconds).SetEase(engine::Ease::InOutQuad));
    }
    if (site) {
        squash(site->transform(), ucBuildingDefaultScale);
        const glm::vec3 to =
            entering ? ucBuildingRestPosition + glm::vec3(0.0f, hDelta.y, 0.0f) : ucBuildingRestPosition;
        editStartSeq.Insert(0.0f,
                            tweens.MoveLocal(site->transform(), to, kLiftSeconds).SetEase(engine::Ease::InOutQuad));
    }
}

void BuildingItem::StartEdit() {
    EventDataBuilding e;
    e.building = *this;
    e.editingBuildingExists = exists;
    // Noted before the event goes out, so a listener to OpenEditMode can already rely on it.
    board_later_parts::NoteEditingBuildingExists(exists);
    EventMonitor::Instance()->TriggerEvent(events::OpenEditMode, e);
    TouchMonitor::State().isEditing = true;
    editEnabled = true;
    PlayEditSquash(true);
    SetSortingOrderForEdit();
    SetBaseTiles(buildingCellPosition, true);
    // Starts on the present cell, so confirming without a drag keeps the building where it is.
    editPos = buildingCellPosition;
    SetTagForEdit();
    HideWhileEdit();
}

// For a placed building the long press takes 0.2 seconds, three gaps of 0.1 between the arrows and
// a last 0.1, so 0.6 in all. A building not yet placed meets none of these waits and goes straight
// on to StartEdit.
engine::Routine BuildingItem::EnteringEditMode() {
    for (auto& arrow : arrows)
        if (engine::SpriteRenderer* a = arrow.Get()) a->object().SetActive(false);
    if (exists) co_await engine::Seconds(kLongPressDelay);
    OnTapOutside();
    // From here on, letting go of the building no longer counts as a tap.
    clickEnabled = false;
    engine::Object* group = ArrowGroup(arrows);
    if (group) group->SetActive(true);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        if (exists && i > 0) co_await engine::Seconds(kArrowStep);
        if (engine::SpriteRenderer* a = arrows[i].Get()) a->object().SetActive(true);
    }
    if (exists) co_await engine::Seconds(kArrowStep);
    // Looked up again because the waits above may have outlasted the first pointer.
    if ((group = ArrowGroup(arrows))) group->SetActive(false);
    longPressRunning = false;
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    // Tested after the waits, since another edit or a camera pan may have begun during them.
    if (flags.isEditing || flags.isPanActive) co_return;
    StartEdit();
}

// Cancels a long press that has not reached move mode; otherwise it does nothing. Hiding the group
// is enough, as the next press switches the single arrows off before it starts.
void BuildingItem::StopEnteringEditMode() {
    if (!longPressRunning) return;
    StopRoutine("EnteringEditMode");
    longPressRunning = false;
    SetSortingOrderForNonEdit();
    if (engine::Object* group = ArrowGroup(arrows)) group->SetActive(false);
}

Cell BuildingItem::CellUnder(glm::vec2 screen) const {
    engine::Camera* camera = cam.Get();
    engine::Tilemap* map = TileMonitor::Instance()->tilemap.Get();
    // Without a camera or a map the answer is the building's last settled cell, so a drag does not
    // send it elsewhere.
    if (!camera || !map) return buildingCellPosition;
    glm::vec3 w = camera->ScreenToWorld(screen);
    w.z = 0.0f;
    return map->WorldToCell(w);
}

// In move mode a drag moves the building and starts the edge pan. Outside it, a drag is reported
// as a tap on this item and cancels a long press in progress. Either way the touch can no longer
// end as a tap.
void BuildingItem::OnBeginDrag(engine::PointerEventData&) {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    if (flags.isEditModeEnabled && touchEnabled && !flags.isZooming && !flags.isPanActive) {
        isDragging = true;
        if (editEnabled) {
            prevDragPosition = buildingCellPosition;
            StartRoutine(PanOnEdges(), "PanOnEdges");
        } else {
            EventDataBuilding e;
            e.building = *this;
            EventMonitor::Instance()->TriggerEvent(events::TapItem, e);
        }
    }
    clickEnabled = false;
    if (!editEnabled) StopEnteringEditMode();
}

// The building jumps from cell to cell and does not glide, and its tiles are set anew for each
// position. The finger's place is kept for PanOnEdges, which works from it between drag events.
void BuildingItem::OnDrag(engine::PointerEventData& e) {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    if (!editEnabled || !flags.isEditing || !isDragging || flags.isZooming || flags.isPanActive) return;
    lastDragPosition = glm::vec3(e.position, 0.0f);
    panDirection = UnitOr0(lastDragPosition - screenCenter);
    editPos = CellUnder(e.position);
    transform().SetPosition(CellWorld(editPos));
    SetBaseTiles(editPos, true);
}

// Ends only the drag and its pan. Move mode stays on until ConfirmEdit or CloseEditMode.
void BuildingItem::OnEndDrag(engine::PointerEventData&) {
    if (!isDragging) return;
    if (editEnabled) StopRoutine("PanOnEdges");
    isDragging = false;
}

engine::Routine BuildingItem::PanOnEdges() {
    while (true) {
        const TouchMonitor::Shared& flags = TouchMonitor::State();
        // Ending here is final for this drag; the next one in move mode starts the routine again.
        if (flags.isZooming || flags.isPanActive) co_return;
        const glm::ivec2 screen = world().input().ScreenSize();
        const int W = screen.x, H = screen.y;
        // On a screen of 1600 by 900 the camera rests while the finger is within 200 to 1400
        // across and 150 to 750 up.
        const bool inside =
            lastDragPosition.x >= W / kEdgeBandX && lastDragPosition.x <= W * (kEdgeBandX - 1) / kEdgeBandX &&
            lastDragPosition.y >= H / kEdgeBandY && lastDragPosition.y <= H * (kEdgeBandY - 1) / kEdgeBandY;
        if (!inside) {
            if (engine::Camera* camera = cam.Get()) {
                engine::Transform& t = camera->transform();
                t.SetPosition(TouchMonitor::ClampCam(t.Position() + panDirection * kEdgePanStep));
            }
            const engine::Input& in = world().input();
            if (in.TouchCount() == 0) co_return;
            const glm::vec2 at = in.GetTouch(0).position;
            lastDragPosition = glm::vec3(at, 0.0f);
            panDirection = UnitOr0(lastDragPosition - screenCenter);
            // The camera has just moved, so even a finger held still is now over another part of
            // the land, and the building has to follow it.
            editPos = CellUnder(at);
            transform().SetPosition(CellWorld(editPos));
            SetBaseTiles(editPos, true);
        }
        co_await engine::NextFrame();
    }
}

// When the cells are taken nothing is changed and move mode goes on, so the player can try another
// place.
bool BuildingItem::ConfirmEdit() {
    if (!CheckAvailability()) return false;
    // The old cells are freed before the new ones are written because the two footprints may
    // overlap: a 2 by 2 building moved one cell sideways keeps two of them, and clearing last
    // would wipe these. A new building has none to free.
    if (exists) ClearBuildingLandData();
    SetBuildingLandData(editPos);
    buildingCellPosition = editPos;
    if (!exists) {
        exists = true;
        if (auto* analytics = AnalyticsEventManager::Instance())
            analytics->LogInstallBuildingEvent(GetEntityNameForAnalyticsEvent());
        OnCreate();
        EventMonitor::Instance()->TriggerEvent(events::NewBuilding);
    }
    transform().SetPosition(CellWorld(buildingCellPosition));
    PlayEditSquash(false);
    touchEnabled = false;
    clickEnabled = false;
    editEnabled = false;
    isDragging = false;
    TouchMonitor::State().isEditing = false;
    SetBaseTiles(buildingCellPosition, false);
    DisableBaseTiles();
    SetSortingOrderForNonEdit();
    SetTagForNonEdit();
    UnhideAfterEdit();
    SetBuildPopupPosition();
    GetNearestTile();
    return true;
}

void BuildingItem::ClearEditFlags() {
    TouchMonitor::Shared& flags = TouchMonitor::State();
    clickEnabled = false;
    isDragging = false;
    // The shared touch flag is dropped only if the touch is on this building, so the test must
    // come before `touchEnabled` is cleared.
    if (touchEnabled) flags.isTouchPresent = false;
    touchEnabled = false;
    editEnabled = false;
    flags.isEditing = false;
}

// A building not yet placed is removed; it has written no land and cost no coins, so there is
// nothing to give back.
void BuildingItem::CloseEditMode(bool putback) {
    if (!exists) {
        object().SetActive(false);
        object().Destroy();
        ClearEditFlags();
        return;
    }
    // A refused place is treated like a putback: the land stays untouched and the building returns
    // to `buildingCellPosition`, which dragging does not change.
    if (!putback && CheckAvailability()) {
        ClearBuildingLandData();
        SetBuildingLandData(editPos);
        buildingCellPosition = editPos;
    }
    transform().SetPosition(CellWorld(buildingCellPosition));
    PlayEditSquash(false);
    ClearEditFlags();
    SetBaseTiles(buildingCellPosition, false);
    DisableBaseTiles();
    SetSortingOrderForNonEdit();
    SetTagForNonEdit();
    UnhideAfterEdit();
    SetBuildPopupPosition();
}
