/*
 * Builds the restorable decorations and two landmarks from the board map, and the flights that
 * carry rewards to the HUD counters. TownTemplate makes a FixingAnim for each decoration with a
 * valid batch and files it in the Town field for that batch. RewardFlightsTemplate finds the
 * counters and their parts by name, so the HUD has to be built before it runs.
 */
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "board/building_item.h"
#include "core/theme/theme.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/ui_image.h"
#include "town/restoration/bulletin_board.h"
#include "town/restoration/dockyard.h"
#include "town/restoration/railway_station.h"
#include "town/restoration/show_reard_anim.h"
#include "town/restoration/town.h"
#include "town/town_templates.h"

namespace {

constexpr const char* kTownLayer = "Buildings";
constexpr const char* kParticlesLayer = "Particles";
constexpr glm::vec3 kIconLift{0.0f, 1.05f, 0.0f};  // above a decoration's foot
constexpr float kIconScale = 0.0045f;              // an interface icon in world units
// FixingAnim reads the height of the bob from the icon's scale, so this one number sets both; the
// face below the icon divides it out again.
constexpr float kIconBob = 0.12f;                  // world units the icon rises; its local y scale
constexpr glm::vec2 kTapBox{1.4f, 1.2f};           // world units round a sight's foot
constexpr glm::vec2 kTapLift{0.0f, 0.5f};
constexpr int kFlightCopies = 5;
constexpr float kFlightIcon = 52.0f;    // design pixels
constexpr float kFlightSpread = 70.0f;  // design pixels from the start point
constexpr float kTownX = -1.0f;         // where the camera stands back to see the whole town
constexpr float kTownY = 0.5f;

engine::SpriteRenderer& Picture(engine::World& world, engine::Object& parent, const std::string& sprite, int order) {
    engine::Object& o = world.CreateObject(sprite, &parent);
    auto& rend = o.Add<engine::SpriteRenderer>();
    rend.sprite = sprite;
    rend.sortingLayer = kTownLayer;
    rend.sortingOrder = order;
    rend.depthByY = true;
    return rend;
}

// Dust and sparkles thrown up while a decoration is cleaned: the first effect carries the others as its children.
engine::ParticleSystem& Cleaning(engine::World& world, engine::Object& parent) {
    // Shared by the three effects, which differ in sprite, count and duration. They run once and
    // only when started, so nothing is thrown up as the town is built.
    auto setUp = [](engine::ParticleSystem& fx, const char* sprite, int count, float duration) {
        fx.sprite = sprite;
        fx.sortingLayer = kParticlesLayer;
        engine::ParticleSettings& s = fx.Settings();
        s.duration = duration;
        s.looping = false;
        s.playOnAwake = false;
        s.lifetime = {0.6f, 1.2f};
        s.speed = {0.6f, 1.6f};
        s.size = {0.18f, 0.42f};
        s.rotation = {0.0f, 180.0f};
        s.angularVelocity = {-90.0f, 90.0f};
        // Spreads the count over one run: 14 in 1.0 s is 14 a second, 16 in 1.5 s about 10.7.
        s.rateOverTime = static_cast<float>(count) / duration;
        s.shape = engine::ParticleShape::Circle;
        s.radius = 0.5f;
        // Fades each particle in over the first fifth of its life and out over the rest, so none
        // pops in or out.
        s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    };
    engine::Object& dust = world.CreateObject("Cleaning", &parent);
    dust.transform().SetLocalPosition({0.0f, 0.35f, 0.0f});
    auto& fx = dust.Add<engine::ParticleSystem>();
    setUp(fx, "fx/smoke", 14, 1.0f);
    fx.material = engine::Material::Normal;
    engine::Object& sparkles = world.CreateObject("Sparkles", &dust);
    setUp(sparkles.Add<engine::ParticleSystem>(), "fx/sparkle", 16, 1.5f);
    engine::Object& leaves = world.CreateObject("Leaves", &dust);
    setUp(leaves.Add<engine::ParticleSystem>(), "fx/leaf", 8, 1.0f);
    return fx;
}

// Both sets of pictures are built at the same spot and neither is hidden here, so one of
// FixingAnim's Display methods has to choose between them. The order icon and its dot are children
// of the root and move with it.
FixingAnim& Decoration(engine::World& world, engine::Object& parent, const MapDecoration& d) {
    engine::Object& root = world.CreateObject(d.name, &parent);
    root.transform().SetLocalPosition({d.position.x, d.position.y, 0.0f});
    auto& anim = root.Add<FixingAnim>();
    for (const std::string& s : d.ruined) anim.ruinedObjects.emplace_back(Picture(world, root, s, 0));
    for (const std::string& s : d.fixed) anim.fixedObjects.emplace_back(Picture(world, root, s, 0));
    engine::ParticleSystem& fx = Cleaning(world, root);
    anim.particleAnims.emplace_back(fx);
    // Lists the child effects beside their parent, so whoever walks particleAnims reaches all of
    // them.
    for (std::size_t i = 0; i < fx.object().ChildCount(); ++i)
        if (auto* child = fx.object().Child(i).Get<engine::ParticleSystem>()) anim.particleAnims.emplace_back(*child);
    anim.camPosition = d.camera;
    anim.camZoom = d.zoom;

    engine::Object& icon = world.CreateObject("TaskIcon", &root);
    icon.transform().SetLocalPosition(kIconLift);
    icon.transform().SetLocalScale({kIconBob, kIconBob, 1.0f});
    engine::Object& face = world.CreateObject("Face", &icon);
    // Cancels the icon's scale: 0.12 * (0.0045 / 0.12) = 0.0045. The bob height can change without
    // resizing the picture.
    face.transform().SetLocalScale({kIconScale / kIconBob, kIconScale / kIconBob, 1.0f});
    auto& bubble = face.Add<engine::SpriteRenderer>();
    bubble.sprite = "ui/icons/orders";
    bubble.sortingLayer = BuildingItem::kHoverLayer;
    engine::Object& dot = world.CreateObject("RedDot", &face);
    // In the face's scaled units: 34 * 0.0045 puts the dot about 0.15 to the right of and above
    // the icon's centre, measured in the decoration's space.
    dot.transform().SetLocalPosition({34.0f, 34.0f, 0.0f});
    dot.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
    auto& dotRend = dot.Add<engine::SpriteRenderer>();
    dotRend.sprite = theme::sprites::kBadge;
    dotRend.sortingLayer = BuildingItem::kHoverLayer;
    // One above the bubble on the same layer, so the dot is drawn over it.
    dotRend.sortingOrder = 1;
    anim.taskNotifIcon = icon;
    anim.redDot = dot;
    return anim;
}

// Gives an object a tap box and the component that answers the tap. The box is centred 0.5 above
// the foot, so it reaches from 0.1 below the foot to 1.1 above it, and 0.7 to each side.
template <class Tap>
void Tappable(engine::Object& o) {
    auto& box = o.Add<engine::BoxCollider2D>();
    box.size = kTapBox;
    box.offset = kTapLift;
    o.Add<Tap>();
}

engine::Object& Sight(engine::World& world, engine::Object& parent, const char* name, const std::string& sprite,
                      glm::vec2 at) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.transform().SetLocalPosition({at.x, at.y, 0.0f});
    Picture(world, o, sprite, 0);
    return o;
}

}  // namespace

