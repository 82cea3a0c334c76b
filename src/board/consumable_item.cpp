/*
 * Holds what the currency items share: looking up an item's worth, finding its place on screen,
 * removing it when used, and running the looping shine. PlayIdleAnimations builds a sequence that
 * starts with ResetShine and then takes the steps a subclass adds through AddShineSteps. The
 * shine's children are found by index, so their order is part of the contract with whoever builds
 * the object.
 */
#include "board/consumable_item.h"

#include <spdlog/spdlog.h>

#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/paths/resource_files.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace {

constexpr std::size_t kGlare = 0;
constexpr std::size_t kFlare = 1;
constexpr std::size_t kFade = 2;
constexpr glm::vec3 kGlareStart{-1.0f, 0.0f, 0.0f};

engine::SpriteRenderer* ShineChild(engine::Object& shine, std::size_t i) {
    return i < shine.ChildCount() ? shine.Child(i).Get<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// Levels count from 1 and the list from 0, so level 3 reads items[2]. An unknown chain, a level
// outside the list or an entry without a consumable part is worth 0.
std::int32_t ConsumableItem::Amount() const {
    const auto chain = ConfigMonitor::Instance()->GetBaseConfig(itemData->family);
    const std::int32_t level = itemData->orderInChain;
    if (!chain || level < 1 || static_cast<std::size_t>(level) > chain->items.size()) return 0;
    const auto& consumable = chain->items[static_cast<std::size_t>(level - 1)].consumable;
    return consumable ? consumable->value : 0;
}

glm::vec3 ConsumableItem::ScreenPosition() const {
    // Taken from the cell, not the transform, so an item caught in mid-move still reports its
    // cell.
    const glm::vec3 at = TileMonitor::Instance()->CellToWorld(cellPosition);
    engine::Camera* cam = TouchMonitor::State().cam.Get();
    return cam ? glm::vec3(cam->WorldToScreen(at), 0.0f) : glm::vec3(0.0f);
}

void ConsumableItem::DoubleTap() {
    TileMonitor::Instance()->DestroyMergeItem(cellPosition);
}

void ConsumableItem::OnDisable() {
    BaseMergeItem::OnDisable();
    shineSeq.Kill();
}

void ConsumableItem::PlayIdleAnimations() {
    engine::Object* shine = shinyAnim.Get();
    // All three parts must be there, since the reset and the steps address them by index.
    if (!shine || shine->ChildCount() <= kFade) return;
    // The glare shows only through the picture's own shape.
    if (engine::SpriteMask* mask = spriteMask.Get()) mask->sprite = Paths::Resources::AtlasSprite(mask->sprite.Path());
    engine::SpriteRenderer* flare = ShineChild(*shine, kFlare);
    engine::SpriteRenderer* fade = ShineChild(*shine, kFade);
    if (!flare || !fade) return;
    engine::Tweens tweens(*this);
    // Ends an earlier loop first; otherwise a second call would leave two sequences driving the
    // same sprites.
    shineSeq.Kill();
    // The reset opens the cycle, so a repeat begins from the same pose. The interval gives the
    // loop a length even when a subclass adds no steps.
    shineSeq = tweens.MakeSequence().AppendCallback([this] { ResetShine(); }).AppendInterval(kShineRest);
    AddShineSteps(shineSeq, shine->Child(kGlare).transform(), *flare, *fade);
    shineSeq.SetLoops(-1);
}

void ConsumableItem::ResetShine() {
    engine::Object* shine = shinyAnim.Get();
    // The handle is read again on each cycle, so the endless loop stops itself once the shine
    // object is gone.
    if (!shine) {
        shineSeq.Kill();
        spdlog::info("* * * Shiny Anim Killed");
        return;
    }
    shine->Child(kGlare).transform().SetLocalPosition(kGlareStart);
    for (std::size_t i : {kFlare, kFade}) {
        if (engine::SpriteRenderer* part = ShineChild(*shine, i)) {
            part->color.a = 0.0f;
            if (i == kFlare) part->transform().SetLocalEuler(glm::vec3(0.0f));
        }
    }
}

void ConsumableItem::AddShineSteps(engine::Sequence&, engine::Transform&, engine::SpriteRenderer&,
                                   engine::SpriteRenderer&) {}
