#pragma once
// One run of the game: its scene objects, scenes, clocks, input, engine systems and every piece of class-wide
// state. Ending a World and making a new one is a restart. Code that needs "the" run (a service's static Instance,
// a class-wide flag) reaches it through World::Current(), which is the newest live World.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

class SceneHost;

// Progress of a scene load: it happens at the end of the frame that asked for it.
struct SceneLoad {
    std::string name;
    float progress = 0.0f;
    bool done = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // Objects. A template function builds a whole tree; creation hooks wait until it has returned.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    template <class Build>
    Object& Instantiate(Build&& build) {
        BeginConstruction();
        Object& made = build();
        EndConstruction();
        return made;
    }
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool Constructing() const { return constructionDepth_ > 0; }

    Object* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
    Object* FindByName(std::string_view name) const;  // active objects, roots first, then depth-first
    Object* FindByInstanceId(int id) const;
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

    // Scenes: a name and the function that builds its objects.
    void RegisterScene(std::string name, std::function<void(World&)> build);
    std::shared_ptr<SceneLoad> LoadScene(std::string name);  // takes effect at the end of this frame
    // Drops a load asked for in this frame that has not yet taken effect. Answers whether there was one.
    bool CancelSceneLoad();
    void LoadSceneNow(std::string name);  // for start-up and tests, outside a frame
    const std::string& ActiveScene() const { return activeScene_; }
    Signal<const std::string&>& SceneChanged() { return sceneChanged_; }
    // The component that owns what must outlive its starter but not the scene: routines and tweens given
    // to the scene end when the scene is unloaded.
    SceneHost& Scene();

    // One frame, at the given real time in seconds (a monotonic clock). Draws only when drawing is on.
    void Step(double realSeconds);
    void SetDrawing(bool on) { drawing_ = on; }
    bool Drawing() const { return drawing_; }
    // Going to the background and returning. Game time does not pass in between.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // The clocks, device, folders and seed this run was handed.
    void SetHost(Host host) { host_ = std::move(host); }
    const Host& GetHost() const { return host_; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }

    // Engine systems, one of each kind, made on first use.
    template <class T>
    T& GetSystem() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        systemIndex_[typeid(T)] = systems_.size();
        systems_.push_back(std::move(made));
        return ref;
    }

    // Class-wide state of this run (a service's registered instance, static flags), made on first use and
    // destroyed with the run.
    template <class T>
    T& Local() {
        auto& slot = locals_[typeid(T)];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    int NextInstanceId() { return ++lastInstanceId_; }
    // The frame being run, or between frames the last one run (-1 before the first).
    std::int64_t CurrentFrame() const { return static_cast<std::int64_t>(time_.frameCount) - (inFrame_ ? 0 : 1); }

private:
    friend class Object;
    friend class Component;
    void Register(Component& c);
    void RequestDestroy(Object& o);
    void RequestDestroy(Component& c);
    void RunPendingStarts();
    void DestroyPending();
    void DestroyNow(Object& o);
    void UnloadActiveScene();
    void BuildScene(const std::string& name);
    std::unique_ptr<Object> TakeRoot(Object& o);
    void AddRoot(std::unique_ptr<Object> o, int index = -1);
    void AwakeAndEnable(Component& c);
    void Notify(Component& c, void (Component::*hook)());

    World* previous_ = nullptr;
    Host host_;
    Time time_;
    Input input_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // every live component in creation order; null once gone
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Object>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Handle<Component>> constructed_;
    int constructionDepth_ = 0;
    std::map<std::string, std::function<void(World&)>> sceneBuilders_;
    std::string activeScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    Signal<const std::string&> sceneChanged_;
    Handle<SceneHost> sceneHost_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, size_t> systemIndex_;
    std::map<std::type_index, std::shared_ptr<void>> locals_;
    double lastReal_ = -1.0;
    double startReal_ = -1.0;
    bool paused_ = false;
    bool inFrame_ = false;
    bool drawing_ = false;
    int lastInstanceId_ = 0;
    size_t deadComponents_ = 0;
};

}  // namespace engine
