/*
 * Leads the player with an animated finger, button masks and camera moves. Events bound in
 * OnEnable, and the StartUp routine once the board is ready, start the steps. TapSeq and SwipeSeq
 * each loop a tween sequence on the world or the screen finger while a coroutine watches the
 * targets. The sequences and the routines named "tap" and "swipe" are shared by the steps, so a
 * sequence and its watcher have to be stopped together. Deferred steps pass through the waitlist
 * behind a handle to this object.
 */
#include "ui/tutorial/tutorial.h"

#include <limits>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/seams/later_parts.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "player/user_monitor.h"

namespace {

EventMonitor& Bus() {
    return *EventMonitor::Instance();
}

// The step names whose store-button step also makes the store button call for attention.
bool StoreButtonCalls(const std::string& id) {
    for (const char* calling : {TutorialID::cowShedInstall, TutorialID::wheatTimer, TutorialID::cornFieldInstall,
                                TutorialID::bakeryInstall, TutorialID::mechFactoryInstall})
        if (id == calling) return true;
    return false;
}

// Whether a touch at a world point takes the target: the topmost collider there is the target's or one of its
// children's.
bool TakenAt(const engine::EventSystem& events, glm::vec3 point, const engine::Object& target) {
    // Only the front entry counts, so a point where something else covers the target is not taken.
    // The walk up the parents lets a child's collider stand for the target.
    const auto under = events.CollidersAt(point);
    if (under.empty()) return false;
    for (const engine::Object* o = &under.front()->object(); o; o = o->Parent())
        if (o == &target) return true;
    return false;
}

// A collider's extent in its own object's space.
bool LocalBounds(const engine::Collider2D& c, glm::vec2& lo, glm::vec2& hi) {
    // The offset is the middle of the box: offset {0, 1} with size {2, 4} reaches from {-1, -1} to
    // {1, 3}.
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&c)) {
        lo = box->offset - box->size * 0.5f;
        hi = box->offset + box->size * 0.5f;
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&c)) {
        lo = circle->offset - glm::vec2(circle->radius);
        hi = circle->offset + glm::vec2(circle->radius);
    } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&c);
               polygon && !polygon->points.empty()) {
        // Starting from a real point keeps the origin out of the bounds of a polygon that lies
        // wholly to one side of it.
        lo = hi = polygon->points.front();
        for (const glm::vec2 p : polygon->points) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    } else {
        // Here lo and hi stay unset, so callers have to test the result before they use them.
        return false;
    }
    return true;
}

}  // namespace

// Creation and the start.

void Tutorial::Awake() {
    if (auto* users = UserMonitor::Instance()) user = users->GetUser();
    if (engine::Object* f = fingerPointer.Get()) {
        // The resting scale is read before any sequence runs. The tweens multiply it, and a later
        // reading could catch the finger in the middle of a press.
        fingerAnimScale = f->transform().LocalScale();
        f->SetActive(false);
    }
    if (engine::Object* f = fingerPointerUI.Get()) {
        fingerAnimScaleUI = f->transform().LocalScale();
        f->SetActive(false);
    }
    // The reset comes in Awake, ahead of the routine that Start launches, so it cannot wipe a step
    // which that routine turns on.
    TutorialState::Get().ResetSteps();
    if (engine::Object* camera = world().FindWithTag(kCameraTag)) cam = camera->Get<engine::Camera>();
    // The button's home is noted before AddTapSequenceInStore can lift it; noted later, the top
    // layer could be taken for its home.
    if (engine::Object* button = storeButton.Get(); button && !storeButtonParent) {
        storeButtonParent = button->Parent();
        storeButtonSiblingIndex = button->SiblingIndex();
    }
}

