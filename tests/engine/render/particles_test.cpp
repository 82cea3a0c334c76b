/*
 * Drives the particle and trail simulations directly, with no world, camera or renderer, and
 * checks them against values worked out by hand. Each particle test fills a settings struct,
 * builds a simulation with a seed, then starts it with Play or places particles with Emit, and
 * moves time on with Step. State is read back from the particles or points, or from the quads that
 * AppendQuads adds to a vector. Time passes only through Step, so the results do not depend on the
 * machine's clock.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/render/particle_simulation.h"
#include "engine/render/trail_simulation.h"

namespace engine {
namespace {

// At the 10 particles a second that Steady sets, one step of this length emits exactly one
// particle, so counts by rate equal the number of steps.
constexpr float kStep = 0.1f;

// The lifetime of 100 s outlasts the tests that keep it, so the particle count there is the number
// emitted. Tests about dying particles override it.
ParticleSettings Steady() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.lifetime = FloatRange::Constant(100.0f);
    s.rateOverTime = 10.0f;
    return s;
}

// The same transform is passed to each step, so the emitter stands still; by default it stands at
// the origin.
void Advance(ParticleSimulation& sim, int steps, const Affine2D& at = {}) {
    for (int i = 0; i < steps; ++i) sim.Step(kStep, at);
}

// The expected sizes are written as burst particles plus rate particles. The duration of 1 s and
// the default looping carry the run into a second cycle.
TEST(ParticleSimulationTest, EmitsByRateAndBurstsOverLoopingCycles) {
    ParticleSettings s = Steady();
    s.rateOverTime = 10.0f;
    s.bursts = {{.time = 0.0f, .count = 5, .cycles = 2, .interval = 0.5f}};
    ParticleSimulation sim(s, 1);
    sim.Play();
    // The burst at time 0 belongs to the first step: 5 from it and 10 * 0.1 = 1 by rate.
    sim.Step(kStep, {});
    EXPECT_EQ(sim.Particles().size(), 5u + 1u);
    Advance(sim, 5);  // to 0.6 s: the second cycle of the burst has fired
    EXPECT_EQ(sim.Particles().size(), 10u + 6u);
    // At 1.1 s the burst has fired at 0, 0.5 and 1.0 s, which makes 15, and the rate has run for
    // 11 steps.
    Advance(sim, 5);  // past a whole second: the next loop has started with the burst again
    EXPECT_EQ(sim.Particles().size(), 15u + 11u);
    EXPECT_TRUE(sim.IsPlaying());
}

// Emitting, playing and being alive are separate states. Emission ends with the duration, but the
// run counts as playing until its last particle has died.
TEST(ParticleSimulationTest, AOneShotRunEndsWhenItsLastParticleDies) {
    ParticleSettings s = Steady();
    s.looping = false;
    s.startDelay = 0.3f;
    s.lifetime = FloatRange::Constant(0.5f);
    ParticleSimulation sim(s, 1);
    sim.Play();
    Advance(sim, 3);
    EXPECT_TRUE(sim.Particles().empty()) << "nothing before the start delay";
    // Ten steps after the 0.3 s delay use up the duration of 1 s. Particles from the last half
    // second are still alive, since each lives 0.5 s.
    Advance(sim, 10);  // through the duration
    EXPECT_FALSE(sim.IsEmitting());
    EXPECT_TRUE(sim.IsPlaying());
    EXPECT_FALSE(sim.Particles().empty());
    // 0.6 s is longer than the 0.5 s lifetime, so even the particle emitted last is gone.
    Advance(sim, 6);
    EXPECT_TRUE(sim.Particles().empty());
    EXPECT_FALSE(sim.IsPlaying());
    EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, StopLeavesParticlesOutUnlessCleared) {
    ParticleSettings s = Steady();
    s.maxParticles = 4;
    ParticleSimulation sim(s, 1);
    sim.Play();
    // Ten steps would emit 10 particles by rate; the cap holds the count at 4.
    Advance(sim, 10);
    EXPECT_EQ(sim.Particles().size(), 4u) << "capped";
    sim.Stop();
    Advance(sim, 3);
    // Neither new particles nor deaths change the count after a plain Stop. What is left keeps the
    // simulation alive although it no longer plays.
    EXPECT_EQ(sim.Particles().size(), 4u);
    EXPECT_FALSE(sim.IsPlaying());
    EXPECT_TRUE(sim.IsAlive());
    sim.Stop(true);
    EXPECT_TRUE(sim.Particles().empty());
}

TEST(ParticleSimulationTest, MotionUnderGravityAndLifetime) {
    ParticleSettings s;
    s.shape = ParticleShape::Box;
    // A box without extent puts the particle exactly at the origin, and a box aims along +y, so
    // the motion can be worked out exactly.
    s.boxSize = {0.0f, 0.0f};
    s.speed = FloatRange::Constant(2.0f);
    s.gravity = {0.0f, -1.0f};
    s.lifetime = FloatRange::Constant(1.5f);
    s.angularVelocity = FloatRange::Constant(90.0f);
    ParticleSimulation sim(s, 1);
    // Emit works without Play, and Step still moves and ages what it placed.
    sim.Emit(1, {});
    sim.Step(1.0f, {});
    ASSERT_EQ(sim.Particles().size(), 1u);
    const Particle& p = sim.Particles()[0];
    // Gravity changes the velocity before the move: 2 - 1 * 1 = 1, then the position is 0 + 1 * 1
    // = 1. Moving first would give 2, so the order inside a step matters here.
    EXPECT_FLOAT_EQ(p.velocity.y, 1.0f);
    EXPECT_FLOAT_EQ(p.position.y, 1.0f);
    EXPECT_FLOAT_EQ(p.rotation, 90.0f);
    // The age reaches the lifetime of 1.5 s exactly, and that already counts as dead.
    sim.Step(0.5f, {});
    EXPECT_TRUE(sim.Particles().empty());
}

// Speed 1 makes the velocity a unit vector, so it can be used as the direction. The fixed seed
// gives the same 300 samples on each run.
TEST(ParticleSimulationTest, ShapesPlaceAndAimTheirParticles) {
    for (ParticleShape shape : {ParticleShape::Point, ParticleShape::Circle, ParticleShape::Cone, ParticleShape::Box}) {
        SCOPED_TRACE(static_cast<int>(shape));
        ParticleSettings s;
        s.shape = shape;
        s.radius = 2.0f;
        s.angle = 30.0f;
        s.boxSize = {4.0f, 1.0f};
        s.speed = FloatRange::Constant(1.0f);
        // The cap must not be below the number emitted, or fewer particles would be checked.
        s.maxParticles = 300;
        ParticleSimulation sim(s, 7);
        sim.Emit(300, {});
        float minAngle = 999.0f, maxAngle = -999.0f;
        for (const Particle& p : sim.Particles()) {
            float angle = std::atan2(p.velocity.x, p.velocity.y) * 180.0f / 3.14159265f;  // from +y, clockwise
            minAngle = std::min(minAngle, angle);
            maxAngle = std::max(maxAngle, angle);
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
            switch (shape) {
                case ParticleShape::Point: EXPECT_EQ(p.position, glm::vec2(0.0f)); break;
                case ParticleShape::Circle:
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
                    // Close to the centre the direction of the position is mostly rounding error,
                    // so such particles are not compared.
                    if (glm::length(p.position) > 1e-3f) {
                        EXPECT_NEAR(glm::dot(glm::normalize(p.position), p.velocity), 1.0f, 1e-3f);
                    }
                    break;
                case ParticleShape::Cone:
                    EXPECT_LE(std::abs(p.position.x), 2.0f);
                    EXPECT_LE(std::abs(angle), 30.0f + 1e-3f);
                    // Angle and x must have the same sign: a particle at x = -1 leaning -15
                    // degrees gives +15, while one leaning inwards gives a negative product.
                    EXPECT_GE(angle * p.position.x, -1e-4f) << "leans outwards";
                    break;
                case ParticleShape::Box:
                    // Half of the 4 by 1 box to either side of its centre.
                    EXPECT_LE(std::abs(p.position.x), 2.0f);
                    EXPECT_LE(std::abs(p.position.y), 0.5f);
                    EXPECT_NEAR(angle, 0.0f, 1e-3f);
                    break;
            }
        }
        // Angles run from -180 to 180 degrees, so a full circle of directions must come close to
        // both ends.
        if (shape == ParticleShape::Point || shape == ParticleShape::Circle) {
            EXPECT_LT(minAngle, -150.0f) << "all around";
            EXPECT_GT(maxAngle, 150.0f);
        }
    }
}

TEST(ParticleSimulationTest, TheSameSeedGivesTheSameEffect) {
    ParticleSettings s;
    s.speed = {1.0f, 5.0f};
    s.size = {0.1f, 1.0f};
    // Runs a new simulation and flattens x, y and size of each particle into one list, so that two
    // runs compare with a single equality.
    auto positions = [&](std::uint64_t seed) {
        ParticleSimulation sim(s, seed);
        sim.Emit(20, {});
        sim.Step(0.5f, {});
        std::vector<float> out;
        for (const Particle& p : sim.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
        return out;
    };
    EXPECT_EQ(positions(42), positions(42));
    EXPECT_NE(positions(42), positions(43));
}

// The particle is emitted with the emitter at x = 5 and drawn with it at x = 10. World space keeps
// 5; local space stores the position relative to the emitter and so lands on 10.
TEST(ParticleSimulationTest, WorldSpaceParticlesStayBehindALocalSpaceOneFollows) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSettings s;
        s.space = space;
        s.speed = FloatRange::Constant(0.0f);
        s.shape = ParticleShape::Point;
        ParticleSimulation sim(s, 1);
        sim.Emit(1, Affine2D::Translation({5.0f, 0.0f}));
        std::vector<Quad> quads;
        sim.AppendQuads(quads, Affine2D::Translation({10.0f, 0.0f}), {});
        ASSERT_EQ(quads.size(), 1u);
        float centre = QuadBounds(quads[0]).Center().x;
        EXPECT_FLOAT_EQ(centre, space == SimulationSpace::World ? 5.0f : 10.0f);
    }
}

TEST(ParticleSimulationTest, ColourAndSizeOverLifetimeShapeTheQuads) {
    ParticleSettings s;
    s.speed = FloatRange::Constant(0.0f);
    s.lifetime = FloatRange::Constant(2.0f);
    s.size = FloatRange::Constant(2.0f);
    s.color = {{1, 0, 0, 1}, {1, 0, 0, 1}};
    s.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    s.colorOverLifetime = ColorGradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    ParticleSimulation sim(s, 1);
    sim.Emit(1, {});
    sim.Step(1.0f, {});  // half its life
    std::vector<Quad> quads;
    // The last argument is the picture's aspect, which widens the quad. Halfway through life the
    // size is 2 * 0.5 = 1, giving height 1 and width 2.
    sim.AppendQuads(quads, {}, {}, 2.0f);
    ASSERT_EQ(quads.size(), 1u);
    glm::vec2 size = QuadBounds(quads[0]).Size();
    EXPECT_FLOAT_EQ(size.y, 1.0f);
    EXPECT_FLOAT_EQ(size.x, 2.0f);  // aspect 2
    // The start colour is multiplied by the gradient, whose alpha is 0.5 at half life.
    EXPECT_EQ(quads[0].v[0].color, PackPremultiplied({1, 0, 0, 0.5f}));
}

TEST(TrailSimulationTest, DropsPointsAsTheEmitterMovesAndAgesThemOut) {
    TrailSimulation trail({.time = 1.0f, .width = 1.0f, .minVertexDistance = 0.5f});
    trail.Step(0.1f, {0.0f, 0.0f});
    trail.Step(0.1f, {0.2f, 0.0f});  // too near to drop a point
    EXPECT_EQ(trail.Points().size(), 1u);
    // 0.6 is measured from the last dropped point at 0, not from the previous position at 0.2, and
    // passes the 0.5 limit.
    trail.Step(0.1f, {0.6f, 0.0f});
    EXPECT_EQ(trail.Points().size(), 2u);
    std::vector<Quad> quads;
    trail.AppendQuads(quads, {});
    EXPECT_EQ(quads.size(), 1u);

    // Switched off: no new points, no head, and the trail runs out.
    trail.SetEmitting(false);
    trail.Step(0.5f, {3.0f, 0.0f});
    EXPECT_EQ(trail.Points().size(), 2u);
    quads.clear();
    trail.AppendQuads(quads, {});
    EXPECT_EQ(quads.size(), 1u) << "the head does not follow while off";
    // The points were dropped at 0.1 s and 0.3 s; at 1.3 s both have reached the trail's time of 1
    // s.
    trail.Step(0.5f, {3.0f, 0.0f});
    EXPECT_TRUE(trail.Points().empty());
}

TEST(TrailSimulationTest, WidthAndColourFollowThePointsAge) {
    TrailSettings s{.time = 2.0f, .width = 1.0f, .minVertexDistance = 0.01f};
    s.widthOverTime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    s.colorOverTime = ColorGradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    TrailSimulation trail(s);
    // A step of no length drops the first point without ageing it.
    trail.Step(0.0f, {0.0f, 0.0f});
    trail.Step(1.0f, {1.0f, 0.0f});  // the first point is now half its life old
    std::vector<Quad> quads;
    trail.AppendQuads(quads, {});
    ASSERT_EQ(quads.size(), 1u);
    // Corners 0 and 3 lie at the old end, 1 and 2 at the new one; u runs from 0 to 1 the same way.
    const Quad& q = quads[0];
    // The old end is half as wide and half faded; the new end full.
    EXPECT_FLOAT_EQ(q.v[3].position.y - q.v[0].position.y, 0.5f);
    EXPECT_FLOAT_EQ(q.v[2].position.y - q.v[1].position.y, 1.0f);
    EXPECT_EQ(q.v[0].color, PackPremultiplied({1, 1, 1, 0.5f}));
    EXPECT_EQ(q.v[1].color, PackPremultiplied({1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(q.v[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(q.v[1].uv.x, 1.0f);
}

}  // namespace
}  // namespace engine
