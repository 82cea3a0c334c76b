#pragma once
// The engine's way to the same picture: one scene object with a sprite renderer per sprite, moved by a component
// each frame, gathered, culled, sorted and batched by the world's render pass.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "drift.h"
#include "engine/core/world.h"

namespace engine {
class SpriteAtlas;
}

namespace bench {

class EngineSprites {
public:
    // Needs a current GL context.
    EngineSprites(std::shared_ptr<engine::SpriteAtlas> atlas, const std::vector<Drift>& drifts, glm::ivec2 screen,
                  float cameraSize);

    // One frame of the world; returns when the GPU is done.
    void Frame(float dt);
    int DrawCalls();

private:
    engine::World world_;
    double now_ = 0.0;
};

}  // namespace bench
