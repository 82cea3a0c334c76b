#pragma once
// Base of every behaviour attached to a scene object. The world calls the hooks in a fixed order:
// Awake (once, when the object is first active, after a template has set every part), OnEnable, Start (once,
// before the first Update), Update and LateUpdate each frame, OnApplicationPause on going to the background and
// returning, OnDisable, OnDestroy, and OnBecameVisible / OnBecameInvisible from the renderers.
#include <string>
#include <string_view>

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace engine {

class Object;
class Transform;
class World;

class Component : public Lived {
public:
    Component() = default;
    ~Component() override;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const;

    template <class T>
    T* Get() const;

    // Routines belong to the component: they end when its object is deactivated or it is destroyed.
    // The first step runs at once. A name lets the routine be stopped or asked after by name.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Removes this component at the end of the frame.
    void Destroy();

    // Keeps a subscription for as long as the component stays enabled: it is cut right after OnDisable.
    void HoldWhileEnabled(Connection connection);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called by renderers when they enter or leave every camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Object;
    friend class World;
    void RunDisable();

    Object* object_ = nullptr;
    std::vector<Connection> whileEnabled_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledHookRan_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