Town& TownTemplate(engine::World& world, engine::Object& mapRoot, engine::Object& canvas, const BoardMap& map) {
    engine::Object& root = world.CreateObject("Town", &mapRoot);
    root.transform().SetLocalPosition({kTownX, kTownY, 0.0f});
    engine::Object& decor = world.CreateObject("Decorations", &root);
    // Takes the root's offset back, so that positions from the map can be used unchanged: -1 + 1
    // and 0.5 - 0.5 both give 0.
    decor.transform().SetLocalPosition({-kTownX, -kTownY, 0.0f});

    // Touches wait while a repair plays.
    engine::Object& eater = theme::Fill(canvas, "TouchEater");
    // Clear, so the screen looks the same while it is up; it starts inactive and holds touches
    // back only once activated.
    auto& shield = eater.Add<engine::UiImage>();
    shield.color = {0.0f, 0.0f, 0.0f, 0.0f};
    eater.SetTag("NoTouch");
    eater.SetActive(false);

    auto& town = root.Add<Town>();
    town.touchEater = eater;
    // The order ties map batches to fields: batch 1 goes to flowerPots, batch 14 to truck.
    // Reordering the list would file decorations under the wrong names, so a new field must go
    // where its batch number says.
    const std::array<engine::Handle<FixingAnim>*, Town::kDecorations> fields{
        &town.flowerPots, &town.greenBushes,       &town.redFlowerBush, &town.whiteFlowers,  &town.pond,
        &town.smallBush,  &town.mansionFlowerPots, &town.mansionRoof,   &town.mansionBottom, &town.canopy,
        &town.garage1,    &town.garage2,           &town.bulletinboard, &town.truck};
    for (const MapDecoration& d : map.decorations) {
        // Other batches have no field, and the index below relies on this range. If a batch occurs
        // twice, both decorations are built but the field keeps the later one.
        if (d.batch < 1 || d.batch > Town::kDecorations) continue;
        FixingAnim& anim = Decoration(world, decor, d);
        *fields[static_cast<std::size_t>(d.batch - 1)] = anim;
        // The last batch but one is bulletinboard, the only decoration that gets a tap box here.
        if (d.batch == Town::kDecorations - 1) Tappable<BulletinBoard>(anim.object());
    }

    // Empty when the map does not name the landmark, which is then left out.
    const auto mark = [&map](const char* name) {
        const auto it = map.landmarks.find(name);
        return it == map.landmarks.end() ? std::optional<glm::vec2>{} : std::optional<glm::vec2>{it->second};
    };
    if (const auto at = mark("railwayStation"))
        Tappable<RailwayStation>(Sight(world, decor, "RailwayStation", "town/landmarks/railway_station", *at));
    if (const auto at = mark("dockyard"))
        Tappable<Dockyard>(Sight(world, decor, "Dockyard", "town/landmarks/dockyard", *at));
    return town;
}

