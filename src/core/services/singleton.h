#pragma once
// Base of the game's long-lived services. A service is a component on a scene object of its own, with at most
// one registered instance per run, reached from anywhere through Instance(). It is made on first use when no
// scene supplies it, and it survives every scene load. Once the registered instance has been destroyed (the run
// is ending), Instance() answers null for the rest of the run and makes nothing, so components that tidy up on
// the way out do not bring a service back.
//
//     class AudioManager : public Singleton<AudioManager> { ... };
//     if (auto* audio = AudioManager::Instance()) audio->PlayClip(...);
#include "core/events/game_component.h"
#include "core/services/simple_type_name.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

template <class T>
class Singleton : public GameComponent {
public:
    // The registered instance of the current run. When there is none, makes an object named after the type
    // ("AudioManager") holding a new T. The scene is not searched: a service that a scene supplies registers
    // itself when it is created, and a call before that makes a new one.
    static T* Instance() {
        engine::World& world = engine::World::Current();
        State& state = StateOf(world);
        if (state.applicationIsQuitting) return nullptr;
        if (T* registered = state.instance.Get()) return registered;
        engine::Object& object = world.CreateObject(SimpleTypeName(typeid(T)));
        T& made = object.Add<T>();
        state.instance = &made;  // also while a template is being built, whose creation hooks wait
        return &made;
    }

protected:
    // The creation step. A second instance destroys its own object (at the end of the frame) and leaves the first
    // in place; the first is registered and its object kept across scene loads. A service that overrides this
    // calls it first; its own set-up then runs after it, on a discarded duplicate too.
    void Awake() override {
        State& state = StateOf(world());
        T* registered = state.instance.Get();
        if (registered && registered != Self()) {
            object().Destroy();
            return;
        }
        state.instance = Self();
        object().KeepAcrossScenes();
    }

    // The destruction step: the end of the registered instance ends the service for the run. Overrides call it
    // first.
    void OnDestroy() override {
        State& state = StateOf(world());
        if (state.instance.Get() == Self()) state.applicationIsQuitting = true;
    }

private:
    // Class-wide for T, and kept per run, so a new World starts with no instance.
    struct State {
        engine::Handle<T> instance;
        bool applicationIsQuitting = false;
    };
    static State& StateOf(engine::World& world) { return world.Local<State>(); }
    T* Self() { return static_cast<T*>(this); }
};
