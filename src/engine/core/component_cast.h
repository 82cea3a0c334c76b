#pragma once
// Casts of a component to an engine kind (a renderer, a graphic, a canvas), answered from a memo of each concrete
// type's answer. The walks over every object ask the same questions of the same few types each frame, and a cast
// through the class hierarchy costs a comparison of type names at each step.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

// Whether a component of the given concrete type is a T. The answer depends on the type alone, so one memo serves
// every run.
template <class T>
bool IsKind(const Component& c) {
    static_assert(std::is_base_of_v<Component, T>, "a kind is a component");
    static std::unordered_map<const std::type_info*, bool> memo;
    const std::type_info* type = &typeid(c);
    auto it = memo.find(type);
    if (it == memo.end()) it = memo.emplace(type, dynamic_cast<const T*>(&c) != nullptr).first;
    return it->second;
}

template <class T>
T* KindCast(Component* c) {
    return c && IsKind<T>(*c) ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* KindCast(const Component* c) {
    return c && IsKind<T>(*c) ? static_cast<const T*>(c) : nullptr;
}

// The object's first live component of kind T, as Object::Get finds it.
template <class T>
T* FindKind(const Object& o) {
    for (const auto& c : o.Components())
        if (c->Alive() && IsKind<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