void Tutorial::OnEnable() {
    Listen(events::TapPointer, &Tutorial::TapPointer);
    Listen(events::DisablePointer, &Tutorial::DisablePointer);
    Listen(events::DisableMask, &Tutorial::DisableStoreButtonMask);
    Listen(events::DisableTruckMask, &Tutorial::DisableTruckButtonMask);
    Listen(events::PanOnMergeboard, &Tutorial::PanOnMergeBoard);
    // The lambdas bind the numbers by which TaskGuide tells these three events apart.
    Listen(events::StartTask1, [this] { TaskGuide(1, 1); });
    Listen(events::StartTask2, [this] { TaskGuide(1, 2); });
    Listen(events::StartTask3, [this] { TaskGuide(1, 3); });
    Listen(events::CowShedInstall, &Tutorial::CowShedInstall);
    Listen(events::CowShedUse, &Tutorial::CowShedUse);
    Listen(events::HouseInstall, &Tutorial::HouseInstall);
    Listen(events::SchoolInstall, &Tutorial::SchoolInstall);
    Listen(events::TruckUnlock, &Tutorial::TruckUnlock);
    Listen(events::NeedWheat, &Tutorial::GetRequiredWheat);
    Listen(events::MissingItem, &Tutorial::HintsOnMissingItem);
    Listen(events::OnUserStuck, &Tutorial::OnUserStuck);
    Listen(events::SellItem, &Tutorial::ResetUserStuckPointer);
}

void Tutorial::Start() {
    StartRoutine(StartUp(), "startup");
}

engine::Routine Tutorial::StartUp() {
    // Nothing starts before the board reports that it is ready. The steps below are then called
    // without a test, so any condition on a step belongs in its own method.
    co_await engine::Until([] { return board_later_parts::BoardSceneInitialized(); });
    Intro();
    TaskGuide(1, 1);
    TaskGuide(1, 2);
    TaskGuide(1, 3);
    SecondBatchStart();
    CowShedInstall();
    BakeryInstall();
    HouseInstall();
    SchoolInstall();
}

// A mask stands only while its button can be pressed: a button that has gone (the HUD hidden, the scene
// closing) would leave the whole screen dark and untouchable.
void Tutorial::LateUpdate() {
    // Covers a destroyed button, whose handle gives null, as well as one switched off by itself or
    // through a parent.
    auto gone = [](const engine::Handle<engine::Object>& button) {
        const engine::Object* b = button.Get();
        return !b || !b->ActiveInHierarchy();
    };
    const TutorialMask* store = storeButtonMask.Get();
    // The test for a showing mask also makes this run once: the call below switches the mask off,
    // so the next frame warns no more.
    if (store && store->object().ActiveSelf() && gone(storeButton)) {
        spdlog::warn("* * * the store button went while its mask showed: the mask goes too");
        DisableStoreButtonMask();
    }
    const TutorialMask* truck = truckButtonMask.Get();
    if (truck && truck->object().ActiveSelf() && gone(truckButton)) {
        spdlog::warn("* * * the truck button went while its mask showed: the mask goes too");
        DisableTruckButtonMask();
    }
}

// The finger.

glm::vec3 Tutorial::Aim(const engine::Transform& target, glm::vec3 offset, bool isUI) const {
    // On screen the finger aims at the middle of the rectangle, wherever its pivot lies: a minimum
    // of {-50, 0} with size {100, 40} gives the local point {0, 20}.
    if (isUI) {
        if (!target.IsRect()) return target.Position() + offset;
        const engine::RectArea r = target.Rect();
        return target.TransformPoint({r.min + r.size * 0.5f, 0.0f}) + offset;
    }
    std::vector<engine::Collider2D*> shapes;
    target.object().GetAllInChildren(shapes);
    // A disabled collider takes no touch, so it must not draw the finger to itself.
    std::erase_if(shapes, [](const engine::Collider2D* c) { return !c->ActiveAndEnabled(); });
    if (shapes.empty()) return target.Position() + offset;  // it takes no touches of its own
    // The offset counts from the middle of the shape that takes the touches: an item's picture, a building's
    // walls and roof, a customer's body.
    glm::vec2 lo, hi;
    glm::vec3 wanted = target.Position() + offset;
    if (LocalBounds(*shapes.front(), lo, hi)) {
        // The middle goes through the shape's own transform, so a child's shift, turn and scale
        // count; the depth then comes from the target.
        wanted = shapes.front()->transform().TransformPoint({(lo + hi) * 0.5f, 0.0f}) + offset;
        wanted.z = target.Position().z + offset.z;
    }
    const auto& events = world().GetSystem<engine::EventSystem>();
    // The search below is needed only when the middle is covered by something else or falls in a
    // gap of the shape.
    if (TakenAt(events, wanted, target.object())) return wanted;
    // A grid over each shape; a point counts only when its four grid neighbours are taken too, so the tip keeps
    // clear of the edges, where a screen pixel's rounding could tip the touch over to a neighbour.
    constexpr int kSteps = 12;
    glm::vec3 best = wanted;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Collider2D* shape : shapes) {
        if (!LocalBounds(*shape, lo, hi)) continue;
        // Twelve steps with indices 1 to 11 test up to 121 points inside the bounds. A box 2.4
        // wide is probed every 0.2, and the outermost neighbours, at 0 and 12, lie on the bounds
        // themselves.
        const glm::vec2 step = (hi - lo) / static_cast<float>(kSteps);
        const engine::Transform& frame = shape->transform();
        const auto at = [&](int i, int j) {
            glm::vec3 p = frame.TransformPoint({lo + step * glm::vec2(i, j), 0.0f});
            p.z = wanted.z;
            return p;
        };
        for (int i = 1; i < kSteps; ++i)
            for (int j = 1; j < kSteps; ++j) {
                const glm::vec3 p = at(i, j);
                const float d = glm::distance(glm::vec2(p), glm::vec2(wanted));
                // The distance test comes first because it is cheap and spares the collider
                // queries for points that cannot win.
                if (d >= bestDistance || !TakenAt(events, p, target.object())) continue;
                if (!TakenAt(events, at(i - 1, j), target.object()) ||
                    !TakenAt(events, at(i + 1, j), target.object()) ||
                    !TakenAt(events, at(i, j - 1), target.object()) || !TakenAt(events, at(i, j + 1), target.object()))
                    continue;
                best = p;
                bestDistance = d;
            }
    }
    // When no grid point qualifies this is still the wanted point, so the caller gets a place in
    // any case.
    return best;
}

