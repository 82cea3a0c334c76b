#pragma once
// Names one playing voice of the audio system. It goes stale when the voice ends; asking after a stale one is safe.
#include <cstdint>

namespace engine {

struct VoiceId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    bool Valid() const { return index != UINT32_MAX; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

}  // namespace engine
