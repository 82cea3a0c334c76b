/*
 * Builds the duplicate bubble as two separate object trees. DuplicateBubbleVisualTemplate makes
 * the film with its animator and droplets and hands it back switched off;
 * DuplicateBubbleItemTemplate makes the item with the copy's picture, the popup and the burst
 * button, and fills the handles of DuplicateBubbleItem. Two flags of the controller drive the
 * film, and the clip that breaks it raises an event that starts the droplets. A press of the
 * button goes to OnBubbleBurst.
 */
#include "board/board_templates.h"
#include "board/duplicate_bubble_item.h"
#include "board/item_template_parts.h"
#include "core/theme/countdown_text.h"
#include "core/theme/theme.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider2d.h"

namespace {

using item_parts::kPictureOffset;
constexpr float kInsideScale = 0.62f;  // the copy sits small inside the film
// Popup sizes are in canvas units and shrink by this factor: the 210 x 124 popup comes to about
// 1.79 x 1.05 units of the item, and its offset of 200 to 1.7.
constexpr float kCanvasScale = 0.0085f;
constexpr glm::vec2 kCanvasSize{240.0f, 360.0f};
constexpr glm::vec2 kPopupSize{210.0f, 124.0f};
constexpr glm::vec2 kPopupAt{0.0f, 200.0f};

// The path is the name of a child below the animator's object, so it must stay equal to the name
// DuplicateBubbleVisualTemplate gives the film. A lone key holds its value for the whole clip.
engine::AnimTrack Track(const char* path, engine::AnimProperty property,
                        std::initializer_list<std::pair<float, float>> points) {
    engine::AnimTrack track{path, property, {}};
    for (const auto& [t, v] : points) track.keys.push_back({t, v, engine::KeyInterp::Smooth});
    return track;
}

// The shared film: it breathes and sways while it holds a copy ("bubbleIdle"), and swells and vanishes when it
// bursts ("bubbleBust"); in between it stays hidden.
std::shared_ptr<const engine::AnimatorController> BubbleController() {
    // Built on the first call and then shared by every film, hence const.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimProperty;
        auto c = std::make_shared<engine::AnimatorController>();
        c->initialState = "Hidden";
        c->parameters = {{"bubbleIdle", engine::ParamKind::Bool}, {"bubbleBust", engine::ParamKind::Bool}};
        engine::AnimClip hidden;
        hidden.length = 0.1f;
        hidden.tracks = {Track("Bubble", AnimProperty::Alpha, {{0, 0}})};
        engine::AnimClip idle;
        idle.length = 2.4f;
        idle.loop = true;
        // Each track ends on the value it began with, so the loop has no jump. Width and height
        // move against each other, which keeps the area about even: at 0.6 s it is 1.05 * 0.96 =
        // 1.008.
        idle.tracks = {Track("Bubble", AnimProperty::Alpha, {{0, 1}}),
                       Track("Bubble", AnimProperty::ScaleX,
                             {{0, 1.0f}, {0.6f, 1.05f}, {1.2f, 0.97f}, {1.8f, 1.03f}, {2.4f, 1.0f}}),
                       Track("Bubble", AnimProperty::ScaleY,
                             {{0, 1.0f}, {0.6f, 0.96f}, {1.2f, 1.04f}, {1.8f, 0.98f}, {2.4f, 1.0f}}),
                       Track("Bubble", AnimProperty::PositionY, {{0, 0.6f}, {1.2f, 0.66f}, {2.4f, 0.6f}}),
                       Track("Bubble", AnimProperty::RotationZ, {{0, 0}, {0.6f, 3}, {1.8f, -3}, {2.4f, 0}})};
        engine::AnimClip bust;
        bust.length = 0.25f;
        bust.tracks = {Track("Bubble", AnimProperty::Alpha, {{0, 1}, {0.12f, 0.8f}, {0.25f, 0}}),
                       Track("Bubble", AnimProperty::ScaleX, {{0, 1.0f}, {0.12f, 1.25f}, {0.25f, 1.45f}}),
                       Track("Bubble", AnimProperty::ScaleY, {{0, 1.0f}, {0.12f, 1.2f}, {0.25f, 1.4f}})};
        // Raised at the very start of the clip, so the droplets leave while the film still swells.
        // The name must match the one the visual listens for.
        bust.events = {{0.0f, "pop"}};
        c->states = {{"Hidden", hidden}, {"Idle", idle}, {"Bust", bust}};
        using Test = engine::AnimCondition::Test;
        // No step leads from Idle straight to Hidden: clearing bubbleIdle alone leaves the film in
        // sight, and it takes bubbleBust to remove it. From Bust it returns to Idle if bubbleIdle
        // is set, and otherwise goes on to Hidden.
        c->transitions = {
            {"Idle", "Bust", {{"bubbleBust", Test::IsTrue}}, false},
            {"Hidden", "Idle", {{"bubbleIdle", Test::IsTrue}}, false},
            {"Bust", "Idle", {{"bubbleIdle", Test::IsTrue}}, true},
            {"Bust", "Hidden", {}, true},
        };
        return c;
    }();
    return controller;
}

