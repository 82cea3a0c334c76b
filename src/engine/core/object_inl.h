/*
 * Searches match by dynamic_cast, so asking for a base class also finds derived components, and
 * they skip destroyed ones. Downward searches go depth first, an object before its children.
 */
#pragma once
// Template members of Object, kept apart so object.h reads as the class's documentation.
#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *made;
    // On an active object this may already run hooks before Add returns, so values set through the
    // returned reference come after them.
    Attach(std::move(made));
    return ref;
}

template <class T>
T* Object::Get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    // Stopping here loses nothing, as an inactive object has no active descendants.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->Get<T>()) return t;
    return nullptr;
}

template <class T>
void Object::GetAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Appends to what the caller's list already holds, without clearing it.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& child : children_) child->GetAllInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

}  // namespace engine
