/*
 * Turns decibel volumes into amplitude factors and multiplies them from a group up to its root.
 */
#include "engine/audio/mixer_group.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"

namespace engine {

float MixerGroup::Amplitude() const {
    // The formula alone would still give 0.0001 at -80 dB.
    if (volumeDb_ <= AudioMixer::kSilenceDb) return 0.0f;
    return std::pow(10.0f, volumeDb_ / 20.0f);
}

float MixerGroup::EffectiveAmplitude() const {
    float amplitude = 1.0f;
    for (const MixerGroup* g = this; g; g = g->parent_) amplitude *= g->Amplitude();
    return amplitude;
}

}  // namespace engine
