/*
 * Plays keyed animations by moving child objects. Initialize builds an object per bone and per
 * slot; Advance moves the clock of each track, calls the handlers and switches to queued
 * animations; Pose then works out the transforms, and ShowSlots passes sprite and colour to the
 * renderers. Pose starts from the set-up values each time, so nothing piles up between frames.
 * bones_ and slots_ run parallel to the lists in data_ and are matched by index. Track entries
 * point into data_, which is why Initialize clears the tracks when it replaces the data.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// Current returns a reference, so a track that does not exist needs a string that outlives the
// call.
const std::string kNone;
}

void SkeletonAnimation::SetSorting(const std::string& sortingLayer, int sortingOrder) {
    SortingGroup* group = object().Get<SortingGroup>();
    if (!group) group = &object().Add<SortingGroup>();
    group->sortingLayer = sortingLayer;
    group->sortingOrder = sortingOrder;
}

void SkeletonAnimation::ShowSlots() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Object* o = slots_[i].Get();
        if (!o) continue;
        auto* r = o->Get<SpriteRenderer>();
        if (!r) continue;
        // Compared first, because this runs each frame and the picture seldom differs from the
        // last one.
        if (r->sprite.Path() != slotSprite_[i]) r->sprite = SpriteRef(slotSprite_[i]);
        glm::vec4 c = color_;
        c.a *= slotAlpha_[i];
        r->color = c;
        // The alphas multiply, so 0.5 on the slot and 0.5 on the skeleton draw at 0.25. A slot
        // with no picture or no alpha left is switched off.
        r->SetEnabled(!slotSprite_[i].empty() && c.a > 0.0f);
    }
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data, const std::string& sortingLayer,
                                   int sortingOrder) {
    SetSorting(sortingLayer, sortingOrder);
    data_ = std::move(data);
    for (auto& b : bones_)
        if (b) b->Destroy();
    bones_.clear();
    slots_.clear();
    tracks_.clear();
    if (!data_) return;
    for (const auto& bone : data_->bones) {
        // Parents must stand before their children in the list, as ParseSkeleton enforces, or the
        // parent's object would not exist yet. A negative parent means this component's own
        // object.
        Object* parent = bone.parent < 0 ? &object() : bones_[static_cast<size_t>(bone.parent)].Get();
        bones_.emplace_back(&world().CreateObject(bone.name, parent));
    }
    for (const auto& slot : data_->slots) {
        Object& o = world().CreateObject(slot.name, bones_[static_cast<size_t>(slot.bone)].Get());
        o.transform().SetLocalPosition({slot.position, 0.0f});
        o.transform().SetLocalEuler({0, 0, slot.rotation});
        o.transform().SetLocalScale({slot.scale, slot.scale, 1.0f});
        auto& r = o.Add<SpriteRenderer>();
        r.sortingLayer = sortingLayer;
        // The count so far is this slot's index, which becomes its order inside the group: 0, 1, 2
        // and so on.
        r.sortingOrder = static_cast<int>(slots_.size());
        slots_.emplace_back(&o);
    }
    // Also sizes slotSprite_ and slotAlpha_, which ShowSlots reads by slot index; a SetColor
    // before the slots exist finds nothing to loop over.
    Pose();
}

Object* SkeletonAnimation::BoneObject(const std::string& name) const {
    if (!data_) return nullptr;
    const int i = data_->BoneIndex(name);
    return i < 0 ? nullptr : bones_[static_cast<size_t>(i)].Get();
}

Object* SkeletonAnimation::SlotObject(size_t slot) const {
    return slot < slots_.size() ? slots_[slot].Get() : nullptr;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    // Asking for track 2 first also makes idle tracks 0 and 1. Growing may move the tracks, so
    // references taken earlier do not survive this call.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (!data_) return false;
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        spdlog::warn("skeleton on {} has no animation {}", object().Name(), name);
        return false;
    }
    // The track is touched only after the name was found, so an unknown name leaves the running
    // animation and its queue alone.
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = {&it->second, name, loop, 0.0f, 0.0f};
    Pose();
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!data_) return false;
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        spdlog::warn("skeleton on {} has no animation {}", object().Name(), name);
        return false;
    }
    Track& t = TrackAt(track);
    Entry e{&it->second, name, loop, 0.0f, delay};
    // An idle track takes the animation at once. Otherwise it waits behind those already queued
    // until Advance sees the current one end.
    if (!t.current.anim) {
        t.current = e;
        Pose();
    } else {
        t.queue.push_back(e);
    }
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    // The track is emptied, not erased, so that the higher tracks keep their numbers.
    if (track < static_cast<int>(tracks_.size())) tracks_[static_cast<size_t>(track)] = {};
    Pose();
}

const std::string& SkeletonAnimation::Current(int track) const {
    if (track >= static_cast<int>(tracks_.size())) return kNone;
    return tracks_[static_cast<size_t>(track)].current.name;
}

float SkeletonAnimation::TrackTime(int track) const {
    if (track >= static_cast<int>(tracks_.size())) return 0.0f;
    return tracks_[static_cast<size_t>(track)].current.time;
}

void SkeletonAnimation::Update() {
    Advance(static_cast<float>(world().time().deltaTime) * timeScale_);
}

void SkeletonAnimation::Advance(float seconds) {
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        float left = seconds;
        // A long step may finish the current animation and start the queued one within it.
        for (int guard = 0; guard < 8 && left > 0.0f; ++guard) {
            Entry& e = tracks_[ti].current;
            if (!e.anim) break;
            // The floor keeps an animation of zero length from dividing by zero in the fmod below.
            const float duration = std::max(e.anim->duration, 1e-4f);
            const float before = e.time;
            e.time += left;
            left = 0.0f;
            // A copy, because a handler may replace the entry that owns the string.
            const std::string name = e.name;
            // Takes events after the old time and up to the new one, so a key on the border of two
            // steps fires once: a step from 0.4 to 0.6 fires keys at 0.5 and 0.6, but not at 0.4.
            for (const auto& [at, event] : e.anim->events)
                if (at > before && at <= std::min(e.time, duration) && onEvent_) onEvent_(event);
            if (e.time < duration) break;
            const float over = e.time - duration;
            if (onComplete_) onComplete_(name);
            Track& t = tracks_[ti];  // a handler may have set new animations
            // A different name, or a clock back before the end, means the handler started
            // something new, which must not be overwritten here.
            if (t.current.name != name || t.current.time < duration) break;
            // The queue is asked before the loop flag, so a looping animation gives way at the end
            // of its round.
            if (!t.queue.empty()) {
                Entry next = t.queue.front();
                t.queue.pop_front();
                const float start = over - next.delay;
                next.delay = 0.0f;
                t.current = next;
                t.current.time = std::max(0.0f, start);
            } else if (t.current.loop) {
                // Time past the end is kept so that the loop does not drift: 2.3 seconds beyond
                // the end of a 1 second loop goes on at 0.3.
                t.current.time = std::fmod(over, duration);
            } else {
                // With the clock held at the end, an animation queued later takes over in the next
                // step that moves time.
                t.current.time = duration;  // holds its last pose
                break;
            }
        }
    }
    Pose();
}

void SkeletonAnimation::Pose() {
    if (!data_) return;
    slotSprite_.resize(data_->slots.size());
    slotAlpha_.resize(data_->slots.size());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const SkeletonBone& b = data_->bones[i];
        glm::vec2 pos = b.position;
        float rot = b.rotation;
        glm::vec2 scale = b.scale;
        for (const Track& t : tracks_) {
            if (!t.current.anim) continue;
            auto it = t.current.anim->bones.find(static_cast<int>(i));
            if (it == t.current.anim->bones.end()) continue;
            const float at = t.current.time;
            const auto& tl = it->second;
            // Keys are relative to the set-up pose and a later track replaces an earlier one's
            // result: with x at 10, keys of 2 on track 0 and 5 on track 1 give 15, not 17. Scale
            // keys multiply the set-up scale instead.
            if (!tl.x.empty()) pos.x = b.position.x + Evaluate(tl.x, at);
            if (!tl.y.empty()) pos.y = b.position.y + Evaluate(tl.y, at);
            if (!tl.rotate.empty()) rot = b.rotation + Evaluate(tl.rotate, at);
            if (!tl.scaleX.empty()) scale.x = b.scale.x * Evaluate(tl.scaleX, at);
            if (!tl.scaleY.empty()) scale.y = b.scale.y * Evaluate(tl.scaleY, at);
        }
        if (Object* o = bones_[i].Get()) {
            o->transform().SetLocalPosition({pos, 0.0f});
            o->transform().SetLocalEuler({0, 0, rot});
            o->transform().SetLocalScale({scale, 1.0f});
        }
    }
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        slotSprite_[i] = data_->slots[i].sprite;
        slotAlpha_[i] = data_->slots[i].alpha;
        for (const Track& t : tracks_) {
            if (!t.current.anim) continue;
            auto it = t.current.anim->slots.find(static_cast<int>(i));
            if (it == t.current.anim->slots.end()) continue;
            const float at = t.current.time;
            // Unlike the bone keys, an alpha key replaces the set-up alpha outright.
            if (!it->second.alpha.empty()) slotAlpha_[i] = Evaluate(it->second.alpha, at);
            // The last listed key already reached wins, so this relies on the keys standing in
            // time order. Before the first key the set-up picture stays.
            for (const auto& [time, sprite] : it->second.sprite)
                if (time <= at) slotSprite_[i] = sprite;
        }
    }
    ShowSlots();
}

}  // namespace engine
