#pragma once
// An object that hops to draw attention: a dip, a leap of twice the height, back to rest and a pause, without end,
// while it is enabled.
#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/tween/sequence.h"

class JumpingAnim : public GameComponent {
public:
    glm::vec3 initialPosition{0.0f};
    engine::Sequence jumpingSeq;
    float jumpHeight = 0.01f;
    float jumpTime = 0.2f;  // seconds of the dip; the leap and the pause take 1.8 times it

    void Activate();
    void Deactivate();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
