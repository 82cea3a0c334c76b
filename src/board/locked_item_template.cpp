#include "board/board_templates.h"
#include "board/item_template_parts.h"
#include "board/locked_item.h"

namespace {

// The hidden item sits a little smaller and dimmer behind the ropes, so it reads as not yet free.
constexpr float kHiddenScale = 0.82f;
constexpr glm::vec4 kHiddenTint{0.93f, 0.9f, 0.86f, 1.0f};

// Cardboard scraps and a puff of dust as a box opens.
void SetUpScraps(engine::ParticleSystem& scraps) {
    scraps.sprite = "fx/leaf";
    scraps.sortingLayer = BaseMergeItem::kItemsLayer;
    scraps.sortingOrder = 6;
    engine::ParticleSettings& s = scraps.Settings();
    s.duration = 0.5f;
    s.looping = false;
    s.playOnAwake = false;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {1.6f, 2.8f};
    s.size = {0.1f, 0.2f};
    s.rotation = {0.0f, 360.0f};
    s.angularVelocity = {-360.0f, 360.0f};
    s.color = {{0.88f, 0.63f, 0.36f, 1.0f}, {0.65f, 0.38f, 0.17f, 1.0f}};
    s.gravity = {0.0f, -6.0f};
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 12, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.3f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.75f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 1.0f}, {1.0f, 0.6f}};
}

}  // namespace

engine::Object& LockedItemTemplate(engine::World& world) {
    const item_parts::ItemBody body = item_parts::MakeItemBody(world, "LockedItem");
    body.picture.transform().SetLocalScale(glm::vec3(kHiddenScale));
    body.rend.color = kHiddenTint;

    // The ropes and the padlock, and the box, ride on the picture so that its pulses move them too.
    engine::Object& lock = world.CreateObject("Lock", &body.picture);
    lock.transform().SetLocalScale(glm::vec3(1.0f / kHiddenScale));
    auto& lockRend = lock.Add<engine::SpriteRenderer>();
    lockRend.sprite = "items/board/locked";
    lockRend.sortingLayer = BaseMergeItem::kItemsLayer;
    lockRend.sortingOrder = 2;

    engine::Object& cover = world.CreateObject("Box", &body.picture);
    cover.transform().SetLocalScale(glm::vec3(1.0f / kHiddenScale));
    auto& coverRend = cover.Add<engine::SpriteRenderer>();
    coverRend.sprite = "items/board/box";
    coverRend.sortingLayer = BaseMergeItem::kItemsLayer;
    coverRend.sortingOrder = 2;

    engine::Object& burst = world.CreateObject("Scraps", &body.root);
    burst.transform().SetLocalPosition(item_parts::kPictureOffset);
    auto& scraps = burst.Add<engine::ParticleSystem>();
    SetUpScraps(scraps);

    auto& item = body.root.Add<BaseLockedItem>();
    item_parts::Link(item, body);
    item.lockedItem = body.rend;
    item.box = cover;
    item.lockedObject = lockRend;
    item.boxBurst = scraps;
    // The merge that frees the item is made by the dragged item; a locked item shows no order mark.
    item.completed.Reset();
    body.mark.SetActive(false);
    return body.root;
}
