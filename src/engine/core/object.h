#pragma once
// A scene object: a named node of the scene tree with a transform, a tag, an active switch and components.
// Objects are made by a World (directly or from a template function) and destroyed through it at the end of a frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class World;

class Object : public Lived {
public:
    Object(World& world, std::string name);
    ~Object() override;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    // Unique within a run, never reused.
    int InstanceId() const { return instanceId_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Tree. Children are owned by their parent; roots by the world.
    Object* Parent() const { return parent_; }
    void SetParent(Object* parent, bool keepWorldPosition = true);
    size_t ChildCount() const { return children_.size(); }
    Object& Child(size_t i) const { return *children_[i]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by a path of names ("Panel/Title"), or null.
    Object* Find(std::string_view path) const;

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Asks for the object to go at the end of this frame, with its children. Asking twice is harmless.
    void Destroy();
    bool DestroyPending() const { return destroyPending_; }
    // The object (a root) stays when another scene is loaded.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return keptAcrossScenes_; }
    Handle<Object> Self() { return Handle<Object>(this); }

private:
    friend class World;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void EndForDestruction();

    World* world_;
    Transform transform_;
    std::string name_;
    std::string tag_;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool keptAcrossScenes_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/object_inl.h"
