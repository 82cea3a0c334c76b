#pragma once
// Draws the canvases after the cameras: world canvases first (their pictures carried to the screen by the board
// camera), then screen canvases in their sorting order. Within a canvas, drawing follows the tree, a later sibling
// over an earlier one; a rectangular clip cuts its subtree; canvas groups fade theirs. The frame's graphics are
// gathered first and then drawn with the draw list's regrouping: a graphic that overlaps nothing drawn between it
// and an earlier one of the same page, material and clip is drawn with that one, so a list of cards, each a panel,
// an icon and a caption, takes a draw call for each kind of picture rather than three for each card.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/render/draw_list.h"
#include "engine/render/quad.h"
#include "engine/render/sprite_batch.h"

namespace engine {

class AtlasRegistry;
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
    void Draw(SpriteBatch& batch);
    void GatherCanvas(Canvas& canvas);
    void GatherObject(Object& o, const Canvas& canvas, const ScreenProjection* camera);
    // Adds the quads from `first` to the end of the list's quads, in the current clip.
    void AddGathered(size_t first, const Texture* texture, Material material, bool inWorld,
                     const ScreenProjection* camera);
    void DrawGathered(SpriteBatch& batch);
    const Texture* GlyphPage(int page);

    Connection pass_;
    DrawList list_;
    std::vector<PixelRect> clips_;  // this frame's clip rectangles, each cut to the one around it
    int clip_ = -1;                 // the clip of what is being gathered, an index in clips_
    std::vector<std::shared_ptr<Texture>> glyphPages_;
    int drawn_ = 0;
    std::vector<Canvas*> roots_;        // scratch for Draw, kept so that a frame allocates nothing
    AtlasRegistry* atlases_ = nullptr;  // the render system's, found once a frame
};

}  // namespace engine
