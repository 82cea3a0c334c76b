/*
 * Turns one-finger drags and two-finger pinches into camera movement and plays the camera moves
 * requested by event. Update hands the current touches to Pan or Pinch, and both move the camera
 * through one clamped setter, within bounds that Awake reads from the bounds image. The camera
 * handle, limits, locks and gesture flags sit in a state shared per world, so they mean little
 * before Awake has run. After a gesture, routines finish the motion: one glides to the pan target,
 * the other widens a view zoomed in too far. A scripted move stops touch handling and both
 * routines until its tween completes.
 */
#include "board/touch_monitor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"

namespace {

// Null before Awake has found a camera and after that camera is gone, so callers test it or rely
// on Update having done so.
engine::Camera* Cam() {
    return TouchMonitor::State().cam.Get();
}

void RaiseZoomChange() {
    if (auto* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ZoomChange);
}

// Having no modal monitor counts as having no modal open.
bool BlockingModalOpen() {
    auto* modals = ModalMonitor::Instance();
    return modals && modals->IsBlockingModalOpen();
}

}  // namespace

TouchMonitor::Shared& TouchMonitor::State() {
    return engine::World::Current().Local<Shared>();
}

glm::vec3 TouchMonitor::ClampCam(glm::vec3 position) {
    engine::Camera* cam = Cam();
    return ClampCamForGivenPosAndZoom(position, cam ? cam->orthographicSize : State().baseOrthoSize);
}

glm::vec3 TouchMonitor::ClampCamForGivenPosAndZoom(glm::vec3 position, float zoom) {
    const Shared& s = State();
    engine::Camera* cam = Cam();
    const float aspect = cam ? cam->Aspect() : 1.0f;
    const float halfHeight = zoom * (cam ? cam->Stretch() : 1.0f);  // a narrow screen shows more than the zoom says
    const float halfWidth = halfHeight * aspect;
    // A view wider than the bounds keeps the bounds' middle rather than jumping between the two limits.
    auto clamp = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    // With bounds from -10 to 10, zoom 5, aspect 1.5 and no stretch, half the width is 7.5, so x
    // may run from -2.5 to 2.5. At zoom 8 it is 12 and the limits cross at 2 and -2, so x becomes
    // 0. std::clamp must not be given crossed limits, hence the test in the lambda.
    position.x = clamp(position.x, s.panXmin + halfWidth, s.panXmax - halfWidth);
    position.y = clamp(position.y, s.panYmin + halfHeight, s.panYmax - halfHeight);
    return position;
}

// Sets position and zoom as given, without clamping. The depth is kept.
void TouchMonitor::SetCam(float x, float y, float zoom) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    const glm::vec3 p = cam->transform().Position();
    cam->transform().SetPosition({x, y, p.z});
    cam->orthographicSize = zoom;
    RaiseZoomChange();
}

void TouchMonitor::Awake() {
    Shared& s = State();
    s.cam = object().Get<engine::Camera>();
    if (engine::Camera* cam = s.cam.Get()) {
        transform().SetPosition(initialCamPosition);
        cam->orthographicSize = initialCamSize;
        world().GetSystem<engine::EventSystem>().SetWorldCamera(cam);
    }
    // The target starts at the camera's own position, so there is no distance to glide.
    targetPos_ = transform().Position();
    const glm::vec2 centre = boundsImage.Center();
    const glm::vec2 size = boundsImage.Size();
    // A centre of 2 and a width of 10 give limits of -3 and 7.
    s.panXmin = centre.x - size.x * 0.5f;
    s.panXmax = centre.x + size.x * 0.5f;
    s.panYmin = centre.y - size.y * 0.5f;
    s.panYmax = centre.y + size.y * 0.5f;
}

void TouchMonitor::OnEnable() {
    Listen(events::MoveCam, &TouchMonitor::MoveCam);
}

