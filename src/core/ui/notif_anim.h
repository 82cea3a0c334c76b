#pragma once
// A badge with a count that pulses while the count is above zero. The orders button, the store button and the
// HUD switch it with Activate and Deactivate as their counts change.
#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"

class NotifAnim : public GameComponent {
public:
    engine::Handle<engine::Label> taskCount;  // always a whole number, written by the badge's owner
    glm::vec3 notifScale{1.0f};
    engine::Sequence notifSeq;

    void Activate();
    void Deactivate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableStep();
    void DisableStep();
};
