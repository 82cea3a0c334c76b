#pragma once
// A trail behind a moving object: a ribbon through the points its object left, stepped each frame by the render
// system. Switching emitting off lets the trail run out; switching the component off clears it.
#include "engine/render/renderer.h"
#include "engine/render/sprite_ref.h"
#include "engine/render/trail_simulation.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    SpriteRef sprite;  // none: plain colour
    Material material = Material::Normal;

    TrailSettings& Settings() { return sim_.Settings(); }
    void SetEmitting(bool on) { sim_.SetEmitting(on); }
    bool Emitting() const { return sim_.Emitting(); }
    void Clear() { sim_.Clear(); }
    const TrailSimulation& Simulation() const { return sim_; }

    void Advance(float seconds) override;

    bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TrailSimulation sim_;
};

}  // namespace engine
