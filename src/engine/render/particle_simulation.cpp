/*
 * Advances a set of particles step by step and turns the living ones into quads. Step moves and
 * retires old particles, then walks the emission clock through its cycles, where EmitDue works out
 * how many are owed and EmitOne rolls each one's starting values. Emission and playing are
 * separate states: a finished effect stops emitting first and counts as playing until its last
 * particle is gone. Random draws come from one seeded generator, so changing their number or order
 * changes how a given seed looks.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// A positive angle turns counter-clockwise.
glm::vec2 Turned(glm::vec2 v, float degrees) {
    float c = std::cos(degrees * kDegrees);
    float s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), random_(seed) {}

// Does nothing while emission is running. Once it has ended, this starts a new cycle, delay
// included, and leaves living particles in place.
void ParticleSimulation::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    owed_ = 0.0f;
    delay_ = settings_.startDelay;
}

// Without `clear`, living particles stay and later steps still age and move them.
void ParticleSimulation::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSimulation::Step(float dt, const Affine2D& emitter) {
    if (dt < 0.0f) dt = 0.0f;
    // Existing particles move before new ones are emitted, so a newborn is first drawn at its
    // starting point with age zero.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float left = dt;
        if (delay_ > 0.0f) {
            float wait = std::min(delay_, left);
            delay_ -= wait;
            left -= wait;
        }
        // The minimum keeps `room` above zero at the start of a cycle; with a zero duration a
        // looping effect would never use up `left`.
        const float duration = std::max(settings_.duration, 1e-3f);
        // Cycle by cycle: the part of the step inside this cycle, then what spills into the next.
        while (left > 0.0f && emitting_) {
            // With duration 1, time_ 0.9 and 0.3 left, this emits for 0.9 to 1, then for 0 to 0.2
            // of the next cycle.
            float room = duration - time_;
            if (left < room) {
                EmitDue(time_, time_ + left, emitter);
                time_ += left;
                break;
            }
            EmitDue(time_, duration, emitter);
            left -= room;
            time_ = 0.0f;
            if (!settings_.looping) emitting_ = false;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSimulation::EmitDue(float from, float to, const Affine2D& emitter) {
    // A burst at the very start of a cycle fires on the step that begins there.
    for (const ParticleBurst& burst : settings_.bursts)
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            float at = burst.time + burst.interval * static_cast<float>(cycle);
            // The end is excluded, so a burst on the border of two steps fires once, in the later
            // one. A burst time at or past the duration does not fire.
            if (at >= from && at < to) Emit(burst.count, emitter);
        }
    // The fraction carries over between steps: at 10 per second and steps of 0.016, each adds
    // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    owed_ += settings_.rateOverTime * (to - from);
    int whole = static_cast<int>(owed_);
    owed_ -= static_cast<float>(whole);
    Emit(whole, emitter);
}

void ParticleSimulation::Emit(int count, const Affine2D& emitter) {
    // Particles beyond the maximum are dropped, not postponed, since the caller has already taken
    // them off `owed_`.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) EmitOne(emitter);
}

void ParticleSimulation::EmitOne(const Affine2D& emitter) {
    const ParticleSettings& s = settings_;
    glm::vec2 position{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
    switch (s.shape) {
        case ParticleShape::Point: direction = Turned({0.0f, 1.0f}, random_.Between(0.0f, 360.0f)); break;
        case ParticleShape::Circle: {
            direction = Turned({0.0f, 1.0f}, random_.Between(0.0f, 360.0f));
            // The square root spreads particles evenly over the disc: a draw of 0.25 gives half
            // the radius, which encloses a quarter of the area.
            position = direction * (s.radius * std::sqrt(random_.Unit()));
            break;
        }
        case ParticleShape::Cone: {
            float across = random_.Between(-1.0f, 1.0f);
            position = {across * s.radius, 0.0f};
            // Particles from further out lean further out, as from a cone's base.
            direction = Turned({0.0f, 1.0f}, -across * s.angle);
            break;
        }
        case ParticleShape::Box:
            position = {random_.Between(-0.5f, 0.5f) * s.boxSize.x, random_.Between(-0.5f, 0.5f) * s.boxSize.y};
            break;
    }
    Particle p;
    float speed = random_.Between(s.speed.min, s.speed.max);
    // World particles take the emitter's placement once, here; local ones take it in AppendQuads
    // at each draw, and so follow the emitter.
    if (s.space == SimulationSpace::World) {
        p.position = emitter.Apply(position);
        p.velocity = emitter.ApplyVector(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // A positive lifetime keeps the division by it in AppendQuads valid.
    p.lifetime = std::max(random_.Between(s.lifetime.min, s.lifetime.max), 1e-4f);
    p.size = random_.Between(s.size.min, s.size.max);
    p.rotation = random_.Between(s.rotation.min, s.rotation.max);
    p.angularVelocity = random_.Between(s.angularVelocity.min, s.angularVelocity.max);
    // One draw serves all four channels, so the colour lies on the straight line between a and b.
    p.color = s.color.a + (s.color.b - s.color.a) * random_.Unit();
    particles_.push_back(p);
}

void ParticleSimulation::AppendQuads(std::vector<Quad>& out, const Affine2D& emitter, const UvRect& uv, float aspect,
                                     glm::vec4 tint) const {
    const bool local = settings_.space == SimulationSpace::Local;
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        float size = p.size * settings_.sizeOverLifetime.Evaluate(t);
        if (size <= 0.0f) continue;
        glm::vec4 color = p.color * settings_.colorOverLifetime.Evaluate(t) * tint;
        // `size` is the height and `aspect` scales the width: size 2 with aspect 1.5 gives 3 by 2.
        // The halves are doubled below because the quad's local square has sides of 1.
        glm::vec2 halfX = Turned({size * aspect * 0.5f, 0.0f}, p.rotation);
        glm::vec2 halfY = Turned({0.0f, size * 0.5f}, p.rotation);
        Affine2D place{halfX * 2.0f, halfY * 2.0f, p.position};
        if (local) place = emitter * place;
        out.push_back(MakeQuad(place, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, uv, {.color = PackPremultiplied(color)}));
    }
}

}  // namespace engine
