#pragma once
// One group of a mixer: a named volume, in decibels, that every voice routed to it or to a group below it takes.
// Groups form a tree under "Master"; a voice plays at the product of the amplitudes from the root down to its group.
#include <cstddef>
#include <string>

namespace engine {

class MixerGroup {
public:
    const std::string& Name() const { return name_; }
    // Names from the root down, joined by '/': "Master/Sfx".
    const std::string& Path() const { return path_; }
    const MixerGroup* Parent() const { return parent_; }

    float VolumeDb() const { return volumeDb_; }
    // The group's own volume as an amplitude factor; 0 at or below the mixer's silence level.
    float Amplitude() const;
    // The product of the amplitudes of this group and every group above it.
    float EffectiveAmplitude() const;

private:
    friend class AudioMixer;
    std::string name_;
    std::string path_;
    const MixerGroup* parent_ = nullptr;
    float volumeDb_ = 0.0f;
    size_t index_ = 0;  // place in the mixer's depth-first order
};

}  // namespace engine