void TouchMonitor::OnDisable() {
    // The flags live in the shared state, which is not tied to this component being enabled, so
    // they are reset by hand.
    ClearInput();
}

void TouchMonitor::OnApplicationPause(bool paused) {
    // The platform cuts every touch off on the way out; nothing may stay half done.
    if (paused) ClearInput();
}

// Ends the gestures only: the locks stay as they are and a running glide goes on.
void TouchMonitor::ClearInput() {
    Shared& s = State();
    s.isPanActive = false;
    s.isZooming = false;
    canPan_ = false;
}

// Three or more touches move nothing, and neither do touches during a scripted move.
void TouchMonitor::Update() {
    if (isTouchStopped_ || !Cam()) return;
    const engine::Input& in = world().input();
    const int count = in.TouchCount();
    if (count == 1) {
        Pan(in.GetTouch(0));
    } else if (count == 2) {
        Pinch(in.GetTouch(0), in.GetTouch(1));
    }
}

// Only the frontmost hit counts. Nothing hit, or a front object tagged NoTouch or Buildings,
// leaves the touch to the camera; anything else claims it for the interface.
bool TouchMonitor::OverInterface(const engine::Touch& touch) const {
    auto& events = world().GetSystem<engine::EventSystem>();
    const auto hits = events.RaycastAll(touch.position);
    if (hits.empty()) return false;
    const engine::Object* first = hits.front().object.Get();
    if (first && (first->Tag() == "NoTouch" || first->Tag() == "Buildings")) return false;
    return true;
}

// Uses the camera without a test, so it may be called only where one is known to exist, as in the
// gestures Update starts.
glm::vec3 TouchMonitor::WorldPoint(glm::vec2 screen) const {
    return Cam()->ScreenToWorld(screen);
}

void TouchMonitor::SetCameraPosition(glm::vec3 p) {
    transform().SetPosition(ClampCam(p));
}

void TouchMonitor::EndPan() {
    // The camera trails its target while dragged, and this glide covers what is left. One already
    // running is not started twice.
    if (!IsRoutineRunning("DampCamera")) StartRoutine(DampCamera(), "DampCamera");
    State().isPanActive = false;
    canPan_ = false;
}

// A touch that begins off the interface arms the pan, its first movement starts it, and lifting
// ends it with a glide. forcePanLock drops the pan at once, while panLock blocks new ones and lets
// an active one glide out.
void TouchMonitor::Pan(const engine::Touch& touch) {
    Shared& s = State();
    if (s.forcePanLock) {
        s.isPanActive = false;
        canPan_ = false;
        return;
    }
    const bool over = OverInterface(touch);
    const bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    // A new touch catches a gliding camera: the target is reset to where the camera is and the
    // glide stops.
    if (touch.phase == engine::TouchPhase::Began && !over && !s.panLock) {
        canPan_ = true;
        targetPos_ = transform().Position();
        StopRoutine("DampCamera");
    }
    // The interface is asked about only until the pan starts; a drag under way may pass over it.
    if (!s.isPanActive && canPan_ && touch.phase == engine::TouchPhase::Moved) {
        if (over) {
            canPan_ = false;
        } else {
            s.isPanActive = true;
        }
    }
    if (!s.isPanActive) {
        // A tap that never moved is disarmed here, without a glide.
        if (lifted) canPan_ = false;
        return;
    }
    if (s.panLock) {
        EndPan();
        return;
    }
    if (lifted) {
        EndPan();
        return;
    }
    // The camera moves against the finger, so the ground stays under it: a finger going from world
    // x 4 to 6 shifts the target by -2.
    const glm::vec3 w1 = WorldPoint(touch.position - touch.deltaPosition);
    const glm::vec3 w2 = WorldPoint(touch.position);
    targetPos_ += glm::vec3(w1.x - w2.x, w1.y - w2.y, 0.0f);
    // Without clamping the target as well, dragging past the edge would build up an offset that
    // had to be dragged back before the camera moved again.
    targetPos_ = ClampCam(targetPos_);
    const glm::vec3 at = transform().Position();
    SetCameraPosition(at + (targetPos_ - at) * kPanFollow);
}