// Pairs each finger with its own resting scale. The object may be null, which callers have to
// test.
Tutorial::Finger Tutorial::FingerFor(bool isUI) const {
    return isUI ? Finger{fingerPointerUI.Get(), fingerAnimScaleUI} : Finger{fingerPointer.Get(), fingerAnimScale};
}

bool Tutorial::FingerShowing() const {
    for (const engine::Object* f : {fingerPointer.Get(), fingerPointerUI.Get()})
        if (f && f->ActiveSelf()) return true;
    return false;
}

void Tutorial::PlayTrail(bool isUI) {
    if (isUI) {
        if (FingerTrail* t = fingerTrailParticlesUI.Get()) t->Play();
    } else if (engine::ParticleSystem* p = fingerTrailParticles.Get()) {
        p->Play();
    }
}

void Tutorial::StopTrail(bool isUI) {
    if (isUI) {
        if (FingerTrail* t = fingerTrailParticlesUI.Get()) t->Stop();
    } else if (engine::ParticleSystem* p = fingerTrailParticles.Get()) {
        p->Stop();
    }
}

// Acts on the trails of both fingers, unlike StopTrail. With clear they vanish at once; otherwise
// what is left runs out by itself.
void Tutorial::StopTrails(bool clear) {
    if (FingerTrail* t = fingerTrailParticlesUI.Get()) clear ? t->Clear() : t->Stop();
    if (engine::ParticleSystem* p = fingerTrailParticles.Get()) p->Stop(clear);
}

