#pragma once
// The floor to measure the engine against: raw GL drawing the moving quads from one atlas page, with nothing
// between the motion and the draw call but a vertex array.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "drift.h"
#include "engine/render/quad.h"

namespace engine {
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace bench {

class BareQuads {
public:
    // Needs a current GL context.
    BareQuads(std::shared_ptr<engine::SpriteAtlas> atlas, std::vector<Drift> drifts, glm::ivec2 screen,
              float cameraSize);
    ~BareQuads();

    // One frame: move, fill the vertices, draw; returns when the GPU is done.
    void Frame(float dt);

private:
    std::shared_ptr<engine::SpriteAtlas> atlas_;
    std::vector<Drift> drifts_;
    std::vector<const engine::Sprite*> sprites_;  // each drift's picture
    glm::ivec2 screen_;
    glm::vec2 halfView_;
    glm::vec2 halfBox_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, texture_ = 0;
    int projection_ = -1;
    std::vector<engine::Quad> quads_;
};

}  // namespace bench
