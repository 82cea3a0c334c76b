#pragma once
// Plays an animator controller on its object: parameters set by name, a current state whose clip keys the
// object and its children, transitions taken when their conditions hold, and animation events that call the
// handlers registered by name.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool HasParameter(const std::string& name) const;

    // Jumps to a state and plays its clip from the start.
    void Play(const std::string& state);
    const std::string& State() const { return state_; }
    float StateTime() const { return stateTime_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Animation events reach the handler registered under their name; it belongs to this animator.
    void OnEvent(const std::string& name, std::function<void()> handler) { handlers_[name] = std::move(handler); }

    // Advances by the given seconds; the world calls it each frame with the game's frame time.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& state);
    void Apply();
    bool Holds(const AnimCondition& c) const;
    void TakeTransitions();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float> values_;  // bools and triggers as 0 or 1
    std::string state_;
    const AnimClip* clip_ = nullptr;
    float stateTime_ = 0.0f;
    bool playedThrough_ = false;
    float speed_ = 1.0f;
    std::map<std::string, std::function<void()>> handlers_;
};

}  // namespace engine
