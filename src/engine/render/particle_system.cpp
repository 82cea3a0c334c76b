/*
 * Ties a particle simulation to its object: enabling signs it up with the render system, which
 * then steps it through Advance and collects its quads through Build. Emit, Advance and Build read
 * the object's world matrix afresh, so no placement is kept here.
 */
#include "engine/render/particle_system.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kSeedSalt = 0x5041525449434c45ull;  // mixes the object number into a seed

}  // namespace

void ParticleSystem::SetSeed(std::uint64_t seed) {
    seed_ = seed;
    sim_.Reseed(seed);
}

void ParticleSystem::Awake() {
    // The optional is tested, not its value, so a seed of 0 set beforehand still counts as set.
    if (!seed_) sim_.Reseed(kSeedSalt ^ static_cast<std::uint64_t>(object().InstanceId()));
}

void ParticleSystem::OnEnable() {
    world().GetSystem<RenderSystem>().AddEffect(*this);
    if (sim_.Settings().playOnAwake) sim_.Play();
}

void ParticleSystem::OnDisable() {
    world().GetSystem<RenderSystem>().RemoveEffect(*this);
    sim_.Stop(true);
}

void ParticleSystem::Emit(int count) {
    sim_.Emit(count, Affine2D::FromMatrix(transform().WorldMatrix()));
}

void ParticleSystem::Advance(float seconds) {
    sim_.Step(seconds, Affine2D::FromMatrix(transform().WorldMatrix()));
}

bool ParticleSystem::Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const {
    if (sim_.Particles().empty()) return false;
    const Sprite* s = sprite.Get(atlases);
    UvRect uv = s ? s->uv : UvRect{};
    // Without a sprite, or with one of zero height, the quads are square; a 64 by 32 sprite gives
    // 2.
    float aspect = s && s->size.y > 0.0f ? s->size.x / s->size.y : 1.0f;
    sim_.AppendQuads(out, Affine2D::FromMatrix(transform().WorldMatrix()), uv, aspect);
    style = {s ? s->page.get() : nullptr, material, MaskInteraction::None};
    return true;
}

}  // namespace engine
