#pragma once
// A skeleton on a scene object: one child object per bone, one per slot under its bone, posed each frame by the
// animation playing on each track. Track 0 is the body's animation; a later track overrides what it keys.
// Each slot object draws its picture with a sprite renderer, in slot order inside one sorting group on the
// skeleton's object, so the whole figure sorts as one among the world's sprites.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/colored.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class SkeletonAnimation : public Component, public Colored {
public:
    // Builds the bone and slot objects below this object and poses them in the set-up pose. The figure draws on
    // the given sorting layer and order.
    void Initialize(std::shared_ptr<const SkeletonData> data, const std::string& sortingLayer = "Default",
                    int sortingOrder = 0);
    // Moves the whole figure to another sorting layer or order.
    void SetSorting(const std::string& sortingLayer, int sortingOrder);
    bool Valid() const { return data_ != nullptr; }
    const SkeletonData* Data() const { return data_.get(); }

    // Plays an animation now on a track, replacing what plays there and what was queued.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // Plays an animation once the current one of the track has ended (after `delay` more seconds).
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    const std::string& Current(int track) const;
    float TrackTime(int track) const;
    // Called when an animation reaches its end (each round, for a loop), with its name.
    void OnComplete(std::function<void(const std::string&)> handler) { onComplete_ = std::move(handler); }
    // Called for the keyed events of the animations.
    void OnEvent(std::function<void(const std::string&)> handler) { onEvent_ = std::move(handler); }
    void SetTimeScale(float s) { timeScale_ = s; }

    // The colour of the whole skeleton; its alpha multiplies every slot's own.
    glm::vec4 Color() const override { return color_; }
    void SetColor(glm::vec4 c) override {
        color_ = c;
        ShowSlots();
    }

    Object* BoneObject(const std::string& name) const;
    Object* SlotObject(size_t slot) const;
    const std::string& SlotSprite(size_t slot) const { return slotSprite_[slot]; }
    float SlotAlpha(size_t slot) const { return slotAlpha_[slot] * color_.a; }
    size_t SlotCount() const { return slotSprite_.size(); }

    void Advance(float seconds);

protected:
    void Update() override;

private:
    struct Entry {
        const SkeletonAnimationData* anim = nullptr;
        std::string name;
        bool loop = false;
        float time = 0.0f;
        float delay = 0.0f;
    };
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    Track& TrackAt(int track);
    void Pose();
    void ShowSlots();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Handle<Object>> bones_;
    std::vector<Handle<Object>> slots_;
    std::vector<std::string> slotSprite_;
    std::vector<float> slotAlpha_;
    std::vector<Track> tracks_;
    std::function<void(const std::string&)> onComplete_;
    std::function<void(const std::string&)> onEvent_;
    glm::vec4 color_{1.0f};
    float timeScale_ = 1.0f;
};

}  // namespace engine
