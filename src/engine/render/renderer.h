#pragma once
// Base of every component that draws among the world's sprites: its sorting layer and order, whether it sorts by
// depth, and whether some camera sees it. The render system gathers the renderers of the active scene objects each
// frame; a renderer gives its quads and how to draw them.
//
// The objects of a renderer whose view state changes hear OnBecameVisible / OnBecameInvisible (a renderer counts
// as seen when any camera's view overlaps its bounds; one that is switched off or has nothing to draw is unseen).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class AtlasRegistry;

class Renderer : public Component {
public:
    std::string sortingLayer{SortingLayers::kDefault};
    int sortingOrder = 0;
    bool depthByY = false;  // lower on the screen draws in front, among equal layer and order

    // Seen by some camera at the last frame's check.
    bool IsVisible() const { return visible_; }

    // Renderers that simulate (particles, trails) move on by one frame of game time. Called by the render system
    // for those that signed up with AddEffect.
    virtual void Advance(float /*seconds*/) {}

    // Appends this frame's quads in world units and says how to draw them; false when there is nothing to draw.
    virtual bool Build(AtlasRegistry& atlases, std::vector<Quad>& out, DrawStyle& style) const = 0;

private:
    friend class RenderSystem;
    bool visible_ = false;
    bool seenThisFrame_ = false;
};

}  // namespace engine
