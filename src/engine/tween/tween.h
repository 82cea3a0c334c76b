#pragma once
// A handle to one tween: a value of a target moved over time. Made by `Tweens`; see `TweenHandle` for what it
// offers. A sequence converts to it, so that sequences nest.
#include "engine/tween/tween_handle.h"

namespace engine {

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
    Tween() = default;
    template <class S>
    Tween(const TweenHandle<S>& other) : TweenHandle<Tween>(other.System(), other.Id()) {}
};

}  // namespace engine