// A swipe fades its finger to alpha 0, so the sequences call this with 1 at the start of each pass
// to bring it back.
void Tutorial::SetFingerAlpha(bool isUI, float alpha) {
    engine::Object* f = FingerFor(isUI).object;
    if (!f) return;
    if (isUI) {
        if (auto* image = f->Get<engine::UiImage>()) {
            glm::vec4 c = image->Color();
            c.a = alpha;
            image->SetColor(c);
        }
    } else if (auto* sprite = f->Get<engine::SpriteRenderer>()) {
        glm::vec4 c = sprite->Color();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

// Ends both gestures but leaves the finger showing where it stopped; hiding it is up to the
// caller, as DisablePointer does.
void Tutorial::StopPointerAnimation() {
    tapSeq.Kill();
    swipeSeq.Kill();
    StopTrails(false);
    StopRoutine("tap");
    StopRoutine("swipe");
}

// Builds an endless loop: a callback places and shows the finger, then it is pressed, released and
// rested. A double tap adds a change to a second scale and back to the pressed one before the
// release. The callback aims afresh in each pass, and FollowTarget covers the frames between.
void Tutorial::TapSeq(engine::Handle<engine::Transform> tapPosition, glm::vec3 offset, bool isUI, bool isDoubleTap) {
    const Finger finger = FingerFor(isUI);
    if (!finger.object) return;
    // Only a running tap is torn down here. TapPointer has already stopped both gestures through
    // DisablePointer before it calls this.
    if (tapSeq.IsActive()) {
        tapSeq.Kill();
        StopTrails(false);
        StopRoutine("tap");
        StopRoutine("swipe");
    }
    StopTrail(isUI);
    engine::Transform& t = finger.object->transform();
    const glm::vec3 rest = finger.rest;
    engine::Tweens tweens(*this);
    tapSeq = tweens.MakeSequence();
    tapTarget = tapPosition;
    fingerOffset = offset;
    fingerOnScreen = isUI;
    // The routine's name is what lets the stopping code end this watcher along with its sequence.
    StartRoutine(FollowTarget(tapPosition, offset, isUI), "tap");
    tapSeq.AppendCallback([this, tapPosition, offset, isUI, rest] {
        engine::Object* f = FingerFor(isUI).object;
        engine::Transform* target = tapPosition.Get();
        if (!target || !f) {
            tapSeq.Kill();
            StopTrails(false);
            StopRoutine("tap");
            StopRoutine("swipe");
            // A finger left frozen over nothing would also keep the idle hint away for good.
            DisableFingerPointer(isUI);
            return;
        }
        SetFingerAlpha(isUI, 1.0f);
        f->transform().SetPosition(Aim(*target, offset, isUI));
        f->SetActive(true);
        f->transform().SetLocalScale(rest);
        StopTrail(isUI);
    });
    tapSeq.Append(tweens.Scale(t, rest * kPressScale, kPressSeconds).SetEase(engine::Ease::InOutQuad));
    if (isDoubleTap) {
        tapSeq.Append(tweens.Scale(t, rest * kDoublePressScale, kDoublePressSeconds).SetEase(engine::Ease::InOutQuad));
        tapSeq.Append(tweens.Scale(t, rest * kPressScale, kDoublePressSeconds).SetEase(engine::Ease::InOutQuad));
    }
    tapSeq.Append(tweens.Scale(t, rest, kPressSeconds).SetEase(engine::Ease::InOutQuad));
    tapSeq.AppendInterval(kTapRestSeconds);
    tapSeq.SetLoops(kEndless);
}

// Runs beside the tap sequence and writes only the position, while the tweens write the scale, so
// the two do not fight over the finger.
engine::Routine Tutorial::FollowTarget(engine::Handle<engine::Transform> target, glm::vec3 offset, bool isUI) {
    if (!target) co_return;
    glm::vec3 last = Aim(*target, offset, isUI);
    while (engine::Transform* t = target.Get()) {
        // The tip moves with the target, and also when a neighbour that came or went changes where a touch
        // takes it.
        const glm::vec3 now = Aim(*t, offset, isUI);
        if (now != last) {
            if (engine::Object* f = FingerFor(isUI).object) f->transform().SetPosition(now);
            last = now;
        }
        co_await engine::NextFrame();
    }
    // The target has gone (merged, sold, closed): so does the finger.
    tapSeq.Kill();
    // A swipe may be using the finger by now; it is hidden only when none is running.
    if (!swipeSeq.IsActive()) {
        StopTrails(false);
        DisableFingerPointer(isUI);
    }
}

// Loops a move from one target to the other, followed by a fade and a rest. The start is aimed
// afresh in each pass, but the end is fixed when the sequence is built, so WatchSwipe has to build
// it again when a target moves.
void Tutorial::SwipeSeq(engine::Handle<engine::Transform> start, engine::Handle<engine::Transform> end,
                        glm::vec3 offset, bool isUI) {
    const Finger finger = FingerFor(isUI);
    if (!finger.object || !start || !end) return;
    if (swipeSeq.IsActive()) {
        swipeSeq.Kill();
        // The trail is cleared rather than left to run out, so nothing of the old path lingers
        // beside the new one.
        StopTrails(true);
        StopRoutine("tap");
        StopRoutine("swipe");
    }
    engine::Transform& t = finger.object->transform();
    const glm::vec3 rest = finger.rest;
    const glm::vec3 to = Aim(*end, offset, isUI);
    engine::Tweens tweens(*this);
    swipeSeq = tweens.MakeSequence();
    swipeStart = start;
    swipeEnd = end;
    fingerOffset = offset;
    fingerOnScreen = isUI;
    StartRoutine(WatchSwipe(start, end, offset, isUI), "swipe");
    swipeSeq.AppendCallback([this, start, offset, isUI, rest] {
        engine::Object* f = FingerFor(isUI).object;
        if (!f) return;
        SetFingerAlpha(isUI, 1.0f);
        f->SetActive(true);
        if (const engine::Transform* from = start.Get()) f->transform().SetPosition(Aim(*from, offset, isUI));
        f->transform().SetLocalScale(rest);
        // The trail starts only after the finger is back at the start; earlier, it would draw the
        // jump back from the end.
        PlayTrail(isUI);
    });
    // The trail ends with the move, before the finger fades on the spot.
    swipeSeq.Append(tweens.Move(t, to, kSwipeSeconds).SetEase(engine::Ease::InOutQuad).OnComplete([this, isUI] {
        StopTrail(isUI);
    }));
    if (isUI) {
        if (auto* image = finger.object->Get<engine::UiImage>())
            swipeSeq.Append(tweens.Fade(*image, 0.0f, kSwipeFadeSeconds).SetEase(engine::Ease::Linear));
    } else if (auto* sprite = finger.object->Get<engine::SpriteRenderer>()) {
        swipeSeq.Append(tweens.Fade(*sprite, 0.0f, kSwipeFadeSeconds).SetEase(engine::Ease::Linear));
    }
    swipeSeq.AppendInterval(kSwipeRestSeconds);
    swipeSeq.SetLoops(kEndless);
}

engine::Routine Tutorial::WatchSwipe(engine::Handle<engine::Transform> start, engine::Handle<engine::Transform> end,
                                     glm::vec3 offset, bool isUI) {
    // Both handles are dereferenced here on the strength of the test SwipeSeq makes before it
    // starts this routine.
    const glm::vec3 from = start->Position();
    const glm::vec3 to = end->Position();
    // Compares the bare positions, not the aims as FollowTarget does, so a neighbour that comes or
    // goes does not restart the swipe.
    while (start && end) {
        if (start->Position() != from || end->Position() != to) {
            // Building the swipe again replaces this watcher, so the call comes last.
            engine::Handle<Tutorial> self(this);
            // The callback takes the call out of this coroutine: SwipeSeq stops the routine named
            // "swipe", which is the one running here. The handle covers a tutorial destroyed
            // before the callback comes.
            engine::Tweens(*this).MakeSequence().AppendCallback([self, start, end, offset, isUI] {
                if (self) self->SwipeSeq(start, end, offset, isUI);
            });
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void Tutorial::DisableFingerPointer(bool isUI) {
    if (engine::Object* f = FingerFor(isUI).object) f->SetActive(false);
}

void Tutorial::TapPointer(const EventDataTapPointer& e) {
    EventDataDisablePointer other;
    // A tap in the world hides the screen finger, and the other way round, so the two are not left
    // showing together.
    other.isUI = !e.isUI;
    DisablePointer(other);
    TapSeq(e.tapPosition, e.offset, e.isUI, e.isDoubleTap);
}

void Tutorial::DisablePointer(const EventDataDisablePointer& e) {
    // The flag only chooses which finger is hidden; both gestures stop in either case.
    StopPointerAnimation();
    DisableFingerPointer(e.isUI);
    if (!e.pref.empty()) {
        ZRPlayerPrefs::SetBool(e.pref, true);
        // The flush writes the flag out at once, so it does not depend on a later save.
        ZRPlayerPrefs::Flush();
    }
}

// The masks.

void Tutorial::AddTapSequenceInStore(const std::string& tutorialID, std::int32_t selectedSectionEnum) {
    spdlog::info("add tap on store is called");
    // The whole step, its flag included, waits for the waitlist. The id is captured by value
    // because the caller's string may be gone by then.
    WaitListed([this, tutorialID, selectedSectionEnum] {
        TutorialState& state = TutorialState::Get();
        state.SetStep(tutorialID, true);
        engine::Object* button = storeButton.Get();
        TutorialMask* mask = storeButtonMask.Get();
        state.selectedSection = selectedSectionEnum;
        if (!button || !mask || !button->ActiveInHierarchy()) {
            // No button to single out: no mask either, and no install step left waiting on it.
            spdlog::warn("* * * the store button is not on screen: its step shows no mask");
            state.tutorialPlaying = false;
            return;
        }
        // The button sits in the top layer while the mask shows, and HideStoreMask returns it to
        // its parent and place. The finger is started after the move, so its first aim reads the
        // button in its new parent.
        if (engine::Object* top = topUILayer.Get()) button->SetParent(top, true);
        mask->Activate();
        mask->object().SetActive(true);
        TapSeq(button->transform(), glm::vec3(0.0f), true, false);
        if (StoreButtonCalls(tutorialID)) Bus().TriggerEvent(events::TapOnStore);
    });
}

void Tutorial::HideStoreMask() {
    if (TutorialMask* mask = storeButtonMask.Get()) mask->object().SetActive(false);
    engine::Object* button = storeButton.Get();
    engine::Object* parent = storeButtonParent.Get();
    // The parent test makes repeated calls harmless: a button already at home is not moved again.
    if (button && parent && button->Parent() != parent) {
        button->SetParent(parent, true);
        // The index counts among the children of the current parent, so it can be set only after
        // the button is back.
        button->SetSiblingIndex(storeButtonSiblingIndex);
    }
}

void Tutorial::DisableStoreButtonMask() {
    // The flag is dropped here and not in HideStoreMask, so hiding the mask alone does not mark
    // the tutorial as ended.
    TutorialState::Get().tutorialPlaying = false;
    HideStoreMask();
    tapSeq.Kill();
    StopTrails(false);
    StopRoutine("tap");
    StopRoutine("swipe");
    DisableFingerPointer(true);
}

void Tutorial::HideTruckMask() {
    if (TutorialMask* mask = truckButtonMask.Get()) mask->object().SetActive(false);
    engine::Object* button = truckButton.Get();
    engine::Object* parent = truckButtonParent.Get();
    // Without a remembered parent the button stays where it is; only the mask goes.
    if (button && parent && button->Parent() != parent) {
        button->SetParent(parent, true);
        button->SetSiblingIndex(truckButtonSiblingIndex);
    }
}

void Tutorial::DisableTruckButtonMask() {
    TutorialState::Get().tutorialPlaying = false;
    HideTruckMask();
    // The tap sequence is the same one the store mask uses, so closing this mask ends whatever tap
    // is running.
    tapSeq.Kill();
    StopTrails(false);
    StopRoutine("tap");
    StopRoutine("swipe");
    DisableFingerPointer(true);
}

// The camera.

void Tutorial::RaiseMoveCam(glm::vec3 to) {
    // This only asks for the move; the listeners of MoveCam carry it out. The fixed time and zoom
    // make the moves raised here alike.
    EventDataMoveCam e;
    e.to = to;
    e.time = kCamSeconds;
    e.zoom = kCamZoom;
    e.ease = engine::Ease::InOutQuad;
    Bus().TriggerEvent(events::MoveCam, e);
}

void Tutorial::PanOnMergeBoard(const EventDataBool* payload) {
    // An event without a payload counts as false and so frees both pan and zoom.
    const bool lock = payload && payload->value;
    // The camera stands back from the board's plane, so only its place over the board counts.
    const engine::Camera* camera = cam.Get();
    // Dropping z lets a camera at {3, 4, -10} count as standing over a view at {3, 4, 0}. Without
    // a camera to compare, the move is raised anyway.
    if (!camera || glm::vec2(camera->transform().Position()) != glm::vec2(kBoardView)) RaiseMoveCam(kBoardView);
    TouchMonitor::State().forcePanLock = lock;
    TouchMonitor::State().forceZoomLock = lock;
}

// Deferred steps.

void Tutorial::WaitListed(std::function<void()> action, std::int64_t startTime, std::int64_t wait) {
    WaitlistMonitor* waitlist = WaitlistMonitor::Instance();
    // Without a waitlist the action is dropped, not run on the spot.
    if (!waitlist) return;
    // The handle goes null with this tutorial, so an entry that outlives it does nothing. That is
    // what allows the actions to capture this.
    engine::Handle<Tutorial> self(this);
    waitlist->AddNewWaitlist(
        [self, action = std::move(action)] {
            if (self) action();
        },
        WaitlistType::None, kSceneName, startTime, wait, true, Priority::NORMAL);
}

void Tutorial::After(float seconds, std::function<void()> action) {
    // Started without a name, so the stops for "tap" and "swipe" do not reach it.
    StartRoutine(Delayed(seconds, std::move(action)));
}

// The action is taken by value because the coroutine keeps its parameters while it waits; a
// reference would dangle once After has returned.
engine::Routine Tutorial::Delayed(float seconds, std::function<void()> action) {
    co_await engine::Seconds(seconds);
    action();
}
