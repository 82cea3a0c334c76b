/*
 * Builds the town truck as a tree of objects under the map's root and hands its parts to the Truck
 * component through that component's fields. TruckTemplate works from top to bottom: the root with
 * its tap box, the map's stops, the driving body, the still pictures, effects and sounds, the
 * cargo slots, and last the reward markers, popup and ring. The helpers create a child object and
 * return its component, so the caller can still change layer, scale or activity afterwards. Cargo
 * hangs under the body and travels with it, while the pictures and the repair UI hang under the
 * root.
 */
#include <string>

#include "board/building_item.h"
#include "core/run_host.h"
#include "core/theme/countdown_text.h"
#include "core/theme/theme.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/ui_image.h"
#include "town/town_templates.h"
#include "town/truck/truck.h"

namespace {

constexpr const char* kTruckLayer = "Buildings";
constexpr const char* kParticlesLayer = "Particles";
constexpr const char* kTruckSkeleton = "Skeletons/Truck.json";
constexpr const char* kRepairSkeleton = "Skeletons/Truck_Repair.json";
constexpr int kItemSlots = 6;             // more than any order asks for
constexpr glm::vec2 kTapBox{2.2f, 1.4f};  // world units round the truck's foot
// Lifts the tap box off the ground point: 1.4 high and centred at 0.6, it reaches from 0.1 below
// the truck's foot to 1.3 above it.
constexpr glm::vec2 kTapLift{0.0f, 0.6f};
constexpr float kPopupScale = 0.0085f;  // world units to a design pixel at the base zoom
// Limits handed to the popup's scaler, about 0.7 and 1.9 times kPopupScale, which has to stay
// between them.
constexpr float kPopupMinScale = 0.006f;
constexpr float kPopupMaxScale = 0.016f;
constexpr float kBaseZoom = 3.0f;
constexpr glm::vec2 kPopupSize{220.0f, 96.0f};
constexpr glm::vec2 kRingSize{64.0f, 64.0f};
constexpr glm::vec3 kOverTruck{0.0f, 1.55f, 0.0f};
constexpr glm::vec3 kArrowLift{0.0f, 1.3f, 0.0f};
constexpr glm::vec3 kCargoDrop{0.0f, 0.55f, 0.0f};  // where loaded items vanish, above the truck's bed
constexpr float kItemDropHeight = 1.1f;             // world units the items fall from
constexpr float kItemSpread = 0.28f;
constexpr float kItemScale = 0.55f;

// kTruckLayer is just the default: the arrow and the cargo items are moved to
// BuildingItem::kHoverLayer through the returned reference.
engine::SpriteRenderer& Picture(engine::World& world, engine::Object& parent, const char* name, const char* sprite,
                                int order = 0) {
    engine::Object& o = world.CreateObject(name, &parent);
    auto& rend = o.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = kTruckLayer;
    rend.sortingOrder = order;
    return rend;
}

engine::ParticleSystem& Puffs(engine::World& world, engine::Object& parent, const char* name, const char* sprite,
                              bool looping) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    auto& fx = o.Add<engine::ParticleSystem>();
    fx.sprite = sprite;
    fx.sortingLayer = kParticlesLayer;
    engine::ParticleSettings& s = fx.Settings();
    s.duration = 1.5f;
    s.looping = looping;
    // Creating the effect emits nothing; whoever holds the handle has to start it.
    s.playOnAwake = false;
    s.lifetime = {0.7f, 1.4f};
    s.speed = {0.3f, 1.0f};
    s.size = {0.25f, 0.55f};
    s.rotation = {0.0f, 180.0f};
    s.angularVelocity = {-60.0f, 60.0f};
    // A looping effect streams 9 particles a second, about 13 in its 1.5 second duration, and has
    // no burst. A one-shot effect has rate 0 and gets its particles from the burst entry at time 0
    // instead.
    s.rateOverTime = looping ? 9.0f : 0.0f;
    if (!looping) s.bursts = {{0.0f, 22, 1, 0.01f}};
    s.gravity = {0.0f, 0.5f};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.8f;
    // White at each key, so the sprite keeps its own colours and only alpha changes. A particle
    // that lives 1 second fades in until 0.2 seconds and then fades out to nothing, which avoids
    // popping at both ends.
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    return fx;
}

engine::Transform& Point(engine::World& world, engine::Object& parent, const std::string& name, glm::vec3 at) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition(at);
    return o.transform();
}

}  // namespace