void TouchMonitor::Pinch(const engine::Touch& a, const engine::Touch& b) {
    Shared& s = State();
    if (s.forceZoomLock) {
        s.isZooming = false;
        s.isPanActive = false;
        canPan_ = false;
        return;
    }
    StopRoutine("ZoomBack");
    // A stopped routine does not reach its own last line, so its flag is cleared here; otherwise
    // the ZoomBack at the end of this pinch would not start.
    isZoomRoutineRunning_ = false;
    engine::Camera& cam = *Cam();
    if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began) {
        if (auto* bus = EventMonitor::Instance()) bus->TriggerEvent(events::ZoomStarted);
        s.isZooming = true;
        // The focal point and the direction to it are fixed when a finger lands and hold for the
        // whole pinch.
        const glm::vec3 mid = (WorldPoint(a.position) + WorldPoint(b.position)) * 0.5f;
        focalPoint_ = glm::vec2(mid);
        direction_ = focalPoint_ - glm::vec2(transform().Position());
    }
    // An open modal blocks the zoom and the drift, but the end of the pinch is still handled
    // below.
    if (!BlockingModalOpen()) {
        const float previous =
            glm::distance(WorldPoint(a.position - a.deltaPosition), WorldPoint(b.position - b.deltaPosition));
        const float current = glm::distance(WorldPoint(a.position), WorldPoint(b.position));
        const float gap = current - previous;
        const float size = cam.orthographicSize;
        // This comes to size - gap * camZoomSpeed * kZoomLerp. Spreading fingers give a positive
        // gap and a smaller size, which zooms in: size 6, gap 0.5, speed 2 and lerp 0.5 would give
        // 5.5.
        const float wanted = size + (size - gap * camZoomSpeed - size) * kZoomLerp;
        // The lower limit here is zoomMinStretch, so a pinch may go below zoomMin for a while;
        // ZoomBack then brings the view back.
        cam.orthographicSize = std::clamp(wanted, s.zoomMinStretch, s.zoomMax);
        RaiseZoomChange();
        glm::vec3 at = transform().Position();
        // At either limit the size no longer changes, so the camera does not drift either.
        if (cam.orthographicSize > s.zoomMinStretch && cam.orthographicSize < s.zoomMax) {
            const float toFocal = glm::distance(glm::vec2(at), focalPoint_);
            // Spreading drifts towards the focal point until close to it. Closing drifts away, as
            // its gap is negative, until the camera is as far off as when the pinch began.
            const bool spreading = gap > 0.0f && toFocal > kFocalNear;
            const bool closing = gap < 0.0f && toFocal < glm::length(direction_);
            // A pinch centred on the camera has a direction of zero length, which cannot be
            // normalized.
            if ((spreading || closing) && glm::length(direction_) > 0.0f) {
                const glm::vec2 step = glm::normalize(direction_) * gap * kFocalDrift;
                at += glm::vec3(step, 0.0f);
            }
        }
        // Needed even without drift, because a new zoom changes how far the camera may stand from
        // the edges.
        SetCameraPosition(at);
    }
    auto up = [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    };
    const bool ended = a.phase == engine::TouchPhase::Ended || b.phase == engine::TouchPhase::Ended;
    const bool canceled = a.phase == engine::TouchPhase::Canceled || b.phase == engine::TouchPhase::Canceled;
    if (ended || canceled) {
        s.isZooming = false;
        if (cam.orthographicSize < s.zoomMin && !isZoomRoutineRunning_) StartRoutine(ZoomBack(), "ZoomBack");
        // A cut-off touch hands nothing on: only a lifted finger leaves the other one panning, and only when
        // that one is still down. Fingers that lift together (the wheel's always do) leave no pan behind to
        // swallow the next press.
        const bool oneStays = up(a) != up(b);
        // The finger that stays down sends no new Began, which Pan needs to arm itself, so the pan
        // is made active directly.
        if (ended && !canceled && oneStays && !BlockingModalOpen()) s.isPanActive = true;
        // Otherwise the next pan would pull the camera towards a target from before the pinch.
        targetPos_ = transform().Position();
    }
}

