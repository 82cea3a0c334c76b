#pragma once
// The drawing of a run. Each frame, after the components' late update, it steps the particle effects and trails,
// gathers what the active objects show (sprites, masks, sorting groups, effects) and tells the renderers that
// came into or left every camera's view. When the world draws, it draws each camera, in increasing depth, over
// the one before, culled and sorted, through the one sprite batch; then the screen passes (the interface) in
// their order, in target pixels.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/render/atlas_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_batch.h"

namespace engine {

class Camera;
class Object;
class Renderer;
class RenderTarget;

class RenderSystem : public System {
public:
    using ScreenPass = std::function<void(SpriteBatch& batch, glm::ivec2 targetSize)>;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    AtlasRegistry& Atlases() { return atlases_; }
    SortingLayers& Layers() { return layers_; }

    // Drawn after every camera, lower orders first, until the connection goes.
    [[nodiscard]] Connection AddScreenPass(int order, ScreenPass pass);

    // Where frames go: the bound screen (null, the default) or the caller's render target.
    void SetTarget(RenderTarget* target) { target_ = target; }
    // Draws what the last frame gathered into a picture of the screen's size. Needs a current GL context.
    Image Capture();

    // Of the last drawn frame: every camera and screen pass together.
    const BatchStats& FrameStats() const { return stats_; }
    // What the last frame gathered.
    const DrawList& Gathered() const { return list_; }

    // For the components.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddEffect(Renderer& effect);
    void RemoveEffect(Renderer& effect);

    void LateUpdate() override;
    void Render() override;

private:
    struct Pass {
        int order;
        std::uint64_t sequence;
        ScreenPass draw;
        std::shared_ptr<bool> connected;
    };
    void StepEffects();
    void Gather();
    void Walk(Object& object);
    void UpdateVisibility();
    void Draw(glm::ivec2 size);
    int LayerIndex(const std::string& name) { return layers_.IndexOf(name); }

    AtlasRegistry atlases_;
    SortingLayers layers_;
    DrawList list_;
    std::vector<Renderer*> owners_;  // by entry owner, this frame only
    std::vector<Handle<Renderer>> visible_;
    std::vector<Handle<Renderer>> seen_;  // scratch for UpdateVisibility
    std::vector<Bounds2D> views_;         // scratch for UpdateVisibility
    std::vector<Handle<Camera>> cameras_;
    std::vector<Handle<Renderer>> effects_;
    std::vector<Pass> passes_;
    std::vector<Pass> passesDrawn_;      // the passes of the frame being drawn
    std::vector<Camera*> camerasDrawn_;  // its cameras, back to front
    std::uint64_t passSequence_ = 0;
    std::unique_ptr<SpriteBatch> batch_;
    RenderTarget* target_ = nullptr;
    BatchStats stats_;
};

}  // namespace engine
