#pragma once
// The board camera and the shared touch state. One finger pans the camera, two pinch it (the mouse wheel pinches
// too), it glides to rest after a pan, springs back from an over-zoom and never shows past the ground's bounds;
// "move-cam" glides it to a point of interest. The flags are one set per run: items, buildings, modals and the
// tutorial read them to learn whether a pan, pinch, drag or building move is under way, and set the locks.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/render/bounds2d.h"
#include "engine/render/camera.h"

class TouchMonitor : public GameComponent {
public:
    static constexpr const char* kCameraTag = "MergeSceneCam";

    // The run's input flags and camera limits.
    struct Shared {
        bool isTouchPresent = false;  // a board item or building holds the touch
        bool isZooming = false;       // a pinch is under way
        bool isEditModeEnabled = false;
        bool isPanActive = false;  // a one-finger pan is under way
        float zoomMin = 2.0f;      // the least camera size at rest
        float zoomMax = 8.0f;
        float zoomMinStretch = 1.5f;  // the least camera size during a pinch
        float baseOrthoSize = 3.0f;   // camera size at which world pop-ups have their rest scale
        float panXmin = 0.0f, panXmax = 0.0f, panYmin = 0.0f, panYmax = 0.0f;
        bool panLock = false;  // the player's lock: no one-finger pan
        bool forceZoomLock = false;
        bool forcePanLock = false;
        bool isEditing = false;  // a building is being moved
        bool draggingItem = false;
        engine::Handle<engine::Camera> cam;
    };
    static Shared& State();

    // The camera position kept inside the bounds for the current size, or for a given one.
    static glm::vec3 ClampCam(glm::vec3 position);
    static glm::vec3 ClampCamForGivenPosAndZoom(glm::vec3 position, float zoom);
    // Puts the camera at (x, y) with the size at once.
    static void SetCam(float x, float y, float zoom);

    // Set by the template.
    glm::vec3 initialCamPosition{0.0f};
    float initialCamSize = 3.0f;
    engine::Bounds2D boundsImage;  // world rectangle of the ground picture the view stays on
    float camZoomSpeed = 1.0f;     // camera size per world unit of finger spread

    void Initialize() {}
    void MoveCam(const EventDataMoveCam& e);

    // How the controller stands, for whoever watches it (tests, the tutorial).
    bool CanPan() const { return canPan_; }
    bool IsTouchStopped() const { return isTouchStopped_; }
    glm::vec3 TargetPos() const { return targetPos_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

private:
    static constexpr float kPanFollow = 0.3f;     // of the way to the target each frame
    static constexpr float kGlideFollow = 0.05f;  // of the way to the target each frame
    static constexpr float kGlideRest = 0.01f;    // world units
    static constexpr float kZoomLerp = 0.6f;
    static constexpr float kFocalNear = 0.3f;      // world units
    static constexpr float kFocalDrift = 0.35f;    // camera move per unit of spread
    static constexpr float kZoomBackSpeed = 0.6f;  // size per second
    static constexpr float kMoveMinSeconds = 0.3f;
    static constexpr float kMoveMaxSeconds = 1.0f;

    void Pan(const engine::Touch& touch);
    void Pinch(const engine::Touch& a, const engine::Touch& b);
    bool OverInterface(const engine::Touch& touch) const;
    glm::vec3 WorldPoint(glm::vec2 screen) const;
    void EndPan();
    void ClearInput();
    void SetCameraPosition(glm::vec3 p);
    engine::Routine DampCamera();
    engine::Routine ZoomBack();

    bool canPan_ = false;
    bool isPanRoutineRunning_ = false;
    bool isZoomRoutineRunning_ = false;
    glm::vec3 targetPos_{0.0f};
    glm::vec2 focalPoint_{0.0f};
    glm::vec2 direction_{0.0f};
    bool isTouchStopped_ = false;
};
