/*
 * Builds the board objects of the four consumables: coins, gems, energy and XP. MakeConsumable
 * does the common work of body, mask, shine and component for a given item class, and the public
 * templates only name that class. The XP template also adds a glitter burst. The component gets
 * its mask and shine here, and its idle animation later relies on the order in which the shine's
 * children are created.
 */
#include "board/board_templates.h"
#include "board/coins_item.h"
#include "board/energy_item.h"
#include "board/gems_item.h"
#include "board/item_template_parts.h"
#include "board/xp_item.h"

namespace {

constexpr glm::vec3 kFlareAt{0.2f, 0.18f, 0.0f};  // from the picture's middle, towards its top right
constexpr glm::vec3 kGlareStart{-1.0f, 0.0f, 0.0f};
// The zero alpha keeps the glow unseen until a shine step raises it.
constexpr glm::vec4 kFadeTint{1.0f, 1.0f, 0.94f, 0.0f};
constexpr float kFadeScale = 0.85f;
constexpr float kFlareScale = 0.55f;

// Parts become children of the shine in the order of the calls, and ConsumableItem finds them by
// that index. The sorting order is independent of it.
engine::SpriteRenderer& ShinePart(engine::World& world, engine::Object& shine, const char* name, const char* sprite,
                                  int order) {
    engine::Object& o = world.CreateObject(name, &shine);
    auto& rend = o.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = BaseMergeItem::kItemsLayer;
    rend.sortingOrder = order;
    return rend;
}

// Golden stars that burst from an XP item as it lands from a merge.
void SetUpGlitter(engine::ParticleSystem& glitter) {
    glitter.sprite = "fx/star";
    glitter.sortingLayer = BaseMergeItem::kItemsLayer;
    glitter.sortingOrder = 6;
    engine::ParticleSettings& s = glitter.Settings();
    s.duration = 0.5f;
    s.looping = false;
    // Nothing plays on creation; the burst waits to be started.
    s.playOnAwake = false;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {1.0f, 2.2f};
    s.size = {0.1f, 0.22f};
    s.rotation = {0.0f, 72.0f};
    s.angularVelocity = {-240.0f, 240.0f};
    s.color = {{1.0f, 0.91f, 0.45f, 1.0f}, {0.5f, 0.85f, 1.0f, 1.0f}};
    s.gravity = {0.0f, -2.0f};
    s.rateOverTime = 0.0f;
    // One burst of 16 stars is the whole effect, as the steady rate is zero.
    s.bursts = {{0.0f, 16, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.2f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 0.4f}, {0.15f, 1.0f}, {1.0f, 0.3f}};
}

// The shared body with its shine: a glare cut to the picture's shape, a flare that turns and a soft fade, all
// riding on the picture.
template <class Item>
Item& MakeConsumable(engine::World& world, const char* name, engine::Object*& root) {
    const item_parts::ItemBody body = item_parts::MakeItemBody(world, name);
    auto& mask = body.picture.Add<engine::SpriteMask>();

    engine::Object& shine = world.CreateObject("Shine", &body.picture);
    shine.SetActive(false);  // the board shows it once the picture it is cut to is known
    // Glare, flare and fade must be created in this order, as indices 0, 1 and 2 of the shine.
    // Their drawing order differs: glare 1, fade 2, flare 3, so the flare lies on top.
    engine::SpriteRenderer& glare = ShinePart(world, shine, "Glare", "fx/glare", 1);
    // Limits the glare to the mask's shape; without it the streak would show beside the picture as
    // it crosses from -1 to 1.
    glare.maskInteraction = engine::MaskInteraction::VisibleInside;
    glare.transform().SetLocalPosition(kGlareStart);
    engine::SpriteRenderer& flare = ShinePart(world, shine, "Flare", "fx/sparkle", 3);
    flare.transform().SetLocalPosition(kFlareAt);
    flare.transform().SetLocalScale(glm::vec3(kFlareScale));
    flare.color.a = 0.0f;
    engine::SpriteRenderer& fade = ShinePart(world, shine, "Fade", "fx/glow", 2);
    fade.color = kFadeTint;
    fade.transform().SetLocalScale(glm::vec3(kFadeScale));

    auto& item = body.root.Add<Item>();
    item_parts::Link(item, body);
    item.spriteMask = mask;
    item.shinyAnim = shine;
    root = &body.root;
    return item;
}

}  // namespace

engine::Object& CoinsItemTemplate(engine::World& world) {
    engine::Object* root = nullptr;
    MakeConsumable<BaseCoinsItem>(world, "CoinsItem", root);
    return *root;
}

engine::Object& GemsItemTemplate(engine::World& world) {
    engine::Object* root = nullptr;
    MakeConsumable<BaseGemsItem>(world, "GemsItem", root);
    return *root;
}

engine::Object& EnergyItemTemplate(engine::World& world) {
    engine::Object* root = nullptr;
    MakeConsumable<BaseEnergyItem>(world, "EnergyItem", root);
    return *root;
}

engine::Object& XpItemTemplate(engine::World& world) {
    engine::Object* root = nullptr;
    BaseXpItem& item = MakeConsumable<BaseXpItem>(world, "XpItem", root);
    // Hung on the root rather than under the shine, which starts inactive and would keep the
    // glitter from showing.
    engine::Object& burst = world.CreateObject("Glitter", root);
    burst.transform().SetLocalPosition(item_parts::kPictureOffset);
    auto& glitter = burst.Add<engine::ParticleSystem>();
    SetUpGlitter(glitter);
    item.particleGlitterOnSpawn = glitter;
    return *root;
}
