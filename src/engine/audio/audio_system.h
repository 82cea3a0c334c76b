#pragma once
// The world's sound: the Audio of the run, which audio sources and listeners play through, moved on every frame by
// the frame's real time (so fades run on while the game's time is scaled) and held while the game is in the
// background.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/system.h"

namespace engine {

class AudioSystem : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Opens the run's sound with these options, in place of any opened before. Call it at start-up; without it the
    // first use opens the device with no asset folder, so every clip is missing.
    Audio& Open(Audio::Options options);
    Audio& audio();

    void LateUpdate() override;  // after the components', so the listener has moved
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<Audio> audio_;
};

}  // namespace engine
