#pragma once
// A particle effect as data: emission by rate and bursts over a (looping) duration, motion under gravity, and the
// quads of the living particles. Randomness comes from the seed it is given. The component ParticleSystem steps
// one of these each frame and draws it.
#include <cstdint>
#include <vector>

#include "engine/render/affine2d.h"
#include "engine/render/geometry.h"
#include "engine/render/particle_random.h"
#include "engine/render/particle_settings.h"

namespace engine {

struct Particle {
    glm::vec2 position{0.0f};  // in the simulation space
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;
    glm::vec4 color{1.0f};
};

class ParticleSimulation {
public:
    ParticleSimulation(ParticleSettings settings, std::uint64_t seed);

    // Starts the generator again from a seed.
    void Reseed(std::uint64_t seed) { random_ = ParticleRandom(seed); }

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts emitting from the beginning of the duration; a system already playing goes on.
    void Play();
    // Stops emitting; the particles out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }

    // Emitting, or a run that has not finished: stays true after a one-shot run's emission ends until its last
    // particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Emitting, or with particles out.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    float Time() const { return time_; }

    // Advances by `dt` seconds with the emitter placed at `emitter` in the world.
    void Step(float dt, const Affine2D& emitter);
    // Sends out `count` particles at once, whether playing or not.
    void Emit(int count, const Affine2D& emitter);

    const std::vector<Particle>& Particles() const { return particles_; }

    // One quad a particle, `aspect` (width over height) wide; world space, through `emitter` for local space.
    void AppendQuads(std::vector<Quad>& out, const Affine2D& emitter, const UvRect& uv, float aspect = 1.0f,
                     glm::vec4 tint = glm::vec4(1.0f)) const;

private:
    void EmitOne(const Affine2D& emitter);
    // Emits what falls due between `from` and `to` in the current cycle.
    void EmitDue(float from, float to, const Affine2D& emitter);

    ParticleSettings settings_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;  // into the current cycle
    float delay_ = 0.0f;
    float owed_ = 0.0f;  // fraction of a particle the rate has earned
};

}  // namespace engine