// Droplets and a glint thrown out as the film breaks.
void SetUpPop(engine::ParticleSystem& pop) {
    pop.sprite = "fx/droplet";
    pop.sortingLayer = BaseMergeItem::kHoverLayer;
    engine::ParticleSettings& s = pop.Settings();
    s.duration = 0.4f;
    s.looping = false;
    // The animator's event starts the spray; playing on awake would throw droplets when the visual
    // is switched on, with nothing burst.
    s.playOnAwake = false;
    s.lifetime = {0.35f, 0.6f};
    s.speed = {1.8f, 3.0f};
    s.size = {0.06f, 0.16f};
    s.color = {{1.0f, 1.0f, 1.0f, 0.95f}, {0.75f, 0.9f, 1.0f, 0.85f}};
    s.gravity = {0.0f, -4.0f};
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 18, 1, 0.01f}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.5f;
    s.colorOverLifetime = engine::ColorGradient{{0.0f, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    s.sizeOverLifetime = engine::LinearCurve{{0.0f, 1.0f}, {1.0f, 0.4f}};
}

}  // namespace

DuplicateBubbleVisual DuplicateBubbleVisualTemplate(engine::World& world, engine::Object& parent) {
    engine::Object& visual = world.CreateObject(DuplicateBubbleItem::kVisualName, &parent);
    engine::Object& film = world.CreateObject("Bubble", &visual);
    film.transform().SetLocalPosition(kPictureOffset);
    auto& rend = film.Add<engine::SpriteRenderer>();
    rend.sprite = "items/board/bubble";
    rend.sortingLayer = BaseMergeItem::kItemsLayer;
    // Higher than the copy's order of 2 set in DuplicateBubbleItemTemplate, so the film covers the
    // copy when both are on the same layer.
    rend.sortingOrder = 4;
    engine::Object& popAt = world.CreateObject("Pop", &visual);
    popAt.transform().SetLocalPosition(kPictureOffset);
    auto& pop = popAt.Add<engine::ParticleSystem>();
    SetUpPop(pop);
    auto& animator = visual.Add<engine::Animator>();
    animator.SetController(BubbleController());
    engine::Handle<engine::ParticleSystem> popHandle = pop;
    // The handle is looked up at each event, so one that comes after the droplets are gone does
    // nothing.
    animator.OnEvent("pop", [popHandle] {
        if (engine::ParticleSystem* p = popHandle.Get()) p->Play();
    });
    visual.SetActive(false);
    return {visual, animator};
}

engine::Object& DuplicateBubbleItemTemplate(engine::World& world) {
    const item_parts::ItemBody parts = item_parts::MakeItemBody(world, "DuplicateBubbleItem");
    engine::Object& root = parts.root;
    // The copy sits small inside the film, and takes no order mark.
    parts.picture.transform().SetLocalScale(glm::vec3(kInsideScale, kInsideScale, 1.0f));
    parts.rend.sortingOrder = 2;

    engine::Object& popups = world.CreateObject("Popups", &root);
    popups.transform().SetLocalScale(glm::vec3(kCanvasScale, kCanvasScale, 1.0f));
    popups.transform().SetSizeDelta(kCanvasSize);
    auto& canvas = popups.Add<engine::Canvas>();
    canvas.mode = engine::CanvasMode::World;
    canvas.sortingLayer = BaseMergeItem::kHoverLayer;

    // The popup: the time the bubble has left and the button that bursts it for its price in gems.
    engine::Object& popup = theme::Place(popups, "BubblePopup", {kPopupSize, kPopupAt});
    theme::Panel(popup);
    engine::Object& row = theme::Place(popup, "Time", {{190, 34}, {0, 32}});
    engine::Object& clock = theme::Place(row, "Clock", {{28, 28}, {-66, 0}});
    clock.Add<engine::UiImage>().sprite = "ui/icons/clock";
    engine::Label& timer = theme::CountdownText(row, "Timer", {{140, 32}, {16, 0}});
    theme::ThemedButton burst = theme::Button(popup, "Burst", theme::ButtonColor::Green, {{160, 54}, {0, -26}});
    burst.label.SetText("");
    engine::Label& cost = theme::Text(burst.object, "Cost", theme::TextRole::Button, {{60, 36}, {18, 2}});
    // A child of the cost label, so the two move together: its -44 counts from the label's own 18,
    // which puts it at -26 within the button.
    engine::Object& gem = theme::Place(cost.object(), "Gem", {{30, 30}, {-44, 0}});
    gem.Add<engine::UiImage>().sprite = "ui/icons/gem";
    popup.SetActive(false);

    auto& bubble = root.Add<DuplicateBubbleItem>();
    item_parts::Link(bubble, parts);
    // Done after Link, so that whatever Link put into this handle is dropped and the item holds no
    // order mark.
    bubble.completed.Reset();
    parts.mark.SetActive(false);
    bubble.duplicateItemSprite = parts.rend;
    bubble.bubblePopup = popup;
    bubble.txtTimerBubblePopup = timer;
    bubble.bubblePopupGemCost = cost;
    bubble.itemCanvas = popups;
    engine::Handle<DuplicateBubbleItem> self = bubble;
    burst.press.onClick.push_back([self] {
        if (DuplicateBubbleItem* b = self.Get()) b->OnBubbleBurst();
    });
    return root;
}
