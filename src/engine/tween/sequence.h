#pragma once
// A timeline of tweens and callbacks that plays as one: it reads top to bottom like its storyboard. Items go in
// before it plays (in the frame that made it). A tween added to a sequence is driven by it from then on; a
// sequence added to another is one item of it.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;
    Sequence() = default;

    Sequence& Append(const Tween& tween);            // after everything so far
    Sequence& Join(const Tween& tween);              // at the start of the tween added last
    Sequence& Insert(float at, const Tween& tween);  // at a time of the sequence
    Sequence& AppendInterval(float seconds);         // a pause at the end
    Sequence& PrependInterval(float seconds);        // a pause before everything so far
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    Sequence& Add(double at, const Tween& tween);
};

}  // namespace engine
