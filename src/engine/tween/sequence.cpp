/*
 * Passes each call on a sequence handle to the tween system that holds its record; the calls that
 * take a tween go through Add. Once the system has gone they do nothing, and each returns the
 * handle so that calls chain.
 */
#include "engine/tween/sequence.h"

#include <spdlog/spdlog.h>

namespace engine {

Sequence& Sequence::Add(double at, const Tween& tween) {
    TweenSystem* system = System();
    if (!system) return *this;
    // An id is only a slot and a generation, so one from another system could name an unrelated
    // record in this one.
    if (tween.System() != system) {
        spdlog::error("a sequence takes only tweens of its own run");
        return *this;
    }
    system->Insert(Id(), at, tween.Id());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Add(TweenSystem::kAppend, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(TweenSystem::kJoin, tween);
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    return Add(std::max(0.0f, at), tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* system = System()) system->AppendInterval(Id(), seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenSystem* system = System()) system->PrependInterval(Id(), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenSystem* system = System()) system->InsertCallback(Id(), TweenSystem::kAppend, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (TweenSystem* system = System()) system->InsertCallback(Id(), std::max(0.0f, at), std::move(fn));
    return *this;
}

}  // namespace engine