void RewardFlightsTemplate(engine::World& /*world*/, engine::Object& canvas, engine::Object& hud) {
    engine::Object& layer = theme::Fill(canvas, "RewardFlights");
    struct Kind {
        RewardAnimType type;
        const char* sprite;
        const char* counter;
    };
    // The counter's name serves twice: it finds the counter in the HUD and, with "Flight" added,
    // names the flight's own object.
    const std::array<Kind, 2> kinds{
        {{RewardAnimType::Xp, "ui/icons/xp", "XpHUD"}, {RewardAnimType::Coins, "ui/icons/coin", "CoinsHUD"}}};
    for (const Kind& k : kinds) {
        engine::Object& flight = theme::Fill(layer, std::string(k.counter) + "Flight");
        engine::Object& start = theme::Place(flight, "Start", {{0, 0}});
        auto& anim = flight.Add<ShowReardAnim>();
        anim.type = k.type;
        anim.rewardSprite = k.sprite;
        anim.startPosition = start.transform();
        for (int i = 0; i < kFlightCopies; ++i) {
            // Sets the spread points evenly on a circle: with five copies, the second lies 72
            // degrees round, at about (21.6, 66.6) from the centre.
            const float turn = 6.2831853f * static_cast<float>(i) / kFlightCopies;
            engine::Object& spread = theme::Place(
                flight, "Spread", {{0, 0}, {std::cos(turn) * kFlightSpread, std::sin(turn) * kFlightSpread}});
            // Spread points and copies are added in step, because the flight pairs them by index.
            anim.movePositions.emplace_back(spread.transform());
            engine::Object& copy = theme::Place(flight, "Copy", {glm::vec2(kFlightIcon)});
            auto& image = copy.Add<engine::UiImage>();
            image.preserveAspect = true;
            // Copies cross the HUD on their way and must not catch touches meant for what lies
            // below.
            image.raycastTarget = false;
            anim.images.emplace_back(copy.transform());
        }
        engine::Object* counter = hud.Find(k.counter);
        // The target then stays empty, and Fly returns before it shows a single copy.
        if (!counter) continue;
        // Parts are looked up one by one. Without a target nothing flies; any other missing part
        // only leaves its own piece of the display unchanged.
        if (k.type == RewardAnimType::Xp) {
            if (engine::Object* star = counter->Find("Star")) anim.target = star->transform();
            if (engine::Object* level = counter->Find("Star/Level")) anim.level = level->Get<engine::Label>();
            if (engine::Object* count = counter->Find("Meter/Count")) anim.hudText = count->Get<engine::Label>();
            if (engine::Object* fill = counter->Find("Meter/FillArea")) anim.outerRing = fill->Get<engine::UiImage>();
            if (engine::Object* marker = counter->Find("Meter/FillArea/Marker")) anim.ringMarker = marker->transform();
        } else {
            if (engine::Object* icon = counter->Find("IconBase/Icon")) anim.target = icon->transform();
            if (engine::Object* count = counter->Find("Count")) anim.hudText = count->Get<engine::Label>();
        }
    }
}
