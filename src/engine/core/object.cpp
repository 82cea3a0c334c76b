/*
 * Keeps ownership and active state of the scene tree in step. One unique_ptr holds each object, in
 * its parent's child list or in the world's root list, and a move carries that pointer from one to
 * the other. The effective active state is cached per object and pushed down the tree after a
 * switch or a move, which is also what wakes and disables components. Destroy only files a request
 * with the world; EndForDestruction ends the lives without freeing memory.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(&world), transform_(*this), name_(std::move(name)), instanceId_(world.NextInstanceId()) {}

Object::~Object() {
    // Children go first, so that no child outlives the parent it points to.
    children_.clear();
    components_.clear();
}

void Object::SetTag(std::string tag) {
    tag_ = std::move(tag);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk for the whole branch: a child with its own switch off
    // stays inactive whatever its parent does, so nothing below it hears of the change.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components may add or remove components while they hear of it: walk by index over a stable count.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (now) {
            world_->AwakeAndEnable(c);
        } else {
            world_->routines().StopAll(c);
            if (c.enabledHookRan_) c.RunDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under one's own subtree
    // Read while the old parent still applies; after the move the same local values would give
    // another place.
    const glm::vec3 worldPos = transform_.Position();
    std::unique_ptr<Object> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = world_->TakeRoot(*this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
        keptAcrossScenes_ = false;
    } else {
        world_->AddRoot(std::move(self));
    }
    transform_.MarkDirtyForce();
    if (keepWorldPosition) transform_.SetPosition(worldPos);
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) {
        auto self = world_->TakeRoot(*this);
        world_->AddRoot(std::move(self), index);
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    list.erase(it);
    const auto size = static_cast<int>(list.size());
    // The position counts in the list without this object. In A, B, C, moving A to 2 leaves B, C
    // with size 2, so A lands at the end; -1 or 7 gives the end too.
    const int at = index < 0 || index > size ? size : index;
    list.insert(list.begin() + at, std::move(self));
}

// Takes one name per round, and the first child of that name wins with no backtracking to a
// namesake. An empty path answers this object itself.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& child : at->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Must come before AwakeAndEnable, since hooks reach their object and world through it.
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    if (activeInHierarchy_) world_->AwakeAndEnable(c);
    return c;
}

void Object::Destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    world_->RequestDestroy(*this);
}

void Object::KeepAcrossScenes() {
    if (parent_) SetParent(nullptr);
    keptAcrossScenes_ = true;
}

void Object::EndForDestruction() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        world_->routines().StopAll(c);
        // Set before the hook, so that during OnDestroy, Get skips this component and StartRoutine
        // refuses. The life ends only afterwards, so handles to it still resolve inside the hook.
        c.destroyed_ = true;
        c.OnDestroy();
        c.EndLife();
    }
    for (auto& child : children_) child->EndForDestruction();
    EndLife();
}

}  // namespace engine
