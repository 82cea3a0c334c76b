/*
 * Drives a run frame by frame and holds the objects, systems and scenes it works on. A new
 * component passes through AwakeAndEnable into a start queue, which Step drains before the
 * components update. Destruction requests wait in queues until near the end of the frame, and a
 * requested scene load comes after them: it unloads the roots that are not kept, then calls the
 * registered builder. The component list holds plain pointers, nulled before their targets are
 * freed, and the loops that call component hooks go by index because a hook may add to the list.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "engine/core/scene_host.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
}

World::World() : previous_(gCurrent) {
    gCurrent = this;
}

World::~World() {
    // Every object hears its end as on quitting: disable, then destroy, then the systems and class-wide state.
    while (!roots_.empty()) DestroyNow(*roots_.back());
    // The objects are gone by now, so their closing hooks could still reach the systems and the
    // class-wide state.
    systems_.clear();
    systemIndex_.clear();
    locals_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

World& World::Current() {
    assert(gCurrent && "no run is live");
    return *gCurrent;
}

World* World::CurrentOrNull() {
    return gCurrent;
}

Object& World::CreateObject(std::string name, Object* parent) {
    auto made = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *made;
    if (parent) {
        made->parent_ = parent;
        parent->children_.push_back(std::move(made));
        // The flag is copied directly and no hook runs here; under an inactive parent the new
        // object starts inactive.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(std::move(made));
    }
    return ref;
}

void World::EndConstruction() {
    // Only the outermost construction releases the hooks: a nested one takes the depth from 2 to 1
    // and returns.
    if (--constructionDepth_ > 0) return;
    // Moved out first, since an Awake may build another tree and fill the queue again. An earlier
    // hook may also have ended a later component, hence the null check.
    auto made = std::move(constructed_);
    constructed_.clear();
    for (auto& h : made)
        if (Component* c = h.Get()) AwakeAndEnable(*c);
}

void World::Register(Component& c) {
    components_.push_back(&c);
}

void World::AwakeAndEnable(Component& c) {
    if (Constructing()) {
        constructed_.emplace_back(&c);
        return;
    }
    if (c.destroyed_ || !c.object_->ActiveInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled, deactivated or destroyed the component, so everything is checked
    // again. The flag is set before OnEnable so that a nested call does not run the hook twice.
    if (c.enabled_ && !c.enabledHookRan_ && !c.destroyed_ && c.object_->ActiveInHierarchy()) {
        c.enabledHookRan_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

Object* World::FindWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    FindAllWithTag(tag, all);
    return all.empty() ? nullptr : all.front();
}

namespace {
// Visits an object before its children, in child order, and stops as soon as fn answers true. The
// result tells the caller to skip the remaining roots.
template <class Fn>
bool Walk(const Object& o, Fn&& fn) {
    if (fn(o)) return true;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (Walk(o.Child(i), fn)) return true;
    return false;
}
}  // namespace

void World::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
    for (auto& root : roots_)
        Walk(*root, [&](const Object& o) {
            if (o.ActiveInHierarchy() && !o.DestroyPending() && o.Tag() == tag) out.push_back(const_cast<Object*>(&o));
            return false;
        });
}

Object* World::FindByName(std::string_view name) const {
    const Object* found = nullptr;
    for (auto& root : roots_)
        if (Walk(*root, [&](const Object& o) {
                if (o.ActiveInHierarchy() && o.Name() == name) found = &o;
                return found != nullptr;
            }))
            break;
    return const_cast<Object*>(found);
}

// Activity is not checked, so an inactive object is found too.
Object* World::FindByInstanceId(int id) const {
    const Object* found = nullptr;
    for (auto& root : roots_)
        if (Walk(*root, [&](const Object& o) {
                if (o.InstanceId() == id) found = &o;
                return found != nullptr;
            }))
            break;
    return const_cast<Object*>(found);
}

// The object must be a root. Ownership passes to the caller, and dropping the result frees the
// object.
std::unique_ptr<Object> World::TakeRoot(Object& o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &o; });
    assert(it != roots_.end());
    auto self = std::move(*it);
    roots_.erase(it);
    return self;
}

void World::AddRoot(std::unique_ptr<Object> o, int index) {
    const auto size = static_cast<int>(roots_.size());
    // With 3 roots, index 1 inserts before the second, while -1, 3 and 5 all append.
    const int at = index < 0 || index > size ? size : index;
    roots_.insert(roots_.begin() + at, std::move(o));
}

// Only a handle is queued, so a target that is asked for twice or freed earlier is skipped by the
// null check in DestroyPending.
void World::RequestDestroy(Object& o) {
    destroyObjects_.emplace_back(&o);
}
void World::RequestDestroy(Component& c) {
    destroyComponents_.emplace_back(&c);
}

void World::DestroyNow(Object& o) {
    // Disable the subtree as a deactivation would, then tell every component it ends, then free it.
    if (o.activeInHierarchy_) {
        // Switching the object off for a moment makes the whole subtree inactive through the usual
        // path; its own setting is then put back.
        const bool keep = o.activeSelf_;
        o.activeSelf_ = false;
        o.UpdateActiveInHierarchy(o.parent_ ? o.parent_->activeInHierarchy_ : true);
        o.activeSelf_ = keep;
    }
    o.EndForDestruction();
    // These entries must be nulled before the owners are freed below. Nulling instead of erasing
    // keeps the indices of the others.
    for (auto*& c : components_)
        if (c && c->destroyed_) {
            c = nullptr;
            ++deadComponents_;
        }
    if (Object* parent = o.parent_) {
        auto& list = parent->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &o; });
        if (it != list.end()) {
            // Held aside so that the object leaves the list before its destructor runs.
            auto doomed = std::move(*it);
            list.erase(it);
        }
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &o; });
        if (it != roots_.end()) {
            auto doomed = std::move(*it);
            roots_.erase(it);
        }
    }
}

void World::DestroyPending() {
    // Destruction hooks may ask for more destruction: keep going until nothing is asked.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyNow(*o);
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c) continue;
            routines_.StopAll(*c);
            // A component whose enable hook never ran gets no disable hook, only OnDestroy.
            if (c->enabledHookRan_) c->RunDisable();
            c->destroyed_ = true;
            c->OnDestroy();
            c->EndLife();
            auto& list = c->object_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
            ++deadComponents_;
            if (it != list.end()) {
                auto doomed = std::move(*it);
                list.erase(it);
            }
        }
    }
    // Compacts only when the nulls exceed 256 and make up over half of the list: 300 of 500 are
    // erased, 300 of 700 stay. Creation order is kept.
    if (deadComponents_ > 256 && deadComponents_ * 2 > components_.size()) {
        std::erase(components_, nullptr);
        deadComponents_ = 0;
    }
}

void World::RunPendingStarts() {
    // A Start may create components that queue their own; the loop starts those in the same frame.
    while (!pendingStart_.empty()) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& h : list) {
            Component* c = h.Get();
            // A component that is inactive now leaves the queue and joins it again when its enable
            // hook next runs. The started check skips one queued twice.
            if (!c || c->started_ || !c->ActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RegisterScene(std::string name, std::function<void(World&)> build) {
    sceneBuilders_[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string name) {
    // A later request replaces an earlier one, whose SceneLoad then never becomes done.
    pendingLoad_ = std::make_shared<SceneLoad>();
    pendingLoad_->name = std::move(name);
    return pendingLoad_;
}

bool World::CancelSceneLoad() {
    if (!pendingLoad_) return false;
    pendingLoad_.reset();
    return true;
}

SceneHost& World::Scene() {
    // The host goes with its scene, which empties the handle, so the next call makes a new one.
    if (SceneHost* host = sceneHost_.Get()) return *host;
    Object& o = CreateObject("Scene");
    sceneHost_ = &o.Add<SceneHost>();
    return *sceneHost_.Get();
}

void World::UnloadActiveScene() {
    input_.CancelAll();
    for (auto& s : systems_) s->OnSceneUnload();
    // Collected first, so that nothing Destroy does can disturb the walk over the roots.
    std::vector<Object*> doomed;
    for (auto& root : roots_)
        if (!root->keptAcrossScenes_) doomed.push_back(root.get());
    for (Object* o : doomed) o->Destroy();
    DestroyPending();
}

void World::BuildScene(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    // Looked up before the unload, so an unknown name leaves the current scene standing.
    if (it == sceneBuilders_.end()) {
        spdlog::error("no scene is called {}", name);
        return;
    }
    UnloadActiveScene();
    activeScene_ = name;
    Scene();
    it->second(*this);
    sceneChanged_.Emit(activeScene_);
}

// Frees the old scene's objects on the spot, so a component that called this from its own hook
// could be freed while still running.
void World::LoadSceneNow(std::string name) {
    BuildScene(name);
}

void World::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) input_.CancelAll();
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->ActiveAndEnabled()) c->OnApplicationPause(paused);
    for (auto& s : systems_) s->OnApplicationPause(paused);
    if (!paused) lastReal_ = -1.0;  // the time away is no game time
}

void World::Step(double realSeconds) {
    if (startReal_ < 0.0) startReal_ = realSeconds;
    // The first step, and the first after a pause, has a delta of 0, as does a clock that runs
    // backwards.
    double delta = lastReal_ < 0.0 ? 0.0 : std::max(0.0, realSeconds - lastReal_);
    lastReal_ = realSeconds;
    // A gap of 2 seconds counts as 1/3; at a time scale of 0.5, deltaTime is then 1/6. Only
    // realtime keeps the full gap.
    delta = std::min(delta, Time::kMaxDelta);
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime += delta;
    time_.deltaTime = delta * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtime = realSeconds - startReal_;

    inFrame_ = true;
    input_.BeginFrame(realSeconds);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyUpdate();
    RunPendingStarts();
    // A component created during this loop is reached but not yet started, so its first Update
    // comes in the next frame.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->started_ && c->ActiveAndEnabled()) c->Update();
    routines_.Resume(time_, false);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Update();
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->started_ && c->ActiveAndEnabled()) c->LateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateUpdate();
    if (drawing_)
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    routines_.Resume(time_, true);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    DestroyPending();
    if (pendingLoad_) {
        // Taking the request out first lets a LoadScene made while building stay pending for the
        // next frame.
        auto load = std::move(pendingLoad_);
        load->progress = 0.9f;
        BuildScene(load->name);
        load->progress = 1.0f;
        load->done = true;
    }
    ++time_.frameCount;
    inFrame_ = false;
}

}  // namespace engine
