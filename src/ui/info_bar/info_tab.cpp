/*
 * Runs the timed tab: a reveal event stores the item, restarts the clock and fades the tab in, and
 * Update counts down and then asks for the fade out. The clock, the two fade sequences and the
 * group's alpha together decide whether the tab is coming, standing or going, so a reveal or a
 * hide stops the opposite fade before it starts its own. LateUpdate places the tab apart from all
 * this, moving it aside while it would cover its item. Selling, undo and collecting come from the
 * base class, which calls back through Acting, Redisplay and MarkSale.
 */
#include "ui/info_bar/info_tab.h"

#include <algorithm>

#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "core/events/events.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "ui/seams/board_scene_calls.h"

void InfoTab::OnEnable() {
    Listen(events::RevealInfoTab, &InfoTab::OnReveal);
    Listen(events::HideInfoTab, &InfoTab::Hide);
    // The event does not tell who asked; OnSaleConfirmed ignores it unless this tab has a sale
    // question open.
    Listen(events::SellItem, &InfoTab::OnSaleConfirmed);
}

void InfoTab::Start() {
    if (engine::CanvasGroup* group = infoTabCanvasGroup.Get()) group->alpha = 0.0f;
    if (engine::Object* t = tab.Get()) t->SetActive(false);
    // Remembers the template's picture before an item replaces it, so ShowInfo can put it back
    // when there is nothing to describe.
    if (engine::UiImage* picture = itemImage.Get()) defaultSprite = picture->sprite.Path();
    sellButtonPressed = false;
}

// A missing group counts as invisible, which also keeps Acting false.
float InfoTab::Alpha() const {
    const engine::CanvasGroup* group = infoTabCanvasGroup.Get();
    return group ? group->alpha : 0.0f;
}

bool InfoTab::Acting() const {
    const engine::Object* t = tab.Get();
    return t && t->ActiveSelf() && Alpha() >= 1.0f;
}

// The record is taken before Reveal, because ShowInfo at its end draws from it.
void InfoTab::OnReveal(const EventDataShowInfoBar& payload) {
    TakeRecord(&payload);
    timeLeft = showTime;
    Reveal();
}

void InfoTab::Reveal() {
    if (engine::Object* t = tab.Get()) t->SetActive(true);
    // Stopping the fade out also drops its closing callback, which would otherwise switch off the
    // tab just shown.
    hidingSequence_.Kill();
    revealing_.Kill();
    if (engine::CanvasGroup* group = infoTabCanvasGroup.Get()) {
        engine::Tweens tweens(*this);
        revealing_ = tweens.MakeSequence();
        revealing_.Append(tweens.Fade(*group, 1.0f, kFadeSeconds));
    }
    ShowInfo();
}

// The countdown includes the fade in: with showTime 6 and a fade of 0.5 seconds, the tab stands
// fully shown for about 5.5. When the time is up, Hide waits for full alpha, so a fade in still
// under way finishes first.
void InfoTab::Update() {
    if (timeLeft > 0.0f) {
        timeLeft -= static_cast<float>(world().time().deltaTime);
        // Time left on a dark tab with no fade running means it should be showing, so it is
        // brought back.
        if (Alpha() <= 0.0f && tab && !hidingSequence_.IsActive() && !revealing_.IsActive()) Reveal();
        return;
    }
    if (Alpha() >= 1.0f && !hidingSequence_.IsActive()) Hide();
}

namespace {

// Half a cell's width and the height of an item's picture over its cell's corner, world units.
constexpr float kHalfCellWidth = 0.6f;
constexpr float kPictureTop = 1.0f;

}  // namespace

