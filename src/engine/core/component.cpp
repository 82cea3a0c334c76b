/*
 * Switches a component on and off and passes its routines and destruction on to the world. Both go
 * through object_, which Object::Attach sets after construction, so a component's constructor
 * can't use them. Hooks and held subscriptions end together in RunDisable, whether the component
 * or its object was switched off.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

bool Component::ActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A destroyed component still records the switch but gets no more hooks.
    if (destroyed_) return;
    if (enabled) {
        world().AwakeAndEnable(*this);
    } else if (enabledHookRan_) {
        RunDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    // A routine asked of an inactive or destroyed component ends at once, as its owner would end it.
    if (destroyed_ || !object_->ActiveInHierarchy()) return 0;
    return world().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) {
    world().routines().Stop(id);
}
void Component::StopRoutine(std::string_view name) {
    world().routines().Stop(*this, name);
}
void Component::StopAllRoutines() {
    world().routines().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return world().routines().IsRunning(*this, name);
}

void Component::RunDisable() {
    // Cleared before the hook: if the object's deactivation brought us here, an OnDisable that
    // calls SetEnabled(false) then finds the flag down and doesn't run twice.
    enabledHookRan_ = false;
    OnDisable();
    whileEnabled_.clear();
}

void Component::HoldWhileEnabled(Connection connection) {
    whileEnabled_.push_back(std::move(connection));
}

void Component::Destroy() {
    if (destroyPending_ || destroyed_) return;
    destroyPending_ = true;
    world().RequestDestroy(*this);
}

}  // namespace engine
