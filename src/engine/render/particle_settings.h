#pragma once
// Everything that shapes a particle effect, as an effect's template sets it. Times are seconds, angles degrees,
// distances world units. A range picks a value between its two ends for each particle.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/color_gradient.h"
#include "engine/render/linear_curve.h"

namespace engine {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    static FloatRange Constant(float v) { return {v, v}; }
};

struct ColorRange {
    glm::vec4 a{1.0f};
    glm::vec4 b{1.0f};
};

// Where particles start and which way they go, in the emitter's own space.
enum class ParticleShape {
    Point,   // from the centre, in every direction
    Circle,  // from inside a disc of `radius`, straight outwards
    Cone,    // from a base of `radius`, up along +y and spreading by up to `angle`
    Box,     // from inside a box of `boxSize`, up along +y
};

// Local: particles follow the emitter as it moves. World: once out, they stay where they are in the world.
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  // into each cycle
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;  // between the cycles of the burst
};

struct ParticleSettings {
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;

    FloatRange lifetime = FloatRange::Constant(5.0f);
    FloatRange speed = FloatRange::Constant(5.0f);
    FloatRange size = FloatRange::Constant(1.0f);
    FloatRange rotation = FloatRange::Constant(0.0f);         // counter-clockwise
    FloatRange angularVelocity = FloatRange::Constant(0.0f);  // degrees per second
    ColorRange color;
    glm::vec2 gravity{0.0f};  // acceleration in the simulation space

    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    glm::vec2 boxSize{1.0f, 1.0f};

    ColorGradient colorOverLifetime;  // multiplies the start colour
    LinearCurve sizeOverLifetime;     // multiplies the start size

    SimulationSpace space = SimulationSpace::Local;
};

}  // namespace engine