// Compares two boxes in the parent's space, the item's picture and the tab at its resting place,
// and returns the resting x unless they overlap. Without a parent, camera, item on the board or
// active tab there is nothing to avoid.
float InfoTab::ClearOfItem() const {
    const engine::Transform* parent = transform().Parent();
    const engine::Camera* camera = TouchMonitor::State().cam.Get();
    const std::optional<Cell> cell = infoBarData ? infoBarData->CurrentCell() : std::nullopt;
    const engine::Object* shownTab = tab.Get();
    if (!parent || !camera || !cell || !shownTab || !shownTab->ActiveSelf()) return rest_.x;
    // The item's picture in the tab's parent: from its cell's left corner to its right, from its corner to its top.
    const glm::vec3 corner = TileMonitor::Instance()->CellToWorld(*cell);
    // Starts inside out, so the first corner sets both bounds.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec3 p :
         {corner + glm::vec3(-kHalfCellWidth, 0.0f, 0.0f), corner + glm::vec3(kHalfCellWidth, kPictureTop, 0.0f)}) {
        const glm::vec3 local = parent->InverseTransformPoint(glm::vec3(camera->WorldToScreen(p), 0.0f));
        lo = glm::min(lo, glm::vec2(local));
        hi = glm::max(hi, glm::vec2(local));
    }
    // The tab's box at its own place.
    const engine::RectArea r = transform().Rect();
    // The tab may already stand aside, so its measured box is moved back to the resting place.
    // Otherwise a tab that had stepped aside would no longer seem to cover the item, and would
    // jump back and forth from frame to frame.
    const glm::vec2 shift = rest_ - transform().AnchoredPosition();
    const glm::vec3 a = parent->InverseTransformPoint(transform().TransformPoint({r.min, 0.0f}));
    const glm::vec3 b = parent->InverseTransformPoint(transform().TransformPoint({r.Max(), 0.0f}));
    const glm::vec2 boxMin = glm::min(glm::vec2(a), glm::vec2(b)) + shift;
    const glm::vec2 boxMax = glm::max(glm::vec2(a), glm::vec2(b)) + shift;
    const bool covers = lo.x < boxMax.x && boxMin.x < hi.x && lo.y < boxMax.y && boxMin.y < hi.y;
    if (!covers) return rest_.x;
    // Puts the tab's right side kItemGap left of the picture. With boxMax.x 500 and lo.x 430 it
    // moves 70 + 8 = 78 left, so its right side lands at 422.
    return rest_.x - (boxMax.x - lo.x) - kItemGap;
}

void InfoTab::LateUpdate() {
    // The resting place is read once, before this method first moves the tab; a later read could
    // take a shifted place for it.
    if (!restTaken_) {
        restTaken_ = true;
        rest_ = transform().AnchoredPosition();
    }
    const float x = ClearOfItem();
    if (x != transform().AnchoredPosition().x) transform().SetAnchoredPosition({x, rest_.y});
}

void InfoTab::Hide() {
    // The first hide after a sale is used up here and the clock restarts, so the undo stays within
    // reach for another showTime.
    if (sellButtonPressed) {
        sellButtonPressed = false;
        timeLeft = showTime;
        return;
    }
    engine::Object* t = tab.Get();
    if (!t || !t->ActiveSelf()) return;
    // Hide can come before the time is up; time left over would make Update reveal the tab again
    // after the fade.
    timeLeft = 0.0f;
    revealing_.Kill();
    engine::CanvasGroup* group = infoTabCanvasGroup.Get();
    if (!group) return;
    engine::Tweens tweens(*this);
    hidingSequence_.Kill();
    hidingSequence_ = tweens.MakeSequence();
    hidingSequence_.Append(tweens.Fade(*group, 0.0f, kFadeSeconds));
    // The tab is switched off after the fade, not before, and through a handle since it may be
    // gone by then.
    const engine::Handle<engine::Object> hidden = t;
    hidingSequence_.AppendCallback([hidden] {
        if (engine::Object* o = hidden.Get()) o->SetActive(false);
        board_scene_calls::TapOutside();
    });
}

void InfoTab::Redisplay(const std::string& /*customMessage: the tab has no hint*/) {
    ShowInfo();
}

void InfoTab::ShowInfo() {
    // The lock goes on first, so the early return below leaves it showing; the last line takes it
    // off if a button shows.
    if (engine::Object* locked = lockedInfo.Get()) locked->SetActive(true);
    const auto hideActions = [this] {
        for (const auto* button : {&sellButton, &undoButton, &collectButton})
            if (engine::Object* o = button->Get()) o->SetActive(false);
    };
    if (!infoBarData || infoBarData->itemType == ItemType::Locked || infoBarData->itemFamily == ItemFamily::None) {
        if (engine::UiImage* picture = itemImage.Get()) picture->sprite = engine::SpriteRef(defaultSprite);
        hideActions();
        return;
    }
    const ShownItem& shown = *infoBarData;
    // Every redraw of an item drops the undo. After a sale, CompleteSale switches it on again once
    // this has run.
    if (engine::Object* undo = undoButton.Get()) undo->SetActive(false);
    ShowSellButton(shown);
    if (engine::Object* collect = collectButton.Get()) collect->SetActive(shown.itemType == ItemType::Consumable);
    // Must follow the lines above, which may have switched on the sell button for a bubble.
    if (shown.itemType == ItemType::DuplicateBubbleItem) hideActions();
    SetPicture(shown);
    bool anyShown = false;
    for (const auto* button : {&sellButton, &undoButton, &collectButton})
        if (const engine::Object* o = button->Get(); o && o->ActiveSelf()) anyShown = true;
    if (engine::Object* locked = lockedInfo.Get()) locked->SetActive(!anyShown);
}
