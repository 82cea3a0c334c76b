#pragma once
// Draws the canvases after the cameras: world canvases first (their pictures carried to the screen by the board
// camera), then screen canvases in their sorting order. Within a canvas, drawing follows the tree, a later sibling
// over an earlier one; a rectangular clip cuts its subtree; canvas groups fade theirs.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/render/quad.h"

namespace engine {

class Canvas;
class Object;
class ScreenProjection;
class SpriteBatch;
class Texture;

class UiRenderSystem : public System {
public:
    static constexpr int kScreenPassOrder = 100;
    explicit UiRenderSystem(World& world);

    // The number of graphics drawn in the last frame.
    int DrawnGraphics() const { return drawn_; }

private:
    void Draw(SpriteBatch& batch, glm::ivec2 target);
    void DrawCanvas(SpriteBatch& batch, Canvas& canvas, glm::ivec2 target);
    void DrawObject(SpriteBatch& batch, Object& o, const Canvas& canvas, const ScreenProjection* camera,
                    glm::ivec2 target);
    const Texture* GlyphPage(int page);

    Connection pass_;
    std::vector<Quad> quads_;
    std::vector<std::shared_ptr<Texture>> glyphPages_;
    int drawn_ = 0;
    std::vector<Canvas*> roots_;  // scratch for Draw, kept so that a frame allocates nothing
    std::vector<Canvas*> found_;
};

}  // namespace engine
