#pragma once
// A particle effect on an object: the simulation stepped each frame by the render system, drawn as one quad a
// particle with its sprite (or plain squares), normally blended or adding light. With playOnAwake it plays
// whenever its object becomes active; switched off, it stops and its particles vanish.
//
// Its randomness is its own: seeded from the run's object numbering unless a seed is handed in, so a run plays
// the same effects every time.
#include <cstdint>
#include <optional>

#include "engine/render/particle_simulation.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_ref.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    SpriteRef sprite;
    Material material = Material::Additive;

    ParticleSettings& Settings() { return sim_.Settings(); }
    const ParticleSettings& Settings() const { return sim_.Settings(); }
    void SetSeed(std::uint64_t seed);

    void Play() { sim_.Play(); }
    void Stop(bool clear = false) { sim_.Stop(clear); }
    void Clear() { sim_.Clear(); }
    void Emit(int count);
    bool IsPlaying() const { return sim_.IsPlaying(); }
    bool IsEmitting() const { return sim_.IsEmitting(); }
    bool IsAlive() const { return sim_.IsAlive(); }
    size_t ParticleCount() const { return sim_.Particles().size(); }
    const ParticleSimulation& Simulation() const { return sim_; }

    // One step of the simulation, at the object's present place.
    void Advance(float seconds) override;

    bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSimulation sim_{ParticleSettings{}, 0};
    std::optional<std::uint64_t> seed_;
};

}  // namespace engine