Truck& TruckTemplate(engine::World& world, engine::Object& mapRoot, const BoardMap& map) {
    engine::Object& root = world.CreateObject("Truck", &mapRoot);
    root.SetTag(Truck::kTag);
    // The truck parks at the first stop. A map without stops parks it at the map root's origin,
    // since front() on an empty vector is undefined.
    const glm::vec2 park = map.truckStops.empty() ? glm::vec2(0.0f) : map.truckStops.front();
    root.transform().SetLocalPosition({park.x, park.y, 0.0f});
    auto& truck = root.Add<Truck>();
    auto& box = root.Add<engine::BoxCollider2D>();
    box.size = kTapBox;
    box.offset = kTapLift;

    // Stops hang under the map root, not under the truck, so moving the truck doesn't drag its
    // route along. `positions` keeps the order of map.truckStops, and entry 0 is both the parking
    // place and the stop that carries kFirstStopTag.
    engine::Object& stops = world.CreateObject("Stops", &mapRoot);
    for (std::size_t i = 0; i < map.truckStops.size(); ++i) {
        engine::Transform& stop =
            Point(world, stops, "Stop " + std::to_string(i), {map.truckStops[i].x, map.truckStops[i].y, 0.0f});
        if (i == 0) stop.object().SetTag(Truck::kFirstStopTag);
        truck.positions.emplace_back(stop);
    }

    // The working truck drives; the pictures below stay on the parking place.
    engine::Object& body = world.CreateObject("Working", &root);
    // Drawing orders on kTruckLayer rise from the outline (0) through the broken picture (1), this
    // body (2) and the repaired pictures (3) to the repair animation (4), so each covers the ones
    // before it where they overlap.
    auto& skeleton = body.Add<engine::SkeletonAnimation>();
    const std::string assets = run_host::Current().assetFolder.string();
    skeleton.Initialize(engine::LoadSkeleton(assets, kTruckSkeleton), kTruckLayer, 2);
    truck.truckAnim = skeleton;

    engine::SpriteRenderer& outline = Picture(world, root, "Outline", "truck/outline", 0);
    truck.truckYellowOutline = outline;
    engine::SpriteRenderer& broken = Picture(world, root, "Broken", "truck/broken", 1);
    broken.object().SetTag(Truck::kBrokenTruckTag);
    truck.truckDisabled = broken;
    engine::SpriteRenderer& first = Picture(world, root, "Repaired1", "truck/repaired", 3);
    first.object().SetActive(false);
    truck.truckEnabled1 = first;
    engine::SpriteRenderer& second = Picture(world, root, "Repaired2", "truck/repaired", 3);
    second.object().SetActive(false);
    truck.truckEnabled2 = second;

    engine::Object& repair = world.CreateObject("Repair", &root);
    auto& repairSkeleton = repair.Add<engine::SkeletonAnimation>();
    repairSkeleton.Initialize(engine::LoadSkeleton(assets, kRepairSkeleton), kTruckLayer, 4);
    repairSkeleton.SetAnimation(0, "Repair", true);
    // The sound sits on the same object as the repair animation, so repairAnimParent is the one
    // switch for both. The delivery sound is on the root and does not depend on that switch.
    auto& repairSound = repair.Add<engine::AudioSource>();
    repairSound.SetLoop(true);
    repair.SetActive(false);
    truck.repairAnimParent = repair;
    truck.truckRepairSound = repairSound;
    truck.truckDeliverSound = root.Add<engine::AudioSource>();

    truck.dustySmoke = Puffs(world, root, "Dust", "fx/smoke", true);
    truck.shinySmoke = Puffs(world, root, "Shine", "fx/sparkle", false);

    engine::SpriteRenderer& arrow = Picture(world, root, "Arrow", "truck/arrow", 6);
    arrow.transform().SetLocalPosition(kArrowLift);
    arrow.sortingLayer = BuildingItem::kHoverLayer;
    arrow.object().SetActive(false);
    truck.bounchingArrow = arrow;

    // The items of an order fall into the truck's bed as it is loaded.
    engine::Object& cargo = world.CreateObject("Cargo", &body);
    // Each pass adds one entry to reqItemSprites, itemsFallStart and itemsFallEnd, so an index
    // means the same slot in all three lists.
    for (int i = 0; i < kItemSlots; ++i) {
        // Spreads the slots evenly round 0: slot 0 gets (0 - 2.5) * 0.28 = -0.7 and slot 5 gets
        // 0.7.
        const float x = (static_cast<float>(i) - (kItemSlots - 1) * 0.5f) * kItemSpread;
        engine::SpriteRenderer& item = Picture(world, cargo, "Item", "", 5);
        item.transform().SetLocalScale(glm::vec3(kItemScale));
        item.sortingLayer = BuildingItem::kHoverLayer;
        truck.reqItemSprites.emplace_back(item);
        truck.itemsFallStart.emplace_back(
            Point(world, cargo, "FallStart", kCargoDrop + glm::vec3(x, kItemDropHeight, 0.0f)));
        // Halving x draws the items together as they land: slot 0 falls from (-0.7, 1.65) to
        // (-0.35, 0.55).
        truck.itemsFallEnd.emplace_back(Point(world, cargo, "FallEnd", kCargoDrop + glm::vec3(x * 0.5f, 0.0f, 0.0f)));
    }

    // Reward markers: kept on their anchors, never shown.
    const auto marker = [&](const char* name, const char* sprite, engine::Handle<engine::Object>& o,
                            engine::Handle<engine::Transform>& anchor) {
        engine::SpriteRenderer& rend = Picture(world, root, name, sprite, 6);
        rend.transform().SetLocalScale(glm::vec3(0.004f));
        // `o` and `anchor` refer to the truck's own handles, so each call below fills one reward's
        // pair of fields.
        o = rend.object();
        anchor = Point(world, root, std::string(name) + "Anchor", kOverTruck);
    };
    marker("XpReward", "ui/icons/xp", truck.xpReward, truck.xpRewardPosition);
    marker("CoinReward", "ui/icons/coin", truck.coinReward, truck.coinRewardPosition);
    marker("GemReward", "ui/icons/gem", truck.gemReward, truck.gemRewardPosition);

    // The repair popup with the time left, and the small ring shown while it is closed.
    engine::Object& popup = world.CreateObject("RepairPopup", &root);
    popup.transform().SetLocalPosition(kOverTruck);
    popup.transform().SetLocalScale(glm::vec3(kPopupScale, kPopupScale, 1.0f));
    popup.transform().SetSizeDelta(kPopupSize);
    auto& canvas = popup.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BuildingItem::kHoverLayer;
    auto& scaler = popup.Add<WorldUIScaler>();
    scaler.uiObj = popup.transform();
    scaler.baseZoom = kBaseZoom;
    scaler.minScale = glm::vec3(kPopupMinScale);
    scaler.maxScale = glm::vec3(kPopupMaxScale);
    engine::Object& panel = theme::Place(popup, "Panel", {kPopupSize});
    theme::Panel(panel);
    engine::Object& clock = theme::Place(panel, "Clock", {{34, 34}, {-62, 0}});
    clock.Add<engine::UiImage>().sprite = "ui/icons/clock";
    engine::Label& timer = theme::CountdownText(panel, "Timer", {{120, 40}, {22, 0}});
    truck.buildPopup = scaler;
    truck.buildTimerText = timer;
    // The same value as the popup's starting scale above; keep the two in step if either changes.
    truck.popupDefaultScale = glm::vec3(kPopupScale, kPopupScale, 1.0f);

    engine::Object& ring = world.CreateObject("RepairRing", &root);
    ring.transform().SetLocalPosition(kOverTruck);
    // Unlike the popup, the ring gets no WorldUIScaler; at this scale its 64 design pixels are
    // about 0.54 world units.
    ring.transform().SetLocalScale(glm::vec3(kPopupScale, kPopupScale, 1.0f));
    ring.transform().SetSizeDelta(kRingSize);
    auto& ringCanvas = ring.Add<engine::Canvas>();
    ringCanvas.mode = engine::CanvasMode::World;
    ringCanvas.sortingLayer = BuildingItem::kHoverLayer;
    theme::Place(ring, "Back", {kRingSize}).Add<engine::UiImage>().sprite = "ui/progress_frame";
    // 54 pixels against the frame's 64 leave a rim of 5 pixels visible round the dial.
    engine::Object& dial = theme::Place(ring, "Fill", {kRingSize - glm::vec2(10.0f)});
    auto& fill = dial.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillAmount = 0.0f;
    truck.buildInProgressIcon = fill;
    return truck;
}