engine::Routine TouchMonitor::DampCamera() {
    isPanRoutineRunning_ = true;
    const Shared& s = State();
    // Each frame covers a fraction of the remaining way, which shrinks without reaching zero;
    // kGlideRest decides when that is close enough.
    while (glm::distance(transform().Position(), targetPos_) > kGlideRest && !isTouchStopped_ && !s.forcePanLock) {
        const glm::vec3 at = transform().Position();
        SetCameraPosition(at + (targetPos_ - at) * kGlideFollow);
        co_await engine::NextFrame();
    }
    isPanRoutineRunning_ = false;
}

engine::Routine TouchMonitor::ZoomBack() {
    isZoomRoutineRunning_ = true;
    const Shared& s = State();
    // The camera is fetched again each frame, as it may disappear while the routine waits.
    while (Cam() && Cam()->orthographicSize < s.zoomMin && !isTouchStopped_) {
        // The minimum keeps a long frame from overshooting zoomMin.
        Cam()->orthographicSize = std::min(
            s.zoomMin, Cam()->orthographicSize + kZoomBackSpeed * static_cast<float>(world().time().deltaTime));
        RaiseZoomChange();
        // The growing view narrows the allowed range, so the position is clamped again at every
        // step.
        SetCameraPosition(transform().Position());
        co_await engine::NextFrame();
    }
    isZoomRoutineRunning_ = false;
}

// Tweens the camera to a place, and to a zoom if one is given; a zoom of 0 keeps the current size.
void TouchMonitor::MoveCam(const EventDataMoveCam& e) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    const float size = cam->orthographicSize;
    const glm::vec3 at = transform().Position();
    const float distance = glm::distance(glm::vec2(at), glm::vec2(e.to));
    const float zoomChange = e.zoom != 0.0f ? std::abs(e.zoom - size) : size;
    // The event's time is a rate per unit of travel and zoom: 0.1 over a distance of 3 with a zoom
    // from 5 to 7 gives 0.5 seconds, before the limits apply. Without a zoom, the current size
    // stands in for the change.
    const float seconds = std::clamp(e.time * (distance + zoomChange), kMoveMinSeconds, kMoveMaxSeconds);
    Shared& s = State();
    s.isPanActive = false;
    s.isZooming = false;
    canPan_ = false;
    // Stops Update from reading touches and makes DampCamera and ZoomBack leave their loops, so
    // nothing else pulls on the camera during the move.
    isTouchStopped_ = true;
    const float endSize = e.zoom != 0.0f ? e.zoom : size;
    // Clamped for the zoom at arrival, since that decides how much the view will show there.
    glm::vec3 end = ClampCamForGivenPosAndZoom({e.to.x, e.to.y, at.z}, endSize);
    end.z = at.z;
    engine::Tweens tweens(*this);
    tweens.Move(transform(), end, seconds).SetEase(e.ease).OnComplete([this] {
        isTouchStopped_ = false;
        // The target follows to the new place, so the next glide does not head back to the old
        // one.
        targetPos_ = transform().Position();
    });
    if (e.zoom != 0.0f) {
        // The tween's callbacks hold a handle and not a pointer, because the camera may be gone
        // before they last run.
        engine::Handle<engine::Camera> handle = cam;
        tweens
            .Value<float>(
                *cam, [handle] { return handle ? handle->orthographicSize : 0.0f; },
                [handle](float v) {
                    if (handle) handle->orthographicSize = v;
                },
                e.zoom, seconds)
            .SetEase(e.ease);
    }
    RaiseZoomChange();
}
