#pragma once
// One ruined decoration of the town and the order that repairs it: its ruined and repaired pictures, the cleaning
// effects that play over the repair, where the camera looks during it, and the bobbing order icon with its red
// dot, which lights up once every item the order asks for lies on the board.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"

class UserData;

class FixingAnim : public GameComponent {
public:
    static constexpr float kBobSeconds = 1.0f;  // each way

    // Set by the template.
    std::vector<engine::Handle<engine::SpriteRenderer>> ruinedObjects;
    std::vector<engine::Handle<engine::SpriteRenderer>> fixedObjects;
    std::vector<engine::Handle<engine::ParticleSystem>> particleAnims;
    glm::vec2 camPosition{0.0f};
    float camZoom = 3.0f;
    engine::Handle<engine::Object> taskNotifIcon;
    engine::Handle<engine::Object> redDot;

    TaskID taskID;  // set by the town
    engine::Sequence taskNotifSeq;
    glm::vec3 taskNotifPos{0.0f};
    UserData* user = nullptr;

    void Initialize(const TaskID& task) { taskID = task; }
    void OnItemChange(const EventDataItemChange* data);
    void PlayTaskNotifAnim();
    void StopTaskNotifAnim();
    void DisplayRuined();
    void DisplayFixed();
    void DisableFixedAndRuined();
    bool ShowsFixed() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RecordIcon();
    bool iconRecorded_ = false;
};
