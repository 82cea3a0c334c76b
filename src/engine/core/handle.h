#pragma once
// A checked reference to a scene object or component. It turns empty when its target is destroyed (at the end of
// the frame that asked for the destruction), so code can hold one across frames and ask later.
#include <type_traits>

#include "engine/core/life.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) watch_ = LifeWatch(static_cast<const Lived&>(*target));
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or null once it has been destroyed.
    T* Get() const { return watch_.Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        watch_.Reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    LifeWatch watch_;
};

}  // namespace engine
